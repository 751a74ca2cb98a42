// Every experiment window driven by thousands of random student actions: buttons, typed
// values (valid, out of range, not numbers), radio choices, double-clicks on the result
// fields, prints, Escape, keys where the focus is (Tab, Space, Enter, arrows), Enter in a
// field, "Menu", and "Menu" again while a run starts in a window opened modally as the menu
// opens it. After each action the program must still run (no key reaches the stop picture),
// a window must not have closed by Enter in a field, the window must still answer, its spin
// fields must hold and show values within their ranges, its result tables must match the
// fields that show them, and every message shown must be one of the program's own error
// texts. Each window also runs once with every field at its upper bound.
//
// The sequence is drawn from one seed, printed at the start; TAVREL_EXERCISER_SEED replays
// another, TAVREL_EXERCISER_ACTIONS sets the number of actions per window for long runs.

#include "TestSupport.h"
#include "app/WindowTable.h"
#include "experiments/activity/ActivityModel.h"
#include "experiments/aluminium/UnitAbsorption123.h"
#include "experiments/beta/UnitAbsorption.h"
#include "experiments/distance/UnitDistance.h"
#include "experiments/interval/IntervalModel.h"
#include "experiments/lead/UnitPLomb.h"
#include "experiments/population/PopulationModel.h"
#include "experiments/sound/UnitSon.h"
#include "frame/FormKit.h"
#include "frame/Pauses.h"
#include "frame/SettingButtonRow.h"
#include "frame/SharedSettings.h"
#include "sim/ProgramWide.h"
#include "sim/UniformSource.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

using namespace TestSupport;
using FormKit::fixed;
using FormKit::general;

namespace {

constexpr std::uint64_t kDefaultSeed = 20261222;
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultActions = 1200;  // the sanitizer build runs three to four times slower
#else
constexpr int kDefaultActions = 2000;
#endif

std::uint64_t seedInUse() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("TAVREL_EXERCISER_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int actionsPerWindow() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("TAVREL_EXERCISER_ACTIONS", &ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

/** The texts the program shows in a message box: its arithmetic failures and its own. */
const QStringList& programErrorTexts() {
    static const QStringList texts = {
        QStringLiteral("Division flottante par zéro"),
        QStringLiteral("Opération flottante incorrecte"),
        QStringLiteral("Débordement d'entier"),
        QStringLiteral("Erreur de vérification d'étendue"),
        QStringLiteral("Aucun intervalle de temps à analyser : lancez d'abord « Départ Mesures "
                       "Intervalles de temps »."),
        QStringLiteral("Impression impossible : l'imprimante n'a pas pu être ouverte."),
        QStringLiteral("Impression impossible : le travail d'impression a échoué."),
    };
    return texts;
}

/**
 * Drops the two warnings that the offscreen platform and the missing sound device print at
 * every window and every run, and that would bury the exerciser's figures.
 */
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.contains(QLatin1String("does not support propagateSizeHints")) ||
         message == QLatin1String("No audio device detected")))
        return;
    if (previousHandler) previousHandler(type, context, message);
}

/** Every model a window keeps for the program's life, back to the state at start. */
void resetModels() {
    tavrel::ProgramWide<tavrel::ActivityModel>::resetForTests();
    tavrel::ProgramWide<tavrel::IntervalModel>::resetForTests();
    tavrel::ProgramWide<tavrel::BetaAbsorptionModel>::resetForTests();
    tavrel::ProgramWide<tavrel::AluminiumSeriesModel>::resetForTests();
    tavrel::ProgramWide<tavrel::LeadAbsorptionModel>::resetForTests();
    tavrel::ProgramWide<tavrel::DistanceModel>::resetForTests();
    tavrel::ProgramWide<tavrel::PopulationModel>::resetForTests();
}

/**
 * The rows of a setting table that disagree with their fields. A slot shows the mean and
 * deviation it holds as the window writes them, whether or not it counts as measured: a
 * series of zero counts (D = 50 ms at 12 cm) shows 0.000 but stays out of the analyses. A
 * cleared slot (mean and deviation 0) shows nothing, or `emptyMean` in its mean field.
 */
QStringList tableMismatches(const tavrel::ResultTable& table, const QList<QLineEdit*>& means,
                            const QList<QLineEdit*>& deviations,
                            const std::function<QString(int)>& emptyMean) {
    QStringList problems;
    for (int k = 0; k < means.size(); ++k) {
        const bool cleared = table.mean(k) == 0 && table.deviation(k) == 0;
        const QString mean = cleared ? emptyMean(k) : fixed(table.mean(k), 12, 3);
        const QString deviation = cleared ? QString() : fixed(table.deviation(k), 12, 3);
        if (means[k]->text() != mean || deviations[k]->text() != deviation)
            problems << QStringLiteral("slot %1: table \"%2\" / \"%3\"%4, fields \"%5\" / \"%6\"")
                            .arg(k)
                            .arg(
                                mean, deviation,
                                table.isMeasured(k) ? QString() : QStringLiteral(" (not measured)"),
                                means[k]->text(), deviations[k]->text());
    }
    return problems;
}

/** The aluminium window's fields against the run it has just ended. */
QStringList aluminiumMismatches(TForm7* f) {
    QStringList problems;
    const tavrel::AluminiumResult& r = f->lastResult();
    const QLineEdit* means[3] = {f->Edit10, f->Edit11, f->Edit12};
    for (int k = 0; k < 3; ++k)
        if (means[k]->text() != fixed(r.meanOfMeans[static_cast<std::size_t>(k)], 12, 3))
            problems << QStringLiteral("mean of means %1: %2, field \"%3\"")
                            .arg(k + 1)
                            .arg(fixed(r.meanOfMeans[static_cast<std::size_t>(k)], 12, 3),
                                 means[k]->text());
    const tavrel::Real students = f->SpinEdit3->value();
    tavrel::Real total = r.ties;
    for (int k = 0; k < tavrel::kOrderCount; ++k) {
        const auto order = static_cast<tavrel::Order>(k);
        const tavrel::Real count = r.counts[static_cast<std::size_t>(k)];
        total += count;
        const QString shown = count > 0 ? general(count) : QString();
        const QString fraction = count > 0 ? general(count / students) : QString();
        if (f->countEdit(order)->text() != shown || f->fractionEdit(order)->text() != fraction)
            problems << QStringLiteral("order %1: %2 / %3, fields \"%4\" / \"%5\"")
                            .arg(k)
                            .arg(shown, fraction, f->countEdit(order)->text(),
                                 f->fractionEdit(order)->text());
    }
    if (total != students)
        problems << QStringLiteral("%1 students, %2 orders and ties")
                        .arg(double(students))
                        .arg(double(total));
    return problems;
}

/** The table invariant of a window, if it has a table. */
QStringList resultMismatches(ExperimentWindow* w) {
    if (auto* f = qobject_cast<TForm4*>(w))
        return tableMismatches(f->model().table(), f->MeanEdits, f->DeviationEdits,
                               [](int k) { return k == 0 ? QStringLiteral("N0") : QString(); });
    const auto none = [](int) { return QString(); };
    if (auto* f = qobject_cast<TForm5*>(w))
        return tableMismatches(f->model().table(), f->MeanEdits, f->DeviationEdits, none);
    if (auto* f = qobject_cast<TForm6*>(w))
        return tableMismatches(f->model().table(), f->MeanEdits, f->DeviationEdits, none);
    return {};
}

/** What the exerciser saw in one window. */
struct Tally {
    int actions = 0;
    int opened = 0;
    int prints = 0;
    QMap<QString, int> kinds;           ///< actions by kind
    QMap<QString, int> errors;          ///< texts shown, by text
    QMap<QString, QString> firstCause;  ///< the first action that led to each text
    qint64 longestMs = 0;               ///< the longest action, and what it was
    QString longest;
    int leftInsideRuns = 0;  ///< "Menu" presses that came through while a run was on
};

/**
 * One window of the table under random actions. The window is shown and activated as the
 * opener does it; "Menu" closes it, and a fresh instance is opened in its place.
 */
class Exerciser {
public:
    Exerciser(const WindowEntry& entry, std::uint64_t seed, ErrorCollector& errors,
              PdfPrinter& printer)
        : entry_(entry), random_(seed), errors_(errors), printer_(printer) {}

    ~Exerciser() { close(); }

    /** Plays `count` actions; returns the first broken invariant, empty when none broke. */
    QString play(int count) {
        for (int i = 0; i < count; ++i) {
            if (!window_) open();
            const QString broken = step([this] { act(); });
            if (!broken.isEmpty()) return failure(i, broken);
        }
        return {};
    }

    /**
     * Opens the window `visits` times as the menu does, modally, and in each visit plays a
     * few actions, then presses "Menu" while a run starts: the click waits in the queue and
     * comes through at the run's first pass through the event loop, or after the run when
     * it is too short to reach one (how many did depends on the machine's speed). Either
     * way the window must close and be deleted, silently, and the next one open as usual.
     */
    QString playModalVisits(int visits) {
        for (int v = 0; v < visits; ++v) {
            ExperimentWindow* window = create();
            window_ = window;
            modal_ = true;
            ++tally.opened;
            QString broken;
            bool driven = false;
            QTimer driver;
            driver.setInterval(0);
            QObject::connect(&driver, &QTimer::timeout, window, [&, window] {
                // Once the modal loop runs: not from the passes of the activation.
                if (driven || QThread::currentThread()->loopLevel() < 1 ||
                    QApplication::activeModalWidget() != window || window->isRunning())
                    return;
                driven = true;
                driver.stop();
                // Focused as the window a student works in: leaving a field brings it back
                // into range only if the field had the focus.
                window->activateWindow();
                QApplication::setActiveWindow(window);
                for (int i = uniform(0, 4); i > 0 && broken.isEmpty(); --i)
                    broken = step([this] { actWithoutLeaving(); });
                if (!broken.isEmpty()) {
                    window->FinClick();  // out of the modal loop, to report
                    return;
                }
                broken = step([this, window] {
                    QList<QAbstractButton*> runs;
                    for (QAbstractButton* b : clickableButtons())
                        if (!printButtons_.contains(b->objectName())) runs << b;
                    QAbstractButton* run = pick(runs);
                    note(QStringLiteral("menu during a run"),
                         QStringLiteral("Fin queued, click ") + run->objectName());
                    QPointer<QPushButton> fin = window->Fin;
                    QTimer::singleShot(0, window, [this, window, fin] {
                        if (window->isRunning()) ++tally.leftInsideRuns;
                        if (fin) QTest::mouseClick(fin, Qt::LeftButton);
                    });
                    QTest::mouseClick(run, Qt::LeftButton);
                });
            });
            driver.start();
            // A visit lasts milliseconds: one that has not ended after half a minute would
            // hang the test until its time-out, with nothing said.
            QTimer watchdog;
            watchdog.setSingleShot(true);
            watchdog.setInterval(30'000);
            QObject::connect(&watchdog, &QTimer::timeout, window, [&, window] {
                if (broken.isEmpty())
                    broken = QStringLiteral("the window did not close after \"Menu\"");
                window->FinClick();
            });
            watchdog.start();
            ExperimentWindow::openModal(window);  // returns once "Menu" closed and deleted it
            modal_ = false;
            if (!broken.isEmpty()) return failure(v, broken);
            if (!driven) return failure(v, QStringLiteral("the modal window was never driven"));
            if (window_) return failure(v, QStringLiteral("the window outlived its visit"));
            if (QWidget* modal = QApplication::activeModalWidget())
                return failure(v, QStringLiteral("a modal window stays open: ") +
                                      modal->metaObject()->className());
        }
        return {};
    }

    Tally tally;

private:
    /** One action and the checks after it; the broken invariant, empty when none broke. */
    QString step(const std::function<void()>& action) {
        pinSeedClock();
        const int errorsBefore = static_cast<int>(errors_.texts.size());
        lastAction_.clear();
        const QString before = state();
        QElapsedTimer time;
        time.start();
        action();
        ++tally.actions;
        settle();
        if (time.elapsed() > tally.longestMs) {
            tally.longestMs = time.elapsed();
            tally.longest = lastAction_ + QStringLiteral(" with ") + before;
        }
        for (qsizetype e = errorsBefore; e < errors_.texts.size(); ++e) {
            const QString& text = errors_.texts[e];
            ++tally.errors[text];
            if (!tally.firstCause.contains(text))
                tally.firstCause[text] = lastAction_ + QStringLiteral(" with ") + before;
            if (!programErrorTexts().contains(text))
                return QStringLiteral("not one of the program's texts: ") + text;
        }
        return brokenInvariant(errorsBefore);
    }

    QString failure(int action, const QString& what) const {
        return QStringLiteral("%1, action %2 (%3, then %4): %5")
            .arg(entry_.className)
            .arg(action)
            .arg(lastAction_, state(), what);
    }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    template <class T>
    T pick(const QList<T>& list) {
        return list[uniform(0, static_cast<int>(list.size()) - 1)];
    }

    /**
     * A new instance of the window, as the program makes it: the sound window keeps its own
     * loudspeaker, silent in tests (no sound server to reach), output thread included.
     */
    ExperimentWindow* create() { return entry_.create(); }

    void open() {
        window_ = create();
        window_->resize(1280, 800);
        window_->show();
        window_->activateWindow();
        QApplication::setActiveWindow(window_);
        window_->Init();
        ++tally.opened;
        settle();
    }

    void close() {
        if (!window_) return;
        delete window_.data();
    }

    /** Each action re-seeds the uniform source from another time of the same day. */
    void pinSeedClock() {
        // The clock moves on by a millisecond at each reading, so that consecutive re-seeds
        // differ without the source waiting for the next real millisecond.
        auto ms = std::make_shared<std::int64_t>(uniform(0, 86'399'000));
        tavrel::UniformSource::instance().setClock(
            [ms] { return tavrel::timeOfDayFromMs((*ms)++ % 86'400'000); });
    }

    /** Pending events processed, windows deleted later gone. */
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window_ && !modal_ && !window_->isVisible()) {
            // "Menu" closed it: the opener deletes a window once its modal loop ends.
            delete window_.data();
        }
    }

    QString brokenInvariant(int errorsBefore) {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_)
            return QStringLiteral("a modal window stays open: ") + modal->metaObject()->className();
        // The program is still running: the stop picture, which ends it, takes no key.
        if (std::exchange(keyReachedStop_, false))
            return QStringLiteral("a key reached the stop picture, which ends the program");
        if (std::exchange(enterInField_, false) && (!window_ || !window_->isVisible()))
            return QStringLiteral("the window closed by Enter in a field");
        if (std::exchange(mustStayOpen_, false) && (!window_ || !window_->isVisible()))
            return QStringLiteral("the window closed");
        if (!window_) return {};
        if (window_->isRunning()) return QStringLiteral("a handler still runs");
        // The window answers: a queued call comes through at the next pass.
        bool answered = false;
        QTimer::singleShot(0, window_, [&answered] { answered = true; });
        QCoreApplication::processEvents();
        if (!answered) return QStringLiteral("the window does not answer");
        if (const auto [spin, reading] = std::exchange(expectedReading_, {}); spin)
            if (spin->value() != reading)
                return QStringLiteral("%1 reads the text typed as %2, not %3")
                    .arg(spin->objectName())
                    .arg(spin->value())
                    .arg(reading);
        for (SpinEdit* spin : window_->findChildren<SpinEdit*>()) {
            if (spin->value() < spin->minimum() || spin->value() > spin->maximum())
                return QStringLiteral("%1 holds %2 outside %3..%4")
                    .arg(spin->objectName())
                    .arg(spin->value())
                    .arg(spin->minimum())
                    .arg(spin->maximum());
            // Once the student has left the field, it shows the value the runs will read.
            QString shown = spin->locale().toString(spin->value());
            if (!spin->isGroupSeparatorShown()) shown.remove(spin->locale().groupSeparator());
            if (!spin->hasFocus() && spin->cleanText() != shown)
                return QStringLiteral("%1 shows \"%2\" but holds %3")
                    .arg(spin->objectName(), spin->text())
                    .arg(spin->value());
        }
        const QStringList mismatches = resultMismatches(window_);
        if (!mismatches.isEmpty()) return mismatches.join(QStringLiteral("; "));
        if (auto* f = qobject_cast<TForm7*>(window_.data());
            f && lastAction_ == QLatin1String("click Button15") &&
            errors_.texts.size() == errorsBefore) {
            const QStringList problems = aluminiumMismatches(f);
            if (!problems.isEmpty()) return problems.join(QStringLiteral("; "));
        }
        return {};
    }

    /** The inputs of the window: its spin fields and radio choices. */
    QString state() const {
        if (!window_) return QStringLiteral("(a new window)");
        QStringList inputs;
        for (SpinEdit* spin : window_->findChildren<SpinEdit*>())
            inputs << QStringLiteral("%1=%2").arg(spin->objectName()).arg(spin->value());
        for (RadioGroup* group : window_->findChildren<RadioGroup*>())
            inputs << QStringLiteral("%1=%2").arg(group->objectName()).arg(group->itemIndex());
        return inputs.join(QLatin1Char(' '));
    }

    void note(const QString& kind, const QString& detail) {
        ++tally.kinds[kind];
        lastAction_ = detail;
    }

    void act() {
        const int roll = uniform(0, 99);
        if (roll < 38) return clickButton();
        if (roll < 70) return typeIntoSpin();
        if (roll < 80) return chooseRadioItem();
        if (roll < 92) return doubleClickField();
        if (roll < 94) return pressKeys();
        if (roll < 96) return pressEnterInSpin();
        if (roll < 97) return tryToClose();
        // As often as "Menu" and Enter in a field left windows when Enter left them too, so
        // that windows live as long as they did and the field values do not pile up.
        return leaveWithMenu();
    }

    /** Escape or the window system's close: neither is a way out of an experiment window. */
    void tryToClose() {
        mustStayOpen_ = true;
        if (chance(0.5)) {
            note(QStringLiteral("close"), QStringLiteral("Escape"));
            QTest::keyClick(window_, Qt::Key_Escape);
        } else {
            note(QStringLiteral("close"), QStringLiteral("close()"));
            window_->close();
        }
    }

    /** Any action but those that close the window. */
    void actWithoutLeaving() {
        const int roll = uniform(0, 94);
        if (roll < 38) return clickButton();
        if (roll < 70) return typeIntoSpin();
        if (roll < 80) return chooseRadioItem();
        return doubleClickField();
    }

    QList<QAbstractButton*> clickableButtons() const {
        QList<QAbstractButton*> buttons;
        for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) {
            if (b == window_->Image1 || b == window_->Fin) continue;  // the stop ends it all
            if (qobject_cast<QRadioButton*>(b)) continue;             // radio groups apart
            if (!b->isVisible() || !b->isEnabled()) continue;         // out of the user's reach
            buttons << b;
        }
        return buttons;
    }

    void clickButton() {
        const QList<QAbstractButton*> buttons = clickableButtons();
        if (buttons.isEmpty()) return leaveWithMenu();
        // A print takes far longer than a small run: one click in ten at most goes to the
        // buttons already seen printing.
        QList<QAbstractButton*> others;
        for (QAbstractButton* b : buttons)
            if (!printButtons_.contains(b->objectName())) others << b;
        QAbstractButton* button = others.isEmpty() || chance(0.1) ? pick(buttons) : pick(others);
        note(QStringLiteral("button"), QStringLiteral("click ") + button->objectName());
        const int printsBefore = printer_.dialogs + printer_.defaults;
        const QString name = button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        if (printer_.dialogs + printer_.defaults > printsBefore) {
            printButtons_.insert(name);
            ++tally.prints;
        }
    }

    /** A text a student might type, and the whole number it is (none when it is not one). */
    struct Typed {
        QString text;
        std::optional<qlonglong> number;
    };

    /** A text a student might type into a field of range lo..hi. */
    Typed randomText(int lo, int hi) {
        // Even the largest runs last a fraction of a second without pauses, so no field
        // needs to be kept below its bound: most values are small, some are the bounds.
        const auto small = [&] {
            // Mostly near the lower bound: u³ spreads the values towards it.
            const double u = std::uniform_real_distribution<double>(0, 1)(random_);
            return lo + static_cast<int>(u * u * u * (hi - lo));
        };
        const auto whole = [](qlonglong v) { return Typed{QString::number(v), v}; };
        switch (uniform(0, 19)) {
            case 0:
                return {QString(), std::nullopt};
            case 1:
                return whole(-uniform(1, 100000));
            case 2:
                return {QStringLiteral("%1.%2").arg(small()).arg(uniform(0, 99)), std::nullopt};
            case 3:
                return {QStringLiteral("%1,%2").arg(small()).arg(uniform(0, 99)), std::nullopt};
            case 4:
                return {
                    pick(QStringList{"abc", "x", "e5", "1e3", "0x10", "--", "+", "-", ".", ","}),
                    std::nullopt};
            case 5:
                return {QStringLiteral("99999999999999999999999"),
                        std::numeric_limits<qlonglong>::max()};
            case 6:
                return whole(qlonglong(hi) * uniform(2, 1000));
            case 7:
                return whole(qlonglong(hi) + 1);
            case 8:
                return whole(lo - 1);
            case 9:
                return whole(lo);
            case 10:
                return whole(chance(0.3) ? hi : small());
            case 11: {
                // Digit groups, as the hints write them.
                const int v = small();
                const QString digits = QString::number(v);
                if (digits.size() <= 3) return whole(v);
                const QString sep = chance(0.5) ? QStringLiteral(" ") : QStringLiteral("\u00a0");
                return {digits.left(digits.size() - 3) + sep + digits.right(3), v};
            }
            case 12: {
                const int v = small();
                return {QStringLiteral(" %1 ").arg(v), v};
            }
            case 13: {
                const int v = small();
                return {QStringLiteral("+%1").arg(v), v};
            }
            case 14:
                return {QStringLiteral("%1a").arg(small()), std::nullopt};
            default:
                return whole(small());
        }
    }

    void typeIntoSpin() {
        const QList<SpinEdit*> spins = window_->findChildren<SpinEdit*>();
        if (spins.isEmpty()) return clickButton();
        SpinEdit* spin = pick(spins);
        spin->setFocus();
        const int how = uniform(0, 9);
        QString detail;
        std::optional<int> reading;
        if (how < 7) {
            const Typed typed = randomText(spin->minimum(), spin->maximum());
            spin->selectAll();
            QTest::keyClicks(spin, typed.text);
            if (typed.text.isEmpty()) QTest::keyClick(spin, Qt::Key_Backspace);
            detail = QStringLiteral("type \"%1\"").arg(typed.text);
            // A number out of range reads as the nearest bound, a text that is not a number
            // as the lower bound.
            reading = typed.number ? static_cast<int>(std::clamp<qlonglong>(
                                         *typed.number, spin->minimum(), spin->maximum()))
                                   : spin->minimum();
        } else if (how < 8) {
            QTest::keyClick(spin, Qt::Key_End);
            const QString text = randomText(spin->minimum(), spin->maximum()).text.left(3);
            QTest::keyClicks(spin, text);
            detail = QStringLiteral("append \"%1\"").arg(text);
        } else {
            const Qt::Key key =
                pick(QList<Qt::Key>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
            const int times = uniform(1, 5);
            for (int i = 0; i < times; ++i) QTest::keyClick(spin, key);
            detail = QStringLiteral("arrow key %1 x%2").arg(int(key), 0, 16).arg(times);
        }
        // Then the student moves on (Tab), or leaves the text as it is for the next action.
        const bool leave = chance(0.7);
        if (leave) {
            QTest::keyClick(spin, Qt::Key_Tab);
            if (reading) expectedReading_ = {spin, *reading};
        }
        note(QStringLiteral("spin"),
             QStringLiteral("%1: %2%3 -> %4")
                 .arg(spin->objectName(), detail, leave ? QStringLiteral(", Tab") : QString())
                 .arg(spin->value()));
    }

    void pressEnterInSpin() {
        // Enter in a field reads the text as leaving the field does, and the window stays
        // (the population window starts its run with the value read).
        const QList<SpinEdit*> spins = window_->findChildren<SpinEdit*>();
        if (spins.isEmpty()) return leaveWithMenu();
        SpinEdit* spin = pick(spins);
        spin->setFocus();
        const bool typing = !spin->findChild<QLineEdit*>()->isReadOnly();
        const Typed typed = randomText(spin->minimum(), spin->maximum());
        if (typing) {
            spin->selectAll();
            QTest::keyClicks(spin, typed.text);
            if (typed.text.isEmpty()) QTest::keyClick(spin, Qt::Key_Backspace);
            expectedReading_ = {spin, typed.number
                                          ? static_cast<int>(std::clamp<qlonglong>(
                                                *typed.number, spin->minimum(), spin->maximum()))
                                          : spin->minimum()};
        }
        note(QStringLiteral("enter"),
             QStringLiteral("%1: type \"%2\", Enter").arg(spin->objectName(), typed.text));
        enterInField_ = true;
        QTest::keyClick(spin, Qt::Key_Return);
    }

    /**
     * A few keys where the focus is, as a student's fingers go: Tab and back, Space, Enter,
     * the arrows. "Menu" may take one of them and close the window; the stop picture never.
     */
    void pressKeys() {
        static const QList<std::pair<Qt::Key, const char*>> keys = {
            {Qt::Key_Tab, "Tab"},      {Qt::Key_Backtab, "Backtab"}, {Qt::Key_Space, "Space"},
            {Qt::Key_Return, "Enter"}, {Qt::Key_Up, "Up"},           {Qt::Key_Down, "Down"}};
        QStringList pressed;
        for (int i = uniform(1, 6); i > 0 && window_ && window_->isVisible(); --i) {
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != window_) target = window_;
            if (qobject_cast<StopPicture*>(target)) {
                keyReachedStop_ = true;
                break;
            }
            // Space in a field that takes text is typing, which the other actions do.
            const auto* edit = qobject_cast<QLineEdit*>(target);
            auto [key, name] = pick(keys);
            if (key == Qt::Key_Space && edit && !edit->isReadOnly()) std::tie(key, name) = keys[0];
            pressed << QStringLiteral("%1 on %2").arg(QLatin1String(name), target->objectName());
            const bool inField =
                key == Qt::Key_Return &&
                (qobject_cast<QAbstractSpinBox*>(target) || qobject_cast<QLineEdit*>(target));
            QTest::keyClick(target, key);
            if (inField && window_ && !window_->isVisible()) {
                enterInField_ = true;
                break;
            }
        }
        if (window_ && qobject_cast<StopPicture*>(QApplication::focusWidget()))
            keyReachedStop_ = true;
        note(QStringLiteral("keys"), QStringLiteral("keys ") + pressed.join(QStringLiteral(", ")));
    }

    void chooseRadioItem() {
        QList<RadioGroup*> groups;
        for (RadioGroup* g : window_->findChildren<RadioGroup*>())
            if (g->isVisible() && g->isEnabled()) groups << g;
        if (groups.isEmpty()) return typeIntoSpin();
        RadioGroup* group = pick(groups);
        const int item = uniform(0, group->count() - 1);
        note(QStringLiteral("radio"),
             QStringLiteral("%1 item %2").arg(group->objectName()).arg(item));
        QTest::mouseClick(group->button(item), Qt::LeftButton);
    }

    void doubleClickField() {
        // Mostly the mean fields of a setting row, which clear their slot; sometimes any
        // other field of the window, where a double-click must do no harm.
        QList<QLineEdit*> means;
        for (SettingButtonRow* row : window_->findChildren<SettingButtonRow*>())
            for (int k = 0; k < row->size(); ++k) means << row->meanField(k);
        QList<QLineEdit*> others;
        for (QLineEdit* e : window_->findChildren<QLineEdit*>())
            if (e->isVisible() && !qobject_cast<QAbstractSpinBox*>(e->parentWidget())) others << e;
        if (means.isEmpty() && others.isEmpty()) return clickButton();
        QLineEdit* field =
            !means.isEmpty() && (others.isEmpty() || chance(0.8)) ? pick(means) : pick(others);
        note(QStringLiteral("double-click"), QStringLiteral("double-click ") + field->objectName());
        QTest::mouseDClick(field, Qt::LeftButton);
    }

    void leaveWithMenu() {
        note(QStringLiteral("menu"), QStringLiteral("click Fin"));
        QTest::mouseClick(window_->Fin, Qt::LeftButton);
    }

    const WindowEntry& entry_;
    std::mt19937_64 random_;
    ErrorCollector& errors_;
    PdfPrinter& printer_;
    QPointer<ExperimentWindow> window_;
    bool modal_ = false;           ///< the window is in its modal loop: its opener deletes it
    bool mustStayOpen_ = false;    ///< the last action tried a way out that is not one
    bool enterInField_ = false;    ///< the last action pressed Enter in a field
    bool keyReachedStop_ = false;  ///< a key of the last action had the stop picture as target
    std::pair<QPointer<SpinEdit>, int> expectedReading_;  ///< the field left, what it must hold
    QSet<QString> printButtons_;
    QString lastAction_;
};

}  // namespace

class Exercise : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        installSharedSettings(&settings_);
        previousHandler = qInstallMessageHandler(quietHandler);
        qInfo().noquote() << "exerciser seed" << seed_ << "(TAVREL_EXERCISER_SEED)," << actions_
                          << "actions per window (TAVREL_EXERCISER_ACTIONS)";
    }
    void cleanupTestCase() {
        installSharedSettings(nullptr);
        tavrel::UniformSource::instance().setClock({});
    }

    // CTest runs each window's cases as a test of its own, side by side (the list is in the
    // CMakeLists): a window added to the table must be added there too.
    void everyWindowOfTheTableHasItsTest() {
        QStringList table;
        for (const WindowEntry& entry : windowTable()) table << entry.className;
        QCOMPARE(table.join(QLatin1Char(',')), QStringLiteral(TAVREL_EXERCISED_WINDOWS));
    }

    void everyWindow_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < windowTable().size(); ++i)
            QTest::addRow("%s", qPrintable(windowTable()[i].className)) << static_cast<int>(i);
    }
    void everyWindow() {
        QFETCH(int, index);
        const WindowEntry& entry = windowTable()[static_cast<std::size_t>(index)];
        resetModels();
        settings_.setRunMode(QStringLiteral("non"));
        ErrorCollector errors;
        PdfPrinter printer;
        // Runs read a counter that moves on by a millisecond at each reading: timed waits
        // end, and the durations shown are exact.
        PinnedTickClock ticks(1'000'000, 1);
        QElapsedTimer time;
        time.start();

        Exerciser exerciser(entry, seed_ ^ qHash(entry.className), errors, printer);
        const QString failure = exerciser.play(actions_);
        const Tally& t = exerciser.tally;

        qInfo().noquote() << entry.className << t.actions << "actions," << t.opened
                          << "windows opened," << t.prints << "prints," << time.elapsed() << "ms";
        QStringList kinds;
        for (auto it = t.kinds.begin(); it != t.kinds.end(); ++it)
            kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo().noquote() << "  actions by kind:" << kinds.join(QStringLiteral(", "));
        qInfo().noquote() << "  longest action" << t.longestMs << "ms:" << t.longest;
        if (t.errors.isEmpty()) qInfo().noquote() << "  no error shown";
        for (auto it = t.errors.begin(); it != t.errors.end(); ++it)
            qInfo().noquote() << "  error" << it.value() << "x" << it.key()
                              << "- first after:" << t.firstCause.value(it.key());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // "Menu" pressed as runs start, in windows opened modally as the menu opens them.
    void menuDuringRuns_data() { everyWindow_data(); }
    void menuDuringRuns() {
        QFETCH(int, index);
        const WindowEntry& entry = windowTable()[static_cast<std::size_t>(index)];
        resetModels();
        settings_.setRunMode(QStringLiteral("non"));
        ErrorCollector errors;
        PdfPrinter printer;
        PinnedTickClock ticks(1'000'000, 1);
        Exerciser exerciser(entry, ~seed_ ^ qHash(entry.className), errors, printer);
        const QString failure = exerciser.playModalVisits(std::max(1, actions_ / 40));
        const Tally& t = exerciser.tally;
        qInfo().noquote() << entry.className << t.opened << "modal visits," << t.actions
                          << "actions," << t.leftInsideRuns << "\"Menu\" inside a run";
        for (auto it = t.errors.begin(); it != t.errors.end(); ++it)
            qInfo().noquote() << "  error" << it.value() << "x" << it.key()
                              << "- first after:" << t.firstCause.value(it.key());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Every field at its upper bound, every radio choice at its last item, then each button
    // once: the longest runs a student can start end, and keep the invariants.
    void largestRuns_data() { everyWindow_data(); }
    void largestRuns() {
        QFETCH(int, index);
        const WindowEntry& entry = windowTable()[static_cast<std::size_t>(index)];
        resetModels();
        ErrorCollector errors;
        PdfPrinter printer;
        PinnedTickClock ticks(1'000'000, 1);
        QPointer<ExperimentWindow> window = entry.create();
        window->resize(1280, 800);
        window->show();
        window->Init();
        for (SpinEdit* spin : window->findChildren<SpinEdit*>()) spin->setValue(spin->maximum());
        for (RadioGroup* group : window->findChildren<RadioGroup*>())
            QTest::mouseClick(group->button(group->count() - 1), Qt::LeftButton);
        QStringList times;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (b == window->Image1 || b == window->Fin || qobject_cast<QRadioButton*>(b) ||
                !b->isVisible())
                continue;
            QElapsedTimer time;
            time.start();
            QTest::mouseClick(b, Qt::LeftButton);
            QCoreApplication::processEvents();
            times << QStringLiteral("%1 %2 ms").arg(b->objectName()).arg(time.elapsed());
            QVERIFY(window);
            QVERIFY(!window->isRunning());
            const QStringList mismatches = resultMismatches(window);
            QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
        }
        qInfo().noquote() << entry.className
                          << "at the bounds:" << times.join(QStringLiteral(", "));
        for (const QString& text : errors.texts) {
            qInfo().noquote() << "  error:" << text;
            QVERIFY2(programErrorTexts().contains(text), qPrintable(text));
        }
        delete window.data();
    }

private:
    StandaloneSettings settings_;
    const std::uint64_t seed_ = seedInUse();
    const int actions_ = actionsPerWindow();
};

QTEST_MAIN(Exercise)
#include "tst_exerciser.moc"
