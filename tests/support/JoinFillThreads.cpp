// Linked into every test program. Qt's raster engine fills large areas on a pool of threads;
// left alone, those threads are torn down by the static destructors after `main` returns,
// where the sanitizers' leak checker stops every thread to scan its stack and can meet one
// half torn down. Joined here, as the application object is destroyed, the program ends
// with its interface thread alone.

#include <QCoreApplication>
#include <QThreadPool>

namespace {

void joinFillThreads() { QThreadPool::globalInstance()->waitForDone(); }

const bool registered = [] {
    qAddPostRoutine(joinFillThreads);
    return true;
}();

}  // namespace
