// The keyboard's way through a window, with keys pressed as a student presses them: Tab
// enters a group of choices on the checked one, so that Space there changes nothing; the
// read-only results are no stops of Tab, yet a click still selects them and a screen
// reader still names them.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace TestSupport;

namespace {

/** Presses Tab (or Shift+Tab) until the focus is in `target` or has gone round. */
bool tabInto(QWidget* window, QWidget* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int presses = 0; presses < 200; ++presses) {
        if (target->isAncestorOf(QApplication::focusWidget())) return true;
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab, modifiers);
    }
    return false;
}

/** The names of the widgets Tab stops at, once round from the one with the focus. */
QStringList tabRound(QWidget* window) {
    QStringList met;
    QWidget* first = QApplication::focusWidget();
    for (int presses = 0; presses < 400 && first; ++presses) {
        met << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first || QApplication::focusWidget()->window() != window)
            break;
    }
    return met;
}

}  // namespace

class TestKeyboardPath : public QObject {
    Q_OBJECT

private slots:
    void init() { session_.reset(); }
    void cleanup() { QCOMPARE(session_.errors.texts, QStringList{}); }

    // The interval window's distance group, "8.5" checked: Tab, from before it and from
    // after it, lands on "8.5", and Space there leaves the distance as it is. An arrow moves
    // the choice, and Tab comes back to the new one.
    void tabEntersAGroupOnItsCheckedItem_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addRow("Tab") << false;
        QTest::addRow("Shift+Tab") << true;
    }
    void tabEntersAGroupOnItsCheckedItem() {
        QFETCH(bool, backwards);
        const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
        WindowFixture w(QStringLiteral("TForm2"), {.exposed = true});
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* distance = w.child<RadioGroup>("RadioGroup1");
        QCOMPARE(distance->currentText(), QStringLiteral("8.5"));
        w.child("Fin")->setFocus(Qt::OtherFocusReason);

        QVERIFY(tabInto(w.get(), distance, modifiers));
        QCOMPARE(QApplication::focusWidget(), distance->button(distance->itemIndex()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(distance->currentText(), QStringLiteral("8.5"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(distance->currentText(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!distance->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(tabInto(w.get(), distance, modifiers));
        QCOMPARE(QApplication::focusWidget(), distance->button(4));
    }

    // The population window's read-outs: Tab never stops at them; a click puts the focus
    // there, to select and copy; each keeps the name a screen reader reads.
    void readOnlyResultsLeaveTheTabChain() {
        WindowFixture w(QStringLiteral("TForm8"), {.exposed = true});
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w.click("Button1");  // a run: the read-outs show values
        w.child("Fin")->setFocus(Qt::OtherFocusReason);
        const QStringList round = tabRound(w.get());
        QVERIFY2(round.size() > 4, qPrintable(round.join(' ')));
        for (const char* name : {"Edit1", "Edit2", "Edit5"}) {
            QVERIFY2(!round.contains(QLatin1String(name)), qPrintable(round.join(' ')));
            auto* field = w.child<QLineEdit>(name);
            QVERIFY2(!field->accessibleName().isEmpty(), name);
            QTest::mouseDClick(field, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), field);
        }
        // The fields a student types into stay stops of Tab.
        for (const char* name : {"SpinEdit1", "SpinEdit3", "SpinEdit2"})
            QVERIFY2(round.contains(QLatin1String(name)), qPrintable(round.join(' ')));
    }

private:
    WindowTestSession session_;
};

TAVREL_TEST_MAIN(TestKeyboardPath)
#include "tst_keyboard_path.moc"
