// The menu's demonstration played whole with the real eight windows, twice: each window
// is a new instance, plays its script without an error and is deleted before the next one
// is made, and the program is back in normal mode afterwards. Pauses last nothing, the
// tick counter moves on by 1 ms at each reading (the sound window's clicks wait on it) and
// the clicks are silent. The peak memory of the run is printed, not asserted.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/UnitMenu.h"
#include "frame/Pauses.h"
#include "widgets/SpinEdit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <sys/resource.h>

using TestSupport::Created;
using TestSupport::loggedTable;

namespace {

/** The process's peak resident memory so far, in KiB (VmHWM). */
long long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        static const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s+(\\d+)\\s+kB"),
                                            QRegularExpression::MultilineOption);
        const auto m = hwm.match(QString::fromLatin1(status.readAll()));
        if (m.hasMatch()) return m.captured(1).toLongLong();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

class WholeDemonstrationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Pauses::setStepDuration(std::chrono::nanoseconds(0)); }

    void twoLoopsOfTheRealWindows() {
        TestSupport::ErrorCollector errors;
        TestSupport::PinnedTickClock ticks(1'000'000, 1);

        // At each creation: how many instances made before are still alive. The menu
        // deletes a window as soon as its script has released it, so none should be.
        QList<Created> created;
        QList<int> aliveAtCreation;
        QStringList modeAtCreation;
        WindowTable table = loggedTable(created);
        TForm3* menuSeen = nullptr;
        for (WindowEntry& entry : table) {
            entry.create = [&, make = entry.create] {
                int alive = 0;
                for (const Created& c : created) alive += c.window ? 1 : 0;
                aliveAtCreation << alive;
                modeAtCreation << menuSeen->runMode();
                return make();
            };
        }

        TForm3 menu(table);
        menuSeen = &menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // DemoLoops takes no typing: its arrow steps it from 1 to 2.
        auto* loops = menu.findChild<SpinEdit*>(QStringLiteral("SpinEdit2"));
        QVERIFY(loops);
        loops->setFocus();
        QTest::keyClick(loops, Qt::Key_Up);
        QCOMPARE(menu.demoLoops(), 2);

        const long long peakBefore = peakResidentKiB();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("Button5")), Qt::LeftButton);
        const qint64 elapsedMs = clock.elapsed();
        const long long peakAfter = peakResidentKiB();
        qInfo(
            "whole demonstration, 2 loops: %lld ms; peak resident memory %lld KiB before, "
            "%lld KiB after (+%lld KiB)",
            static_cast<long long>(elapsedMs), peakBefore, peakAfter, peakAfter - peakBefore);

        const QStringList order = {"Tform9", "TForm8", "TForm1", "TForm2",
                                   "TForm4", "TForm7", "TForm5", "TForm6"};
        QStringList classes;
        for (const Created& c : created) classes << c.className;
        QCOMPARE(classes, order + order);
        QCOMPARE(modeAtCreation, QStringList(16, QStringLiteral("demo")));
        QCOMPARE(aliveAtCreation, QList<int>(16, 0));
        // The last window too is gone once the demonstration returns.
        for (const Created& c : created) QVERIFY2(!c.window, qPrintable(c.className));
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(menu.runMode(), QStringLiteral("non"));
        QVERIFY(!menu.isDemoRunning());
        // A generous sanity bound only: the figure itself is what the run prints.
        QVERIFY2(peakAfter < 4LL * 1024 * 1024, qPrintable(QString::number(peakAfter)));
    }
};

TAVREL_TEST_MAIN(WholeDemonstrationTest)

#include "tst_whole_demonstration.moc"
