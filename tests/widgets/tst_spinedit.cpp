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
    void typingDisabledLeavesOnlyTheArrows();

private:
    void typeOver(const QString& text);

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
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TestSpinEdit::cleanup() {
    delete window_;
    window_ = nullptr;
}

void TestSpinEdit::typeOver(const QString& text) {
    spin_->setFocus();
    QTRY_VERIFY(spin_->hasFocus());
    spin_->selectAll();
    QTest::keyClick(spin_, Qt::Key_Delete);
    QTest::keyClicks(spin_, text);
}

void TestSpinEdit::clampsWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("expected");

    QTest::addRow("in range") << "500" << false << 500;
    QTest::addRow("above the maximum") << "70000" << false << 60000;
    QTest::addRow("below the minimum") << "1" << false << 2;
    QTest::addRow("negative") << "-40" << false << 2;
    QTest::addRow("beyond 64 bits") << "123456789012345678901234" << false << 60000;
    QTest::addRow("not a number") << "abc" << false << 2;
    QTest::addRow("emptied") << "" << false << 2;
    QTest::addRow("above the maximum, Enter") << "99999" << true << 60000;
    QTest::addRow("not a number, Enter") << "x1" << true << 2;
}

void TestSpinEdit::clampsWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(int, expected);

    QCOMPARE(spin_->objectName(), QStringLiteral("SpinEdit1"));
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
    QCOMPARE(spin_->text(), QString::number(expected));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toInt(), expected);
}

void TestSpinEdit::typingDisabledLeavesOnlyTheArrows() {
    spin_->setTypingEnabled(false);
    spin_->setIncrement(100);
    spin_->setValue(59950);
    typeOver(QStringLiteral("7"));
    QCOMPARE(spin_->text(), QStringLiteral("59950"));

    QTest::keyClick(spin_, Qt::Key_Down);
    QCOMPARE(spin_->value(), 59850);
    QTest::keyClick(spin_, Qt::Key_Up);
    QTest::keyClick(spin_, Qt::Key_Up);
    QCOMPARE(spin_->value(), 60000);  // an arrow stops at the bound

    spin_->stepBy(-1);
    QCOMPARE(spin_->value(), 59900);
    other_->setFocus();
    QTRY_VERIFY(other_->hasFocus());
    QCOMPARE(spin_->value(), 59900);
}

QTEST_MAIN(TestSpinEdit)
#include "tst_spinedit.moc"
