// Every spin field of every experiment window and of the menu, found by walking the
// widgets, pushed past its edges as a student would type it: a text that is not a number,
// one past the maximum, one below the minimum. Each reads as its nearest bound once the
// field loses the focus, and the run that reads the field, started at once by a click on
// its button, goes to its end with that bound and reports no error.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "app/UnitMenu.h"
#include "frame/Pauses.h"
#include "widgets/SpinEdit.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

/**
 * Which button starts the run that reads a field. Every field the windows have must be
 * listed: a field added later fails the test until its run is named here. An empty button
 * means no run of the window reads the field; `why` says then what does.
 */
struct FieldUse {
    const char* className;
    const char* field;
    const char* runButton;
    const char* why = "";
};

// clang-format off
const FieldUse kUses[] = {
    // The menu's Tempo and DemoLoops are read by the demonstration, played whole here with
    // the real windows.
    {"TForm3", "SpinEdit1", "Button5"},
    {"TForm3", "SpinEdit2", "Button5"},
    {"TForm3", "SpinEdit3", "", "PrinterCoefficient: no operation of the screens reads it"},
    {"Tform9", "SpinEdit3", "Button1"},
    {"Tform9", "SpinEdit4", "Button1"},
    {"TForm8", "SpinEdit1", "Button1"},
    {"TForm8", "SpinEdit2", "Button1"},
    {"TForm8", "SpinEdit3", "Button1"},
    {"TForm1", "SpinEdit1", "Activite"},
    {"TForm1", "SpinEdit2", "Activite"},
    {"TForm2", "SpinEdit1", "Button1intervalles"},
    {"TForm2", "SpinEdit3", "Button1intervalles"},
    {"TForm4", "SpinEdit1", "Button0"},
    {"TForm4", "SpinEdit2", "Button0"},
    {"TForm7", "SpinEdit1", "Button15"},
    {"TForm7", "SpinEdit2", "Button15"},
    {"TForm7", "SpinEdit3", "Button15"},
    {"TForm5", "SpinEdit1", "Button0"},
    {"TForm5", "SpinEdit2", "Button0"},
    {"TForm6", "SpinEdit1", "Button2"},
    {"TForm6", "SpinEdit2", "Button2"},
};
// clang-format on

const FieldUse* useOf(const QString& className, const QString& field) {
    for (const FieldUse& use : kUses)
        if (className == QLatin1String(use.className) && field == QLatin1String(use.field))
            return &use;
    return nullptr;
}

/** The windows the menu's demonstration made, silenced. */
QList<Created> demonstrated;

/** The menu or a window of the class, maximised on its screen as the menu shows them. */
WindowFixture openWindow(const QString& className) {
    if (className == QLatin1String(kMenuClass)) demonstrated.clear();
    return WindowFixture(className, {.maximised = true}, {.log = &demonstrated});
}

QStringList spinFieldsOf(QWidget* window) {
    QStringList names;
    for (const SpinEdit* field : window->findChildren<SpinEdit*>()) names << field->objectName();
    names.sort();
    return names;
}

enum class Typed { NotANumber, Nothing, AboveMaximum, FarAbove, BelowMinimum };

}  // namespace

class FieldEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Pauses::setStepDuration(std::chrono::nanoseconds(0)); }

    void fieldPastItsEdges_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("field");
        int rows = 0;
        for (const QString& className : menuAndWindowClasses()) {
            const WindowFixture window = openWindow(className);
            QVERIFY2(window, qPrintable(className));
            for (const QString& field : spinFieldsOf(window.get())) {
                QTest::addRow("%s.%s", qPrintable(className), qPrintable(field))
                    << className << field;
                ++rows;
            }
        }
        QVERIFY(rows > 0);
    }

    void fieldPastItsEdges() {
        QFETCH(QString, className);
        QFETCH(QString, field);
        const FieldUse* use = useOf(className, field);
        QVERIFY2(use, "a field with no entry in the table of runs: name the button that reads it");

        for (const Typed typed : {Typed::NotANumber, Typed::Nothing, Typed::AboveMaximum,
                                  Typed::FarAbove, Typed::BelowMinimum}) {
            TestSupport::ErrorCollector errors;
            // The sound window's clicks wait on the tick counter: 1 ms per reading.
            TestSupport::PinnedTickClock ticks(1'000'000, 1);
            const WindowFixture window = openWindow(className);
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            auto* spin = window->findChild<SpinEdit*>(field);
            QVERIFY(spin);
            const int lowest = spin->minimum();
            const int highest = spin->maximum();
            const bool typing = !spin->findChild<QLineEdit*>()->isReadOnly();

            QString text;
            int expected = 0;
            switch (typed) {
                case Typed::NotANumber:
                    text = QStringLiteral("douze");
                    expected = lowest;
                    break;
                case Typed::Nothing:
                    text = QString();
                    expected = lowest;
                    break;
                case Typed::FarAbove:
                    // Beyond 64 bits: still a number, and above every bound.
                    text = QStringLiteral("123456789012345678901234567890");
                    expected = highest;
                    break;
                case Typed::AboveMaximum:
                    text = QString::number(static_cast<qint64>(highest) + 1);
                    expected = highest;
                    break;
                case Typed::BelowMinimum:
                    text = QString::number(static_cast<qint64>(lowest) - 1);
                    expected = lowest;
                    break;
            }
            const QString what = QStringLiteral("%1 typed into %2 (%3..%4)")
                                     .arg(text, field)
                                     .arg(lowest)
                                     .arg(highest);

            spin->setFocus();
            QTRY_VERIFY(spin->hasFocus());
            if (typing) {
                spin->selectAll();
                if (text.isEmpty())
                    QTest::keyClick(spin, Qt::Key_Backspace);
                else
                    QTest::keyClicks(spin, text);
                QCOMPARE(spin->text(), text);
            } else {
                // The arrows only: the text is refused, and stepping past a bound stays on it.
                const int before = spin->value();
                QTest::keyClicks(spin, text);
                QCOMPARE(spin->value(), before);
                if (typed != Typed::AboveMaximum && typed != Typed::BelowMinimum) expected = before;
                if (typed == Typed::AboveMaximum) {
                    spin->setValue(highest);
                    QTest::keyClick(spin, Qt::Key_Up);
                }
                if (typed == Typed::BelowMinimum) {
                    spin->setValue(lowest);
                    QTest::keyClick(spin, Qt::Key_Down);
                }
            }

            // The focus leaves the field: by a click on the run's button, which starts the
            // run at once, or by Tab where no run reads the field.
            auto* run =
                *use->runButton
                    ? window->findChild<QAbstractButton*>(QString::fromLatin1(use->runButton))
                    : nullptr;
            QVERIFY2(!*use->runButton || run, use->runButton);
            if (run) {
                QSignalSpy clicked(run, &QAbstractButton::clicked);
                QTest::mouseClick(run, Qt::LeftButton);
                QVERIFY2(clicked.count() == 1, qPrintable(what + QStringLiteral(": no click")));
            } else {
                QTest::keyClick(spin, Qt::Key_Tab);
            }
            QVERIFY2(!spin->hasFocus(), qPrintable(what));
            QVERIFY2(spin->value() == expected,
                     qPrintable(what + QStringLiteral(": reads %1").arg(spin->value())));
            QCOMPARE(spin->text(), QString::number(expected));
            if (auto* experiment = qobject_cast<ExperimentWindow*>(window.get()))
                QVERIFY2(!experiment->isRunning(), qPrintable(what));
            // The demonstration played as many passes of the eight windows as the field says.
            if (auto* menu = qobject_cast<TForm3*>(window.get()); menu && run)
                QCOMPARE(demonstrated.size(), qsizetype{8} * menu->demoLoops());
            QVERIFY2(errors.texts.isEmpty(), qPrintable(what + QStringLiteral(": ") +
                                                        errors.texts.join(QStringLiteral("; "))));
        }
    }

    // All the fields of a window at their maximum at once: the largest run a student can
    // ask for, where sums and means are the largest.
    void everyFieldAtItsMaximum_data() {
        QTest::addColumn<QString>("className");
        for (const WindowEntry& entry : windowTable())
            QTest::addRow("%s", qPrintable(entry.className)) << entry.className;
    }
    void everyFieldAtItsMaximum() {
        QFETCH(QString, className);
        TestSupport::ErrorCollector errors;
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        const WindowFixture window = openWindow(className);
        QString runButton;
        for (SpinEdit* spin : window->findChildren<SpinEdit*>()) {
            spin->setValue(spin->maximum());
            const FieldUse* use = useOf(className, spin->objectName());
            QVERIFY2(use, qPrintable(spin->objectName()));
            runButton = QString::fromLatin1(use->runButton);
        }
        auto* run = window->findChild<QAbstractButton*>(runButton);
        QVERIFY(run);
        run->click();
        QCOMPARE(errors.texts, QStringList());
    }
};

TAVREL_TEST_MAIN(FieldEdgesTest)

#include "tst_field_edges.moc"
