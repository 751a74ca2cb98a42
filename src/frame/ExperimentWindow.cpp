#include "frame/ExperimentWindow.h"

#include "frame/Accessibility.h"
#include "frame/DataExport.h"
#include "frame/EventPump.h"
#include "frame/FormKit.h"
#include "frame/Language.h"
#include "frame/MeasurementJournal.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "frame/WindowDecorations.h"
#include "session/SessionJournal.h"
#include "widgets/ChartPanel.h"
#include "widgets/ProgramZoom.h"
#include "widgets/StopPicture.h"
#include "widgets/WrappingRow.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>
#include <cstdlib>

namespace {

/** Clears a flag when the scope ends, also when a handler throws. */
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

QPushButton* makeMenuButton(QWidget* parent) {
    auto* button = new QPushButton(TAVREL_TRANSLATE("Tavrel", "Menu"), parent);
    button->setObjectName(QStringLiteral("Fin"));
    QFont font = button->font();
    font.setBold(true);
    font.setUnderline(true);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("color: red;"));
    return button;
}

/** Thrown at a pump point of a run whose window the user has left; never reported. */
struct RunAbandoned {};

/** The window whose handler or script runs innermost: the one a pause belongs to. */
ExperimentWindow* activeRun = nullptr;

/** Makes a window the active run for a scope, and gives the place back after. */
class ActiveRunScope {
public:
    explicit ActiveRunScope(ExperimentWindow* window) : previous_(activeRun) { activeRun = window; }
    ~ActiveRunScope() { activeRun = previous_; }
    ActiveRunScope(const ActiveRunScope&) = delete;
    ActiveRunScope& operator=(const ActiveRunScope&) = delete;

private:
    ExperimentWindow* previous_;
};

/**
 * The strip that holds the pinned row: as tall as the row, and scrolled sideways when the
 * window is narrower than the row (a large zoom on a small screen), so that the row never
 * makes the window wider than its screen.
 */
class PinnedStrip : public QScrollArea {
public:
    explicit PinnedStrip(QWidget* parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("pinnedStrip"));
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Tab goes to the row's controls, never to the strip itself, which shows nothing.
        setFocusPolicy(Qt::NoFocus);
        // A scroll bar that comes or goes changes the strip's height; whatever the strip
        // shows of the row, the ways out are part of it.
        connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
            updateGeometry();
            for (QWidget* exit : keptInView_)
                if (exit && widget() && widget()->isAncestorOf(exit))
                    ensureWidgetVisible(exit, 0, 0);
        });
    }

    /** Holds the row; the strip follows its height as its texts and fonts change. */
    void hold(QWidget* row) {
        setWidget(row);
        row->installEventFilter(this);
    }

    /** The row's lines follow the strip's width from now on. */
    void wrap(WrappingRow* row) {
        wrapping_ = row;
        if (isVisible()) wrapping_->fit(width());
    }

    /** Widgets of the row scrolled into view whenever the strip's width changes. */
    void keepInView(std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) keptInView_ << w;
    }

    QSize sizeHint() const override {
        const QWidget* row = widget();
        if (!row || row->isHidden()) return QSize(0, 0);
        // The row's own height at the width it is laid out at (a label may wrap there).
        const int width = std::max(viewport()->width(), row->minimumSizeHint().width());
        int height = std::max(row->sizeHint().height(), row->minimumSizeHint().height());
        if (row->hasHeightForWidth()) height = std::max(height, row->heightForWidth(width));
        const int bar =
            horizontalScrollBar()->maximum() > 0 ? horizontalScrollBar()->sizeHint().height() : 0;
        return {row->sizeHint().width(), height + bar};
    }
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            // New texts or a new size of text: the lines the row needs at this width.
            if (wrapping_ && isVisible()) wrapping_->fit(width());
            updateGeometry();
        }
        return QScrollArea::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent* event) override {
        // Only the width it is shown at counts: before, the strip has no width of its own.
        if (wrapping_ && isVisible()) wrapping_->fit(event->size().width());
        QScrollArea::resizeEvent(event);
    }

private:
    QPointer<WrappingRow> wrapping_;
    QList<QPointer<QWidget>> keptInView_;
};

}  // namespace

void showMaximizedOnScreen(QWidget* window) {
    if (const QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

ExperimentWindow::ExperimentWindow(int stopExitStatus, QWidget* parent)
    : QDialog(parent), stopExitStatus_(stopExitStatus) {
    // No close, minimise or maximise box: "Menu" and the stop picture are the ways out. The
    // flags say so to Qt; what the window manager is told is set when the window is shown.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("scrollArea"));
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the page follows the focus (QScrollArea keeps the
    // focused control in view), so the scroll area itself takes no focus.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    page_ = new QWidget;
    page_->setObjectName(QStringLiteral("page"));
    scrollArea_->setWidget(page_);
    pinnedStrip_ = new PinnedStrip(this);
    pinned_ = new QWidget;
    pinned_->setObjectName(QStringLiteral("pinnedRow"));
    static_cast<PinnedStrip*>(pinnedStrip_)->hold(pinned_);
    pinned_->hide();
    pinnedStrip_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pinnedStrip_);
    layout->addWidget(scrollArea_, 1);

    Fin = makeMenuButton(page_);
    //: The hint of the stop picture, in every window: a click on it ends the program at once.
    Image1 = new StopPicture(
        TAVREL_TRANSLATE("StopPicture", "Arret d'urgence et sortie du programme"), page_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    // On two lines, so that it stands under "Menu" no wider than it.
    Reprendre = new QPushButton(TAVREL_TRANSLATE("Tavrel", "Reprendre\nles mesures"), page_);
    Reprendre->setObjectName(QStringLiteral("Reprendre"));
    Reprendre->setAutoDefault(false);
    Reprendre->hide();
    CompteurReel = new QLabel(page_);
    CompteurReel->setObjectName(QStringLiteral("CompteurReel"));
    CompteurReel->hide();
    static_cast<PinnedStrip*>(pinnedStrip_)->keepInView({Fin, Image1});

    // Neither goes through the run guard: both must answer in the middle of a run.
    connect(Fin, &QPushButton::clicked, this, &ExperimentWindow::FinClick);
    connect(Image1, &QAbstractButton::clicked, this, &ExperimentWindow::Stop);
    connectAction(Reprendre, [this] { ReprendreClick(); });
}

ExperimentWindow::~ExperimentWindow() {
    // The style keeps each control's drawn bevel (buttons, spin boxes, the stop picture's
    // scaled icon) in the program-wide picture cache, under a key that names the control's
    // own palette or pixmap. Every new window's controls get new ones, so nothing of a
    // window that is gone is ever found again: its pictures would only fill the cache, a
    // megabyte per demonstration at a projector's zoom, until the cache's 10 MiB limit. They
    // go with their window; the menu and the next window draw theirs again on their next paint.
    QPixmapCache::clear();
}

void ExperimentWindow::openModal(ExperimentWindow* window) {
    QPointer<ExperimentWindow> guard(window);
    window->modal_ = true;
    window->setWindowModality(Qt::ApplicationModal);
    showMaximizedOnScreen(window);
    ErrorReporter::guarded(window, [window] { window->Init(); });
    if (guard) guard->offerRestore();
    if (guard && !guard->isReleased() && guard->isVisible()) guard->exec();
    delete guard.data();
}

void ExperimentWindow::openForDemo(ExperimentWindow* window) {
    showMaximizedOnScreen(window);
    ErrorReporter::guarded(window, [window] { window->Init(); });
}

void ExperimentWindow::endRunIfLeft() {
    if (activeRun && activeRun->leaving_) throw RunAbandoned{};
}

void ExperimentWindow::FinClick() {
    if (modal_ && (running_ || playingScript_)) leaving_ = true;
    done(QDialog::Accepted);
    // A window of the demonstration has no opener waiting to delete it. While one of its
    // handlers runs, the handler's frame is still on the stack: the script's release
    // deletes it later instead.
    if (!modal_ && !running_ && !playingScript_ && !released_) {
        released_ = true;
        deleteLater();
    }
}

void ExperimentWindow::Stop() {
    // At once, from any state: nothing is closed or saved first. Only the measurements taken
    // before and still on their way to the disk are waited for (milliseconds, in the
    // background): nothing measured is lost.
    if (SessionJournal* journal = MeasurementJournal::current()) journal->waitForWrites();
    std::_Exit(stopExitStatus_);
}

ExperimentWindow::FocusKeeper::FocusKeeper(ExperimentWindow* window) : window_(window) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused->window() == window) widget_ = focused;
}

ExperimentWindow::FocusKeeper::~FocusKeeper() {
    // Not when the user has left the window (a "Menu" during the run), nor to a control the
    // run has hidden or left disabled.
    if (!widget_ || !window_->isVisible() || window_->leaving_ || !widget_->isVisible() ||
        !widget_->isEnabled())
        return;
    if (QApplication::focusWidget() != widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool ExperimentWindow::runHandler(const std::function<void()>& handler) {
    if (running_) return false;
    FlagScope running(running_);
    ActiveRunScope active(this);
    if (playingScript_) {
        // Inside the script an error must stop the script itself: playScript reports it.
        handler();
        // What the run drew comes into view, whole where the screen holds it.
        showCharts();
        // The results of this run are on screen from here: the script's pauses after it
        // count as the time they are shown.
        scriptResultsAt_ = Pauses::tally().withoutTempo();
        return true;
    }
    return ErrorReporter::guarded(this, [&handler] {
        try {
            handler();
        } catch (const RunAbandoned&) {
            // The user left the window: nothing to report.
        }
    });
}

void ExperimentWindow::recordMeasurement(SessionMeasurement measurement) {
    if (sharedSettings().isDemo() || !MeasurementJournal::current()) return;
    if (!chained_) {
        // The window opened empty and measures anew: a new chain, the older one kept.
        SessionMeasurement opened;
        opened.kind = MeasurementJournal::kOpened;
        MeasurementJournal::record(objectName(), opened, this);
        chained_ = true;
        Reprendre->hide();
    }
    MeasurementJournal::record(objectName(), std::move(measurement), this);
}

void ExperimentWindow::restoreMeasurements(const QList<SessionMeasurement>&) {}

void ExperimentWindow::offerRestore() {
    chained_ = false;
    const bool offered = !sharedSettings().isDemo() && canRestoreMeasurements() &&
                         !MeasurementJournal::lastChain(objectName()).isEmpty();
    Reprendre->setVisible(offered);
}

void ExperimentWindow::ReprendreClick() {
    const QList<SessionMeasurement> chain = MeasurementJournal::lastChain(objectName());
    // The button goes: the focus goes to the window's first control in Tab order, never to
    // "Menu", where the next Space would close the window.
    Reprendre->hide();
    // The pinned row, lower without the button, laid out at once: what is brought back is
    // shown where it stood.
    if (pinned_->layout()) pinned_->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain())
        if (next != Fin && next != Reprendre && next->isVisibleTo(this) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    chained_ = true;
    restoreMeasurements(chain);
}

void ExperimentWindow::pumpRun() {
    EventPump::pump();
    if (leaving_) throw RunAbandoned{};
}

bool ExperimentWindow::press(QAbstractButton* button) {
    const auto action = actions_.constFind(button);
    if (action == actions_.constEnd()) {
        qWarning().noquote() << objectName() << "pressed a button that starts nothing:"
                             << (button ? button->objectName() : QStringLiteral("(none)"));
        return false;
    }
    return runHandler(*action);
}

void ExperimentWindow::playScript(const std::function<void()>& script) {
    if (!sharedSettings().isDemo()) return;
    bool played = false;
    bool abandoned = false;
    scriptResultsAt_.reset();
    {
        FlagScope playing(playingScript_);
        ActiveRunScope active(this);
        played = ErrorReporter::guarded(this, [&] {
            try {
                script();
                // The last run's results stay long enough for the class to read them, also
                // where the script pauses little or not at all after it.
                if (scriptResultsAt_ && isVisible())
                    Pauses::holdResults(Pauses::tally().withoutTempo() - *scriptResultsAt_);
            } catch (const RunAbandoned&) {
                // "Menu" in a window opened from the menu: the opener deletes it.
                abandoned = true;
            }
        });
    }
    if (played && !abandoned) release();
}

void ExperimentWindow::release() {
    released_ = true;
    hide();
    deleteLater();
}

void ExperimentWindow::showStopPicture() { Image1->show(); }

void ExperimentWindow::showCountSource(const QString& text) {
    CompteurReel->setText(text);
    CompteurReel->setAccessibleName(text);
    CompteurReel->setVisible(!text.isEmpty());
}

void ExperimentWindow::scrollToShow(QWidget* part) {
    if (!part || !page_->isAncestorOf(part)) return;
    // The page laid out as it is shown now, so that the part's place is where it stands.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scrollToShow(QRect(part->mapTo(page_, QPoint(0, 0)), part->size()));
}

void ExperimentWindow::showCharts() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Every chart of the page together where the screen holds them, else the largest.
    QRect all;
    QRect largest;
    for (ChartPanel* chart : page_->findChildren<ChartPanel*>()) {
        if (!chart->isVisibleTo(page_)) continue;
        const QRect place(chart->mapTo(page_, QPoint(0, 0)), chart->size());
        all |= place;
        if (place.width() * place.height() > largest.width() * largest.height()) largest = place;
    }
    if (all.isNull()) return;
    const QSize room = scrollArea_->viewport()->size();
    scrollToShow(all.width() <= room.width() && all.height() <= room.height() ? all : largest);
}

void ExperimentWindow::scrollToShow(const QRect& place) {
    const auto follow = [](QScrollBar* bar, int start, int length, int room) {
        int value = bar->value();
        if (start + length > value + room) value = start + length - room;
        if (start < value) value = start;
        bar->setValue(value);
    };
    follow(scrollArea_->verticalScrollBar(), place.y(), place.height(),
           scrollArea_->viewport()->height());
    follow(scrollArea_->horizontalScrollBar(), place.x(), place.width(),
           scrollArea_->viewport()->width());
}

void ExperimentWindow::pinRow(QLayout* row) {
    if (!row) return;
    delete pinned_->layout();
    // "Reprendre" sits under "Menu", taking none of the row's width (the rows are as wide as
    // a laptop's screen); at the row's end when the row has no "Menu".
    auto* box = qobject_cast<QBoxLayout*>(row);
    const int menu = box ? box->indexOf(Fin) : -1;
    if (menu >= 0) {
        const Qt::Alignment alignment = box->itemAt(menu)->alignment();
        const int stretch = box->stretch(menu);
        box->removeWidget(Fin);
        auto* stack = new QVBoxLayout;
        stack->setSpacing(4);
        stack->addWidget(Fin, 0, alignment & Qt::AlignHorizontal_Mask);
        stack->addWidget(Reprendre, 0, alignment & Qt::AlignHorizontal_Mask);
        box->insertLayout(menu, stack, stretch);
        box->setAlignment(stack, (alignment & Qt::AlignVertical_Mask)
                                     ? alignment & Qt::AlignVertical_Mask
                                     : Qt::AlignVCenter);
    } else {
        row->addWidget(Reprendre);
    }
    row->addWidget(CompteurReel);
    const QMargins page =
        page_->layout() ? page_->layout()->contentsMargins() : QMargins(9, 9, 9, 9);
    row->setContentsMargins(page.left() + 9, 6, page.right() + 9, 6);
    // Setting the layout moves the row's widgets from the page onto the strip. A row wider
    // than the window (a projector's zoom on a laptop) goes on to a second line there, so
    // that every control of it stays in view.
    if (box && box->direction() == QBoxLayout::LeftToRight)
        static_cast<PinnedStrip*>(pinnedStrip_)->wrap(new WrappingRow(box, pinned_));
    else
        pinned_->setLayout(row);
    pinned_->setPalette(page_->palette());
    pinned_->setAutoFillBackground(true);
    pinnedStrip_->setPalette(page_->palette());
    pinned_->show();
    pinnedStrip_->show();
}

void ExperimentWindow::applyCaptions(std::initializer_list<const CaptionSet*> sets) {
    captionSets_.assign(sets.begin(), sets.end());
    reapplyCaptions();
}

void ExperimentWindow::reapplyCaptions() {
    // The language is read again each time, as the menu holds it.
    const QString code = sharedSettings().languageCode();
    captionProblems_.clear();
    const CaptionSet* chosen = nullptr;
    const CaptionSet* french = nullptr;
    for (const CaptionSet* set : captionSets_) {
        const QString setCode = QString::fromUtf8(set->languageCode);
        if (setCode == code && !chosen) chosen = set;
        if (setCode == Language::kFrench) french = set;
    }
    // A language with a translation and no set of its own reads the French set's texts in
    // translation; a code that is neither leaves the texts as they are.
    const bool translated = Language::hasTranslation(code);
    if (!chosen && translated) chosen = french;
    if (chosen) captionProblems_ = applyCaptionSet(this, *chosen);
    for (const QString& problem : captionProblems_)
        qWarning().noquote() << objectName() << "caption row not applied:" << problem;
    translateTexts(code);
}

void ExperimentWindow::translateTexts(const QString& code) {
    // Numbers follow the language too: the spin fields and the charts' tick labels take the
    // window's locale.
    const QLocale numbers = Language::numberLocale(code);
    if (locale() != numbers) setLocale(numbers);
    // Labels and captions also name fields for screen readers: the names follow the texts.
    if (Language::translateTexts(this, code)) Accessibility::refreshNames(this);
}

void ExperimentWindow::reject() {
    // Escape does not close an experiment window.
}

namespace {

/** The field that holds the focus widget (a spin field's own line edit counts as the field). */
QWidget* fieldOf(QWidget* focus) {
    for (QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(w)) return w;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w))
            return w;
    }
    return nullptr;
}

}  // namespace

void ExperimentWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* field = enter ? fieldOf(focusWidget()) : nullptr;
    if (!field) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // A spin field has read its text already when the key reached the window; reading it
    // again costs nothing and covers a field that let the key through unread.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->interpretText();
    if (enterInFieldPresses_ && enterInFieldPresses_->isVisible() &&
        enterInFieldPresses_->isEnabled())
        enterInFieldPresses_->click();
}

void ExperimentWindow::closeEvent(QCloseEvent* event) {
    // The window system's close (Alt+F4) is not a way out either.
    event->ignore();
}

bool ExperimentWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Back to the front after a dialog or another window: the texts the window's logic or
    // the student changed in captioned controls are put back; results stay as they are.
    if (event->type() == QEvent::WindowActivate) reapplyCaptions();
    return handled;
}

void ExperimentWindow::showEvent(QShowEvent* event) {
    // A window without a caption set speaks the language too, from its first frame on.
    translateTexts(sharedSettings().languageCode());
    // Before the window is mapped, so that the window manager frames it this way at once.
    WindowDecorations::removeTitleBarActions(this);
    // Tab goes from one thing to do to the next, past the read-only results.
    FormKit::keepReadOnlyOutOfTabChain(this);
    // Every chart of the window can be saved as a picture or as data from a right click.
    DataExport::installChartMenus(this);
    // Its text and controls take the program's size, and Ctrl++ / Ctrl+− / Ctrl+0 change it.
    ProgramZoom::manage(this);
    QDialog::showEvent(event);
}

void ExperimentWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // A minimised modal window would leave a menu that answers nothing: whatever minimised
    // it (a window manager that ignores the request, a program), it comes back maximised.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && (windowState() & Qt::WindowMinimized)) showMaximizedOnScreen(this);
        });
    }
}
