// What a run changes right after a pause is painted inside its next pause, not by a pass of
// the event pump between the two pauses, where the painting would lengthen the run.

#include "frame/EventPump.h"
#include "frame/Pauses.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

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
        PaintedWidget widget;
        widget.resize(200, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        for (int round = 0; round < 5; ++round) {
            TempoX(300);  // 20 ms
            const int before = widget.paints;
            widget.update();  // the refill that follows the pause
            for (int step = 0; step < 1000; ++step) EventPump::pump();  // the run's steps
            QCOMPARE(widget.paints, before);
            TempoX(300);
            QCOMPARE(widget.paints, before + 1);
        }
        // The pump itself still paints once its interval has gone by without a pause.
        const int before = widget.paints;
        widget.update();
        QTest::qSleep(15);
        EventPump::pump();
        QCoreApplication::sendPostedEvents();
        QVERIFY(widget.paints > before);
    }
};

QTEST_MAIN(PausePaintTest)
#include "tst_pausepaint.moc"
