// What a student can do with the keyboard in every window and in the menu, offscreen: typing
// a negative number into a spin field gives its lower bound however the old text was
// replaced.

#include "TestSupport.h"
#include "WindowFactories.h"
#include "frame/Pauses.h"
#include "widgets/SpinEdit.h"

#include <QLineEdit>
#include <QtTest>

using namespace Reliability;

namespace {

/** How the old text of a field is replaced before "-7" is typed. */
enum class Replace { SelectAllKeys, DoubleClick, Deleted, CursorInFront };

QStringList spinFieldsOf(QWidget* window) {
    QStringList names;
    for (const SpinEdit* field : window->findChildren<SpinEdit*>()) names << field->objectName();
    names.sort();
    return names;
}

}  // namespace

class KeyboardSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Pauses::setStepDuration(std::chrono::nanoseconds(0)); }

    void negativeGivesTheLowerBound_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("field");
        for (const QString& className : menuAndWindowClasses()) {
            const std::unique_ptr<QWidget> window = openShown(className);
            QVERIFY2(window, qPrintable(className));
            for (const QString& field : spinFieldsOf(window.get()))
                QTest::addRow("%s.%s", qPrintable(className), qPrintable(field))
                    << className << field;
        }
    }
    void negativeGivesTheLowerBound() {
        QFETCH(QString, className);
        QFETCH(QString, field);
        const std::unique_ptr<QWidget> window = openShown(className);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* spin = window->findChild<SpinEdit*>(field);
        QVERIFY(spin);
        QLineEdit* edit = spin->findChild<QLineEdit*>();
        if (edit->isReadOnly()) QSKIP("a field stepped by its arrows only");
        for (const Replace replace : {Replace::SelectAllKeys, Replace::DoubleClick,
                                      Replace::Deleted, Replace::CursorInFront}) {
            // An old value away from the bound, so that keeping it shows.
            spin->setValue(spin->minimum() + (spin->maximum() - spin->minimum()) / 2 + 1);
            spin->setFocus();
            QTRY_VERIFY(spin->hasFocus());
            switch (replace) {
                case Replace::SelectAllKeys:
                    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
                    break;
                case Replace::DoubleClick:
                    QTest::mouseDClick(edit, Qt::LeftButton, {}, edit->rect().center());
                    break;
                case Replace::Deleted:
                    QTest::keyClick(spin, Qt::Key_End);
                    while (!edit->text().isEmpty()) QTest::keyClick(spin, Qt::Key_Backspace);
                    break;
                case Replace::CursorInFront:
                    QTest::keyClick(spin, Qt::Key_Home);
                    break;
            }
            QTest::keyClicks(spin, QStringLiteral("-7"));
            const QString typed = edit->text();
            QTest::keyClick(spin, Qt::Key_Tab);
            QVERIFY2(spin->value() == spin->minimum(),
                     qPrintable(QStringLiteral("way %1: \"%2\" reads %3")
                                    .arg(static_cast<int>(replace))
                                    .arg(typed)
                                    .arg(spin->value())));
        }
    }
};

TAVREL_TEST_MAIN(KeyboardSafetyTest)

#include "tst_keyboard_safety.moc"
