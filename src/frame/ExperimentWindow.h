#pragma once

#include "frame/CaptionSet.h"
#include "frame/ErrorReporter.h"
#include "session/SessionMeasurement.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

/**
 * Shows a window maximised. Without a window manager to maximise it (a bare X server),
 * it is given the screen's available area first, which is what maximised means anyway.
 */
void showMaximizedOnScreen(QWidget* window);

class QLabel;
class QPushButton;
class QScrollArea;
class StopPicture;

/**
 * What every experiment window shares: the "Menu" button `Fin`, the stop picture `Image1`
 * that ends the program with the window's exit status, the run guard, the demonstration
 * script and the release after it, the way windows are opened and activated, the caption
 * set put back at every activation, and a frame without title-bar buttons that cannot be
 * minimised.
 *
 * A derived window builds its controls on page() in its constructor and implements Init(),
 * the activation handler, which the opener calls right after showing the window.
 */
class ExperimentWindow : public QDialog {
    Q_OBJECT
public:
    /** `stopExitStatus`: the program's exit status after a click on the stop picture. */
    explicit ExperimentWindow(int stopExitStatus, QWidget* parent = nullptr);
    ~ExperimentWindow() override;

    /** Activation: caption set, cleared fields, stop picture, and the script in demo mode. */
    virtual void Init() = 0;

    /**
     * Shows the window modally, maximised, activates it and waits until "Menu" closes it;
     * then deletes it. Returns when the window is gone. A failure of Init is reported and
     * the window stays open with the state reached.
     */
    static void openModal(ExperimentWindow* window);

    /**
     * Shows the window without modality and activates it (the demonstration's way). A failure
     * of Init is reported and leaves the window open, not released.
     */
    static void openForDemo(ExperimentWindow* window);

    /**
     * A pause's pump point: when the user has left, with "Menu", the window whose run is in
     * progress, ends that run here (by unwinding it, never reported). Nothing otherwise.
     */
    static void endRunIfLeft();

    /** A handler of this window is running. */
    bool isRunning() const { return running_; }
    /** The demonstration script is playing. */
    bool isPlayingScript() const { return playingScript_; }
    /** The script ended and released the window: it is hidden and will be deleted. */
    bool isReleased() const { return released_; }
    /** Rows of the last caption set that named no control or property: bugs, kept for tests. */
    const QStringList& captionProblems() const { return captionProblems_; }

    /**
     * "Menu": closes the window at once. A run in progress in a window opened from the
     * menu ends at its next pump point (its results would never be shown); in the
     * demonstration the window is hidden and its script goes on to its end.
     */
    void FinClick();
    /** The stop picture: ends the whole program at once with the stop exit status. */
    [[noreturn]] void Stop();

    QPushButton* Fin = nullptr;
    StopPicture* Image1 = nullptr;
    /**
     * "Reprendre les mesures": shown in the pinned row under "Menu" when the window opens
     * from the menu and the session holds measurements of this window that it does not show;
     * brings them all back, as they were shown when the window was last left.
     */
    QPushButton* Reprendre = nullptr;
    /** In the pinned row while the window counts from a real counter: which, and at which port. */
    QLabel* CompteurReel = nullptr;

    /** Brings the last chain of this window's measurements back (what "Reprendre" does). */
    void ReprendreClick();

protected:
    /** The scrollable page on which the window lays out its controls. */
    QWidget* page() const { return page_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

    /**
     * Lays `row` (the row with "Menu" and the stop picture) above the scrolled page, across
     * the window: it stays in view however far the page scrolls, so that the ways out are
     * always at hand. Its widgets move there from the page; it takes the page's background.
     * A row wider than the window scrolls sideways instead of widening the window.
     */
    void pinRow(QLayout* row);
    /**
     * Scrolls the page as little as it takes to show `part` (a widget of the page) whole, or
     * from its top when it is taller than what the screen shows of the page: the
     * demonstration brings what it draws into view at any zoom on any screen.
     */
    void scrollToShow(QWidget* part);
    /** The same for a rectangle of the page. */
    void scrollToShow(const QRect& place);
    /**
     * Scrolls the page to show its charts, all together whole where the screen holds them,
     * else the largest: after each run of the demonstration's script, what it drew.
     */
    void showCharts();
    /** The row's widget above the page (its strip is hidden while there is no row). */
    QWidget* pinnedRow() const { return pinned_; }

    /**
     * Connects a button to a handler that users start. A click is refused while the script
     * plays or while a handler of this window runs; errors go to the error reporter. After
     * the handler, the keyboard focus is where the user acted (the button clicked or pressed
     * with Space, or the field where Enter pressed it), so that Space measures again and never
     * reaches "Menu".
     */
    template <class Handler>
    void connectAction(QAbstractButton* button, Handler handler) {
        actions_.insert(button, std::function<void()>(std::move(handler)));
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (playingScript_) return;
            const FocusKeeper focus(this);
            runHandler(actions_.value(button));
        });
    }

    /**
     * Presses a button connected with connectAction, as a click would, also while the script
     * plays (scripts are lists of presses and pauses): its handler runs under the run guard;
     * an error is reported, or, inside the script, stops the script. Pressing a button that
     * has no handler is a bug: warned, and false. Returns false when refused or failed.
     */
    bool press(QAbstractButton* button);

    /**
     * Runs a handler under the run guard and the error reporter (scripts call handlers
     * this way). Returns false when refused because another handler runs, or when it failed.
     */
    bool runHandler(const std::function<void()>& handler);

    /**
     * In demo mode: plays the script, holds the last run's results on screen for at least
     * Pauses::kResultsOnScreen, then releases the window. An error stops the script
     * where it is and leaves the window open, not released. Outside demo mode: nothing.
     */
    void playScript(const std::function<void()>& script);

    /**
     * A run's point where the interface gets control back: processes pending events and,
     * when the user has left the window with "Menu", ends the running handler there.
     */
    void pumpRun();

    /**
     * Writes a completed measurement or run to the session (nothing in the demonstration):
     * what it takes to show it again exactly, never to draw it again. A failure to write is
     * reported and the measurement stays on screen.
     */
    void recordMeasurement(SessionMeasurement measurement);
    /** Whether the window can bring its measurements back (it overrides the next one). */
    virtual bool canRestoreMeasurements() const { return false; }
    /**
     * Shows again the measurements of `chain`, in the order they were taken, as they were
     * shown; the window was just activated and shows none of its own. What it measures next
     * continues the chain.
     */
    virtual void restoreMeasurements(const QList<SessionMeasurement>& chain);

    /** Hides the window and has it deleted once the pending events are processed. */
    void release();

    /** Makes the stop picture visible. */
    void showStopPicture();
    /** Says in the pinned row where the counts come from ("Compteur réel : …"); empty hides it. */
    void showCountSource(const QString& text);

    /**
     * Enter in a field of this window confirms the field and then presses `button` (a
     * window whose default button starts a run with the fields' values). Without it, Enter
     * in a field only confirms the field.
     */
    void setEnterInFieldPresses(QPushButton* button) { enterInFieldPresses_ = button; }

    /**
     * Applies the set of the current language code; rows that fail are warned and kept. The
     * sets (which must outlive the window) are remembered and applied again each time the
     * window becomes active, so that a text changed since is put back; nothing else is reset.
     */
    void applyCaptions(std::initializer_list<const CaptionSet*> sets);

    void reject() override;
    /**
     * Enter in a field confirms the field (its value read and brought into range) and never
     * fires the default button, which in most windows is "Menu": typing a value and Enter
     * must not close the window and lose its measurements. Elsewhere Enter works as usual.
     */
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /** Shows "Reprendre" when the session holds a chain of this window's measurements. */
    void offerRestore();

    /**
     * Gives the keyboard focus back, as it goes, to the widget of this window that had it
     * when it was made: a run may move the focus (a button disabled while it counts passes
     * it on), and the window's handlers must not leave it elsewhere.
     */
    class FocusKeeper {
    public:
        explicit FocusKeeper(ExperimentWindow* window);
        ~FocusKeeper();
        FocusKeeper(const FocusKeeper&) = delete;
        FocusKeeper& operator=(const FocusKeeper&) = delete;

    private:
        ExperimentWindow* window_;
        QPointer<QWidget> widget_;
    };

    /**
     * Applies the remembered sets of the current language code, then writes the window's
     * texts in that language.
     */
    void reapplyCaptions();
    /** Writes every text of the window in the language `code` (nothing to do for French). */
    void translateTexts(const QString& code);

    QScrollArea* scrollArea_ = nullptr;
    QWidget* page_ = nullptr;
    QScrollArea* pinnedStrip_ = nullptr;  ///< scrolls the pinned row sideways when it must
    QWidget* pinned_ = nullptr;
    int stopExitStatus_ = 0;
    bool running_ = false;
    bool playingScript_ = false;
    bool released_ = false;
    bool modal_ = false;
    bool leaving_ = false;
    /** This visit's measurements go on a chain: it started one, or brought one back. */
    bool chained_ = false;
    QStringList captionProblems_;
    std::vector<const CaptionSet*> captionSets_;
    QHash<QAbstractButton*, std::function<void()>> actions_;
    QPushButton* enterInFieldPresses_ = nullptr;
    /** Pause steps counted when the script's last run ended; none before its first. */
    std::optional<long long> scriptResultsAt_;
};
