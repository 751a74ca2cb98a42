// Linked into every test program. Qt's raster engine fills large areas on a pool of threads;
// before Qt 6.6 that pool is the global one, whose threads are left to the static destructors
// after `main` returns, where the sanitizers' leak checker stops every thread to scan its
// stack and can meet one half torn down. Joined here, as the application object is destroyed,
// the program ends with its interface thread alone. Later versions join their own fill pool
// with the application object (widgets/ToolkitWorkarounds.h).

#include <QtGlobal>

// TAVREL_QT_FILLS_ON_GLOBAL_POOL of widgets/ToolkitWorkarounds.h, written out: the core's
// test programs, which link this file too, see no header of the widgets layer.
#if QT_CONFIG(thread) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)

#include <QCoreApplication>
#include <QThreadPool>

namespace {

void joinFillThreads() { QThreadPool::globalInstance()->waitForDone(); }

const bool registered = [] {
    qAddPostRoutine(joinFillThreads);
    return true;
}();

}  // namespace

#endif
