// The size of a whole lesson's session journal: every window's largest run once, recorded as
// the program records it, then the database's size on the disk (the file and its WAL). A
// series window measures each of its settings at the largest number of counts. Not a timing.

#include "BenchSupport.h"
#include "experiments/activity/UnitActivite.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/interval/UnitInterval.h"
#include "experiments/lead/UnitPLomb.h"
#include "experiments/population/UnitReseau.h"
#include "experiments/sound/ClickSound.h"
#include "experiments/sound/UnitSon.h"
#include "frame/MeasurementJournal.h"
#include "frame/SettingSeriesWindow.h"
#include "session/SessionJournal.h"
#include "sim/TickClock.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Handed to the sound window in place of its own click, so that its run goes through the same
// calls while this object plays nothing.
class SilentClick : public tavrel::DecayClick {
public:
    void click() override {}
};

// Each window lives only for its own call: it is shown, initialised, driven by run and destroyed
// on return, so no two of the measured windows exist together. The window type can't be deduced
// from a lambda, so callers name it.
template <class Window>
void runOnce(const std::function<void(Window&)>& run) {
    Window window;
    window.resize(1280, 800);
    window.show();
    window.Init();
    run(window);
    // Events the run has left in the queue are handled while the window still exists.
    QCoreApplication::processEvents();
}

// Takes the common base class, so the beta, gamma and distance windows share it. The two values
// are set before any button is clicked, because each click starts a measurement with them.
void everySettingAtTheLargestCount(SettingSeriesWindow& w) {
    w.SpinEdit1->setValue(10000);
    w.SpinEdit2->setValue(1000000);
    for (QPushButton* button : w.Buttons) button->click();
}

// A new QFileInfo on each call avoids a size cached earlier. A missing WAL file counts as 0 bytes.
qint64 bytesOnDisk(const QString& path) {
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    pinSeedClock();
    const QByteArray folder = qgetenv("TAVREL_BENCH_DIR");
    // Declared before the journal, so it is destroyed after it: the folder is removed only once
    // the journal object is gone.
    QTemporaryDir dir((folder.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(folder)) +
                      QStringLiteral("/lesson-journal-XXXXXX"));
    SessionJournal journal;
    if (!journal.create(dir.filePath(QStringLiteral("lesson.db"))).ok()) return 1;
    MeasurementJournal::install(&journal);

    qint64 before = bytesOnDisk(journal.path());
    // Waits for pending writes before reading the size, then moves the baseline on, so each line
    // shows only the growth since the previous one: from 1.5 MiB to 4 MiB prints 2.500.
    const auto report = [&](const char* what) {
        journal.waitForWrites();
        const qint64 now = bytesOnDisk(journal.path());
        std::printf("%-52s %9.3f MiB\n", what, double(now - before) / (1024.0 * 1024.0));
        before = now;
    };
    std::printf("%-52s %9.3f MiB\n", "empty session", double(before) / (1024.0 * 1024.0));

    runOnce<TForm1>([](TForm1& w) {
        w.SpinEdit1->setValue(60000);
        w.SpinEdit2->setValue(100000);
        w.RadioGroup2->setItemIndex(1);
        w.Activite->click();
    });
    report("activity: 60000 counts of 100 s");
    runOnce<TForm2>([](TForm2& w) {
        w.SpinEdit1->setValue(64000);
        w.Button1intervalles->click();
    });
    report("intervals: 64000 intervals");
    runOnce<TForm4>([](TForm4& w) { everySettingAtTheLargestCount(w); });
    report("beta: 13 thicknesses x 10000 counts");
    runOnce<TForm5>([](TForm5& w) { everySettingAtTheLargestCount(w); });
    report("gamma: 5 thicknesses x 10000 counts");
    runOnce<TForm6>([](TForm6& w) { everySettingAtTheLargestCount(w); });
    report("distance: 5 distances x 10000 counts");
    runOnce<TForm7>([](TForm7& w) {
        w.SpinEdit1->setValue(10);
        w.SpinEdit2->setValue(1000000);
        w.SpinEdit3->setValue(100000);
        w.Button15->click();
    });
    report("aluminium series: 100000 students x 10 counts");
    runOnce<TForm8>([](TForm8& w) {
        w.SpinEdit3->setValue(100);
        w.SpinEdit1->setValue(23);
        w.SpinEdit2->setValue(1000);
        w.Button1->click();
    });
    report("population: 100x100 grid, 1000 steps");
    {
        // The sound window's run waits in real time between its clicks: on a clock that moves
        // on by a millisecond at each reading, its run is recorded as it would be, at once.
        std::int64_t now = 0;
        tavrel::TickClock::setSource([&now] { return ++now; });
        runOnce<Tform9>([](Tform9& w) {
            w.setClick(std::make_unique<SilentClick>());
            w.Button1->click();
        });
        // The installed source refers to the local now, so it must be replaced before this block
        // ends.
        tavrel::TickClock::setSource({});
    }
    report("sound: the curve run with the design values");

    // Takes the full size rather than a difference, so the empty session's bytes are included.
    std::printf("%-52s %9.3f MiB in %lld measurements\n", "whole lesson",
                double(bytesOnDisk(journal.path())) / (1024.0 * 1024.0),
                static_cast<long long>(journal.measurementCount()));
    // The journal is a local of main, so the installed pointer is cleared before it is destroyed.
    MeasurementJournal::install(nullptr);
    return 0;
}
