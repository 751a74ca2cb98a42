// After a run or a measurement started from the keyboard, the focus stays on the button the
// student pressed: Space measures again, and no key of the series reaches "Menu", which would
// close the window and leave the series behind.

#include "TestSupport.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QtTest>

using namespace TestSupport;

class FocusAfterRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() { session_.reset(); }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    void theButtonPressedKeepsTheFocus_data() {
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("key");
        const auto rows =
            [](const char* className, std::initializer_list<const char*> buttons,
               std::initializer_list<Qt::Key> keys = {Qt::Key_Space, Qt::Key_Return}) {
                for (const char* button : buttons)
                    for (const Qt::Key key : keys)
                        QTest::addRow("%s %s, %s", className, button,
                                      key == Qt::Key_Space ? "Space" : "Enter")
                            << QByteArray(className) << QByteArray(button) << int(key);
            };
        // In the sound window Enter is "Menu"'s wherever the focus is out of a field.
        rows("Tform9", {"Button1", "son"}, {Qt::Key_Space});
        rows("TForm8", {"Button1"});
        rows("TForm1", {"Activite"});
        rows("TForm2", {"Button1intervalles"});
        rows("TForm4", {"Button0", "Button5", "Button14"});
        rows("TForm7", {"Button15"});
        rows("TForm5", {"Button0", "Button9", "Button14Trace"});
        rows("TForm6", {"Button2", "Button0", "Button14Trace"});
    }
    void theButtonPressedKeepsTheFocus() {
        QFETCH(QByteArray, className);
        QFETCH(QByteArray, button);
        QFETCH(int, key);
        // Runs wait on a counter that moves on at each reading: timed runs end at once.
        PinnedTickClock ticks(1'000'000, 1);
        const WindowFixture w(QString::fromLatin1(className), Opening{kLaptopScreen});
        QPointer<QWidget> window = w.get();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* pressed = w.child<QAbstractButton>(button.constData());
        pressed->setFocus(Qt::TabFocusReason);
        for (int time = 1; time <= 2; ++time) {
            QTest::keyClick(pressed, Qt::Key(key));
            QVERIFY2(window && window->isVisible(),
                     qPrintable(QStringLiteral("the window closed after press %1").arg(time)));
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == pressed,
                     qPrintable(QStringLiteral("after press %1 the focus is on %2")
                                    .arg(time)
                                    .arg(focused ? focused->objectName() : QString("nothing"))));
        }
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(FocusAfterRunTest)

#include "tst_focus_after_run.moc"
