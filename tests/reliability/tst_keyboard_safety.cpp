// What a student can do with the keyboard in every window and in the menu, offscreen. Tab
// walks the controls in the order of the screen, left to right and top to bottom, the
// read-only results of a row after its inputs and buttons, and never lands on the stop
// picture. Space and Enter on any control never end the program (played in a child process,
// as the end of the program is what is looked for). Enter in a spin field confirms the field
// and leaves the window open with its measurements; in the population window it also starts
// the run with the value confirmed. Typing a negative number into a spin field gives its
// lower bound however the old text was replaced.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/population/UnitReseau.h"
#include "frame/Pauses.h"
#include "sim/ProgramWide.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

using TestSupport::menuAndWindowClasses;
using TestSupport::WindowFixture;

namespace {

/** How the old text of a field is replaced before "-7" is typed. */
enum class Replace { SelectAllKeys, DoubleClick, Deleted, CursorInFront };

/** The button that starts the main run of a window class ("" for the menu and the unknown). */
QString runButtonOf(const QString& className) {
    static const QHash<QString, QString> buttons = {
        {"Tform9", "Button1"},  {"TForm8", "Button1"},
        {"TForm1", "Activite"}, {"TForm2", "Button1intervalles"},
        {"TForm4", "Button0"},  {"TForm7", "Button15"},
        {"TForm5", "Button0"},  {"TForm6", "Button2"}};
    return buttons.value(className);
}

QStringList spinFieldsOf(QWidget* window) {
    QStringList names;
    for (const SpinEdit* field : window->findChildren<SpinEdit*>()) names << field->objectName();
    names.sort();
    return names;
}

/** The widgets that get the focus, from the one that has it, as Tab is pressed round. */
QList<QWidget*> tabWalk(QWidget* window) {
    QList<QWidget*> walk;
    QWidget* first = QApplication::focusWidget();
    if (!first) return walk;
    walk << first;
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first || now->window() != window) break;
        if (now == walk.last()) break;  // Tab kept by a control: the walk is stuck
        walk << now;
    }
    return walk;
}

QString nameOf(const QWidget* w) {
    if (auto* radio = qobject_cast<const QRadioButton*>(w))
        return w->parentWidget()->objectName() + QLatin1Char('.') + radio->text();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

/** A result the window writes and the student reads: it comes after the row's inputs. */
bool isResult(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->isReadOnly();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) return memo->isReadOnly();
    return false;
}

/**
 * Where a control is seen in the window with its page scrolled to the top (a row pinned
 * above the page stays where it is): a radio button at its group's place.
 */
QRect placeOf(QWidget* w, QWidget* window) {
    QWidget* place = qobject_cast<QRadioButton*>(w) ? w->parentWidget() : w;
    QPoint at = place->mapTo(window, QPoint(0, 0));
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("page"));
    if (page && page->isAncestorOf(place)) at -= page->pos();
    return QRect(at, place->size());
}

/**
 * Where Tab goes against the screen. Two controls are in one row when they overlap by half
 * the height of the lower one, in one column when they overlap sideways otherwise. Along
 * the walk, Tab never goes back left in a row (results among results, inputs and buttons
 * among themselves), never up a column, and never to an input or a button of a row after a
 * read-only result of that row.
 */
QStringList againstTheScreen(const QList<QWidget*>& walk, QWidget* window) {
    QStringList found;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        for (qsizetype j = i + 1; j < walk.size(); ++j) {
            QWidget* a = walk[i];
            QWidget* b = walk[j];
            const QRect ra = placeOf(a, window), rb = placeOf(b, window);
            if (ra == rb) continue;
            const int vertical = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top());
            const int sideways = std::min(ra.right(), rb.right()) - std::max(ra.left(), rb.left());
            const bool sameRow = vertical * 2 >= std::min(ra.height(), rb.height());
            const QString pair = nameOf(a) + QStringLiteral(" then ") + nameOf(b);
            if (sameRow) {
                if (isResult(a) && !isResult(b))
                    found << pair + QStringLiteral(": an input after a result of its row");
                else if (isResult(a) == isResult(b) && rb.right() <= ra.left())
                    found << pair + QStringLiteral(": back left in a row");
            } else if (sideways > 0 && rb.bottom() <= ra.top()) {
                found << pair + QStringLiteral(": up a column");
            }
        }
    }
    return found;
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList out;
    for (const QWidget* w : widgets) out << nameOf(w);
    return out;
}

/** Closes every experiment window that comes up modally over the menu, as soon as it is up. */
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* window = qobject_cast<ExperimentWindow*>(QApplication::activeModalWidget()))
                window->Fin->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

/**
 * Presses Space, then Enter, on every control Tab reaches in a new window each time, and
 * Space and Enter on the stop picture with the focus forced on it. Returns when nothing of
 * it ended the program; prints go to a file, windows opened from the menu are closed.
 */
void pressEveryControl(const QString& className) {
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    TestSupport::PinnedTickClock ticks(1'000'000, 1);
    TestSupport::ErrorCollector errors;
    TestSupport::PdfPrinter printer;
    ModalCloser closer;
    for (int index = 0;; ++index) {
        const WindowFixture window(className, {.maximised = true});
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) std::_Exit(98);
        if (!QApplication::focusWidget()) QTest::keyClick(window.get(), Qt::Key_Tab);
        const QList<QWidget*> walk = tabWalk(window.get());
        if (index >= walk.size()) break;
        QPointer<QWidget> control = walk[index];
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            if (!control || !control->isVisible()) break;
            control->setFocus();
            QTest::keyClick(control, key);
        }
    }
    const WindowFixture window(className, {.maximised = true});
    if (auto* stop = window->findChild<StopPicture*>()) {
        stop->setFocus();
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(stop, key);
    }
}

const bool keyScenariosRegistered = [] {
    for (const QString& className : menuAndWindowClasses()) {
        static QList<QByteArray> names;
        names << "keys on every control of " + className.toLatin1();
        TestSupport::ChildScenario(names.last().constData(),
                                   [className] { pressEveryControl(className); });
    }
    return true;
}();

/** What a window has measured: the points of its charts and its read-only fields. */
QStringList measurementsOf(QWidget* window) {
    QStringList shown;
    for (ChartPanel* chart : window->findChildren<ChartPanel*>())
        for (ChartSeries* series : chart->findChildren<ChartSeries*>())
            shown << chart->objectName() + QLatin1Char('.') + series->objectName() +
                         QStringLiteral(": %1 points").arg(series->points().size());
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            shown << edit->objectName() + QStringLiteral(" = ") + edit->text();
    return shown;
}

}  // namespace

class KeyboardSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Pauses::setStepDuration(std::chrono::nanoseconds(0)); }

    void windows_data() const {
        QTest::addColumn<QString>("className");
        for (const QString& className : menuAndWindowClasses())
            QTest::addRow("%s", qPrintable(className)) << className;
    }

    // Walked with Tab from where the focus is on opening: every control that takes the focus
    // is met once, the stop picture never, in the order of the screen.
    void tabFollowsTheScreen_data() { windows_data(); }
    void tabFollowsTheScreen() {
        QFETCH(QString, className);
        const WindowFixture window(className, {.maximised = true});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (!QApplication::focusWidget()) QTest::keyClick(window.get(), Qt::Key_Tab);
        const QList<QWidget*> walk = tabWalk(window.get());
        QVERIFY(!walk.isEmpty());
        for (QWidget* w : walk)
            QVERIFY2(!qobject_cast<StopPicture*>(w), qPrintable(names(walk).join(' ')));

        // Everything Tab can reach is met: each control that takes Tab, and one radio button
        // of each group (the arrows move within a group).
        QList<QWidget*> reachable;
        QSet<QWidget*> groups;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
            if (w->focusProxy()) continue;
            if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                if (groups.contains(radio->parentWidget())) continue;
                groups.insert(radio->parentWidget());
            }
            reachable << w;
        }
        QCOMPARE(walk.size(), reachable.size());

        // The walk is a round: it follows the screen when it does from one of its controls
        // on (Tab starts wherever the focus is; the round's first control is the screen's).
        QList<QWidget*> round;
        QStringList wrong;
        for (qsizetype start = 0; start < walk.size(); ++start) {
            QList<QWidget*> candidate = walk;
            std::rotate(candidate.begin(), candidate.begin() + start, candidate.end());
            const QStringList found = againstTheScreen(candidate, window.get());
            if (start == 0 || found.size() < wrong.size()) {
                round = candidate;
                wrong = found;
            }
            if (wrong.isEmpty()) break;
        }
        qInfo("walk: %s", qPrintable(names(round).join(QLatin1Char(' '))));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // 99 is the status of a child whose scenario returned: the program was never ended.
    void spaceAndEnterNeverEndTheProgram_data() { windows_data(); }
    void spaceAndEnterNeverEndTheProgram() {
        QFETCH(QString, className);
        QVERIFY(keyScenariosRegistered);
        const QByteArray scenario = "keys on every control of " + className.toLatin1();
        QCOMPARE(TestSupport::exitStatusInChild(scenario.constData()), 99);
    }

    // After a run, a value past the field's maximum typed over the field and Enter: the
    // field reads the maximum and the window stays open; Enter once more in the field leaves
    // what the window measured as it was (the population window starts its run instead, with
    // the value confirmed).
    void enterInASpinFieldStaysInTheWindow_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("field");
        for (const QString& className : menuAndWindowClasses()) {
            const WindowFixture window(className, {.maximised = true});
            for (const QString& field : spinFieldsOf(window.get()))
                QTest::addRow("%s.%s", qPrintable(className), qPrintable(field))
                    << className << field;
        }
    }
    void enterInASpinFieldStaysInTheWindow() {
        QFETCH(QString, className);
        QFETCH(QString, field);
        TestSupport::ErrorCollector errors;
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        const WindowFixture window(className, {.maximised = true});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        if (const QString run = runButtonOf(className); !run.isEmpty()) {
            auto* button = window->findChild<QAbstractButton*>(run);
            QVERIFY2(button, qPrintable(run));
            button->click();
        }
        auto* spin = window->findChild<SpinEdit*>(field);
        QVERIFY(spin);
        const bool typing = !spin->findChild<QLineEdit*>()->isReadOnly();
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        if (typing) {
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::number(static_cast<qint64>(spin->maximum()) + 5));
        }
        const int expected = typing ? spin->maximum() : spin->value();
        auto* population = qobject_cast<TForm8*>(window.get());
        const int runBefore = population ? population->model().step() : 0;
        tavrel::ProgramWide<tavrel::PopulationModel>::resetForTests();
        QTest::keyClick(spin, Qt::Key_Return);

        QVERIFY(window->isVisible());
        QCOMPARE(spin->value(), expected);
        QCOMPARE(spin->text(), QString::number(expected));
        if (population) {
            QVERIFY(runBefore > 0);
            // The run was made with the fields as confirmed.
            QCOMPARE(population->model().step(), population->SpinEdit2->value());
            QCOMPARE(population->Edit4->text(),
                     QStringLiteral("(No=%1x%1)=%2")
                         .arg(population->SpinEdit3->value())
                         .arg(population->SpinEdit3->value() * population->SpinEdit3->value()));
        } else {
            const QStringList measured = measurementsOf(window.get());
            QTest::keyClick(spin, Qt::Key_Return);
            QVERIFY(window->isVisible());
            QCOMPARE(measurementsOf(window.get()), measured);
        }
        QCOMPARE(errors.texts, QStringList());
    }

    void negativeGivesTheLowerBound_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("field");
        for (const QString& className : menuAndWindowClasses()) {
            const WindowFixture window(className, {.maximised = true});
            QVERIFY2(window, qPrintable(className));
            for (const QString& field : spinFieldsOf(window.get()))
                QTest::addRow("%s.%s", qPrintable(className), qPrintable(field))
                    << className << field;
        }
    }
    void negativeGivesTheLowerBound() {
        QFETCH(QString, className);
        QFETCH(QString, field);
        const WindowFixture window(className, {.maximised = true});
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
