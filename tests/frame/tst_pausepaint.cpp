// What a run changes right after a pause is painted inside its next pause, not by a pass of
// the event pump between the two pauses, where the painting would lengthen the run.

#include "TestSupport.h"
#include "frame/EventPump.h"
#include "frame/Pauses.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

using TestSupport::PinnedPumpClock;

namespace {

class PaintedWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class PausePaintTest : public QObject {
    Q_OBJECT

private slots:
    void changeAfterAPauseIsPaintedInTheNextPause() {
        Pauses::setStepDuration(std::chrono::microseconds(67));
        // The pump's clock stands still while the run's steps pump: only the pauses (and
        // the test) move it, so whether a pass is due never depends on the machine's speed.
        PinnedPumpClock pumpClock;
        PaintedWidget widget;
        widget.resize(200, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        EventPump::pumpNow();
        for (int round = 0; round < 5; ++round) {
            pumpClock.advance(std::chrono::milliseconds(20));  // the pause lasts 20 ms
            TempoX(300);
            const int before = widget.paints;
            widget.update();                                  // the refill that follows the pause
            pumpClock.advance(std::chrono::milliseconds(9));  // the run's steps, within 10 ms
            for (int step = 0; step < 1000; ++step) EventPump::pump();
            QCOMPARE(widget.paints, before);
            TempoX(300);
            QCOMPARE(widget.paints, before + 1);
        }
        // The pump itself still paints once its interval has gone by without a pause.
        const int before = widget.paints;
        widget.update();
        pumpClock.advance(std::chrono::milliseconds(10));
        EventPump::pump();
        QCoreApplication::sendPostedEvents();
        QVERIFY(widget.paints > before);
    }
};

QTEST_MAIN(PausePaintTest)
#include "tst_pausepaint.moc"
