/*
 * Checks how a spin box limited to 2 through 60000 turns typed text into a value, both during
 * typing and once the field is left. Each test gets a fresh window holding the spin box and a
 * plain line edit, whose one role is to take the focus away. Text goes in through simulated key
 * events, or in one insertion to imitate a paste. Leaving the field settles the text: numbers are
 * clamped to the range and text that is no number becomes the minimum.
 */
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

/** Typing into the field as a user does, then leaving it by focus change or by Enter. */
class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clampsWhenLeft_data();
    void clampsWhenLeft();
    void acceptsOnlyNumbersInRange_data();
    void acceptsOnlyNumbersInRange();
    void typingDisabledLeavesOnlyTheArrows();

private:
    // Replaces the whole text by key events and leaves the focus in the spin box, so the caller
    // decides how the field is left.
    void typeOver(const QString& text);

    // Parent of both fields, so deleting it deletes them too.
    QWidget* window_ = nullptr;
    SpinEdit* spin_ = nullptr;
    QLineEdit* other_ = nullptr;
};

void TestSpinEdit::init() {
    window_ = new QWidget;
    auto* layout = new QVBoxLayout(window_);
    spin_ = new SpinEdit(QStringLiteral("SpinEdit1"), 2, 60000, 10000, window_);
    other_ = new QLineEdit(window_);
    layout->addWidget(spin_);
    layout->addWidget(other_);
    window_->show();
    window_->activateWindow();
    // Focus changes need an active window, so the tests cannot start before this.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TestSpinEdit::cleanup() {
    // Takes spin_ and other_ with it; those pointers stay stale until the next init() assigns
    // them.
    delete window_;
    window_ = nullptr;
}

void TestSpinEdit::typeOver(const QString& text) {
    spin_->setFocus();
    // A failure here returns from this helper only, and the calling test carries on.
    QTRY_VERIFY(spin_->hasFocus());
    spin_->selectAll();
    // With everything selected, one Delete empties the field, so an empty text still counts as an
    // edit.
    QTest::keyClick(spin_, Qt::Key_Delete);
    for (const QChar c : text) {
        // Blanks other than the space come from the keyboard's compose or AltGr layer:
        // a key event carrying the character, as the platform sends it.
        if (c.unicode() < 0x80)
            QTest::keyClick(spin_, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, spin_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TestSpinEdit::clampsWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("locale");

    const QString c = QStringLiteral("C");
    QTest::addRow("in range") << "500" << false << 500 << c;
    QTest::addRow("above the maximum") << "70000" << false << 60000 << c;
    QTest::addRow("below the minimum") << "1" << false << 2 << c;
    QTest::addRow("zero") << "0" << false << 2 << c;
    QTest::addRow("negative") << "-7" << false << 2 << c;
    QTest::addRow("negative, Enter") << "-7" << true << 2 << c;
    QTest::addRow("large negative") << "-40000" << false << 2 << c;
    QTest::addRow("minus sign U+2212") << u"\u22127"_qs << false << 2 << c;
    // The result is 2, not 3 or 4: a decimal is neither truncated nor rounded but treated as no
    // number.
    QTest::addRow("a decimal") << "3.7" << false << 2 << c;
    // Too long for any integer type, yet still clamped by its sign: this one goes to the maximum,
    // its negative twin to the minimum.
    QTest::addRow("beyond 64 bits") << "123456789012345678901234" << false << 60000 << c;
    QTest::addRow("negative beyond 64 bits") << "-123456789012345678901234" << false << 2 << c;
    QTest::addRow("not a number") << "abc" << false << 2 << c;
    QTest::addRow("emptied") << "" << false << 2 << c;
    QTest::addRow("above the maximum, Enter") << "99999" << true << 60000 << c;
    QTest::addRow("not a number, Enter") << "x1" << true << 2 << c;
    // Digit groups as the hints write them ("entre 2 et 60 000").
    QTest::addRow("grouped by a space") << "60 000" << false << 60000 << c;
    QTest::addRow("grouped by a space, Enter") << "12 345" << true << 12345 << c;
    QTest::addRow("grouped by U+00A0") << u"45\u00A0000"_qs << false << 45000 << c;
    QTest::addRow("grouped by U+202F") << u"45\u202F000"_qs << false << 45000 << c;
    QTest::addRow("grouped, above the maximum") << "70 000" << false << 60000 << c;
    QTest::addRow("grouped, negative") << "-60 000" << false << 2 << c;
    QTest::addRow("grouped by the locale's comma") << "45,000" << false << 45000 << c;
    // The locale decides what separates groups: a full stop does in German, so 45.000 is 45000,
    // while 3.7 under the C locale stays a non-number.
    QTest::addRow("grouped by the locale's full stop") << "45.000" << false << 45000 << "de_DE";
    QTest::addRow("French grouping") << u"45\u202F000"_qs << false << 45000 << "fr_FR";
    QTest::addRow("French, space") << "45 000" << false << 45000 << "fr_FR";
    // Blanks that do not set apart groups of three leave no number.
    QTest::addRow("groups of two") << "6 00 00" << false << 2 << c;
    // Joining the digits would give 12, which is in range; the expected 2 shows that the blank is
    // not simply dropped.
    QTest::addRow("a blank inside") << "1 2" << false << 2 << c;
}

void TestSpinEdit::clampsWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(int, expected);
    QFETCH(QString, locale);

    QCOMPARE(spin_->objectName(), QStringLiteral("SpinEdit1"));
    // Must precede the typing, because the locale governs which separators are accepted.
    spin_->setLocale(QLocale(locale));
    QSignalSpy changed(spin_, &QSpinBox::valueChanged);
    typeOver(typed);
    // Out-of-range text stays on screen while the user is still typing.
    QCOMPARE(spin_->text(), typed);

    if (byEnter) {
        QTest::keyClick(spin_, Qt::Key_Return);
    } else {
        other_->setFocus();
        QTRY_VERIFY(other_->hasFocus());
    }
    QCOMPARE(spin_->value(), expected);
    // The settled text is plain digits: "60 000" is rewritten as "60000".
    QCOMPARE(spin_->text(), QString::number(expected));
    // No row expects the starting value 10000, so at least one change must be reported; this also
    // guards the last() call below.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), expected);
}

// Only a number inside the range is acceptable as typed: anything else is still being
// typed, so the field does not take it as its value (pasted whole, nothing changes) until
// it is left.
void TestSpinEdit::acceptsOnlyNumbersInRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("acceptable");

    QTest::addRow("in range") << "500" << true;
    QTest::addRow("the minimum") << "2" << true;
    QTest::addRow("the maximum") << "60000" << true;
    QTest::addRow("grouped, in range") << "60 000" << true;
    QTest::addRow("text") << "abc" << false;
    QTest::addRow("digits and text") << "12a" << false;
    QTest::addRow("above the maximum") << "60001" << false;
    QTest::addRow("below the minimum") << "1" << false;
    QTest::addRow("negative") << "-7" << false;
    QTest::addRow("a decimal") << "3.7" << false;
    QTest::addRow("empty") << "" << false;
}

void TestSpinEdit::acceptsOnlyNumbersInRange() {
    QFETCH(QString, typed);
    QFETCH(bool, acceptable);

    typeOver(typed);
    QCOMPARE(spin_->hasAcceptableInput(), acceptable);

    // Typing may have changed the value, so it is put back before the spy starts and only the
    // paste is counted.
    spin_->setValue(10000);
    QSignalSpy changed(spin_, &QSpinBox::valueChanged);
    spin_->selectAll();
    // Goes straight to the inner line edit and replaces the selection in one edit. Typed keys
    // would pass through intermediate values, such as 50 on the way to 500, and could signal more
    // than once.
    spin_->findChild<QLineEdit*>()->insert(typed);  // what a paste does
    QCOMPARE(spin_->hasAcceptableInput(), acceptable);
    // Pasting the value already held would signal nothing, hence the exception for 10000.
    QCOMPARE(changed.size(), acceptable && typed != QLatin1String("10000") ? 1 : 0);
    if (!acceptable) QCOMPARE(spin_->value(), 10000);
}

void TestSpinEdit::typingDisabledLeavesOnlyTheArrows() {
    spin_->setTypingEnabled(false);
    spin_->setIncrement(100);
    // Only 50 below the maximum, less than one step of 100, so stepping up soon meets the bound.
    spin_->setValue(59950);
    // Covers deletion as well as typing, since the helper presses Delete before the digit; neither
    // may alter the text.
    typeOver(QStringLiteral("7"));
    QCOMPARE(spin_->text(), QStringLiteral("59950"));

    QTest::keyClick(spin_, Qt::Key_Down);
    QCOMPARE(spin_->value(), 59850);
    QTest::keyClick(spin_, Qt::Key_Up);
    // From 59850 the first press gives 59950; the second would give 60050 and is cut to 60000.
    QTest::keyClick(spin_, Qt::Key_Up);
    QCOMPARE(spin_->value(), 60000);  // an arrow stops at the bound

    // Steps from code still work with typing disabled: 60000 less 100 is 59900.
    spin_->stepBy(-1);
    QCOMPARE(spin_->value(), 59900);
    other_->setFocus();
    QTRY_VERIFY(other_->hasFocus());
    // Leaving the field must not disturb a value reached by stepping.
    QCOMPARE(spin_->value(), 59900);
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
