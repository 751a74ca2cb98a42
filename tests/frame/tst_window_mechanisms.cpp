// The mechanisms every experiment window shares: caption sets, the run guard, the error
// reporter, the demonstration script and its release, the pauses and the event pump.

#include "TestSupport.h"
#include "frame/Accessibility.h"
#include "frame/CaptionSet.h"
#include "frame/ErrorReporter.h"
#include "frame/EventPump.h"
#include "frame/ExperimentWindow.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "sim/FloatError.h"
#include "widgets/ChartPanel.h"
#include "widgets/RadioGroup.h"
#include "widgets/StopPicture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace {

/** A small window with one control of each kind a caption set writes. */
class SampleWindow : public ExperimentWindow {
public:
    // Hands the exit status to the base class, which the stop-picture test reads back as 3. The
    // object names set below are the keys that caption rows use to find a control, so renaming one
    // breaks the rows of several tests.
    explicit SampleWindow(int stopExitStatus = 0) : ExperimentWindow(stopExitStatus) {
        auto* layout = new QVBoxLayout(page());
        label = new QLabel(QStringLiteral("Moyenne"), page());
        label->setObjectName(QStringLiteral("Moyenne_"));
        field = new QLineEdit(page());
        field->setObjectName(QStringLiteral("Edit2M"));
        // Links the field's accessible name to the label. When a caption row rewrites the label,
        // the field's name must follow, although no row addresses it.
        Accessibility::nameByLabel(label, field);
        memo = new QPlainTextEdit(QStringLiteral("a\nb\nc"), page());
        memo->setObjectName(QStringLiteral("Memo1"));
        memo->setAccessibleName(QStringLiteral("Notes"));
        // Two items, so that item 1 can be rewritten and item 3 lies beyond the group.
        group = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("x"),
                               {QStringLiteral("1"), QStringLiteral("2")}, 2, 1, page());
        chart = new ChartPanel(page());
        chart->setObjectName(QStringLiteral("Chart1"));
        chart->setTitleLines({QStringLiteral("t1"), QStringLiteral("t2")});
        chart->addSeries(QStringLiteral("Series1"), SeriesStyle{});
        start = new QPushButton(QStringLiteral("Start"), page());
        start->setObjectName(QStringLiteral("Start"));
        question = new QLineEdit(page());
        question->setObjectName(QStringLiteral("Edit6"));
        // This field has no label, so it needs a name of its own: the accessibility test starts
        // from a window without any problem.
        question->setAccessibleName(QStringLiteral("Question"));
        // The casts give the braced list one common element type. With the differing pointer
        // types, the loop's list could not be deduced.
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(field),
                           static_cast<QWidget*>(memo), static_cast<QWidget*>(group),
                           static_cast<QWidget*>(chart), static_cast<QWidget*>(start),
                           static_cast<QWidget*>(question), static_cast<QWidget*>(Fin),
                           static_cast<QWidget*>(Image1)})
            layout->addWidget(w);
        // Connected this way, the button can also be started by press(). Fin is not, and press()
        // refuses it.
        connectAction(start, [this] { StartClick(); });
    }

    /** The window's own set: the question field and the label's caption. */
    static const CaptionSet& FR() {
        // Static storage keeps the address handed to applyCaptions valid after Init has returned,
        // when an activation writes the rows again.
        static const CaptionSet set{"FR",
                                    {
                                        {"Moyenne_", CaptionProperty::Caption, 0, "Moyenne"},
                                        {"Edit6", CaptionProperty::Text, 0, "Gauss ou Poisson ?"},
                                    }};
        return set;
    }

    // The order matters to the tests of a failing Init: the captions are written first, then
    // initFailure may throw, and in that case neither the stop picture nor the script is reached.
    void Init() override {
        ++inits;
        applyCaptions({&FR()});
        if (initFailure) initFailure();
        showStopPicture();
        // Calls the member through this, so the script in force is the one assigned by the time
        // Init runs, not the one the window was built with.
        playScript([this] { script(); });
    }

    // Counts before calling the body. The body therefore sees the number of its own run (1 in the
    // first), and a run that throws is still counted.
    void StartClick() {
        ++runs;
        if (body) body();
    }

    using ExperimentWindow::page;
    using ExperimentWindow::press;

    /** One step of a run: the interface gets control back. */
    void step() { pumpRun(); }

    // Starts a run the way a demonstration script does, through the run guard. Within another run
    // it is refused and returns false. When the run fails in a playing script, control does not
    // come back to the caller.
    bool startFromScript() {
        return runHandler([this] { StartClick(); });
    }

    // What a run does. Empty means that a run is only counted, which is how a test goes back to a
    // harmless run after a failing one.
    std::function<void()> body;
    // When set, it is called in the middle of Init and is expected to throw.
    std::function<void()> initFailure;
    // A function doing nothing rather than an empty one, because Init calls it without a test and
    // calling an empty std::function throws.
    std::function<void()> script = [] {};
    int inits = 0;
    int runs = 0;
    // These controls are created as children of page(), so Qt's parent links delete them and no
    // test may do so.
    QLabel* label;
    QLineEdit* field;
    QPlainTextEdit* memo;
    RadioGroup* group;
    ChartPanel* chart;
    QPushButton* start;
    QLineEdit* question;
};

/** Pause steps of one millisecond, for the tests where a pause must really last. */
class RealPauses {
public:
    // With this step TempoX(200) lasts about 200 ms. The destructor goes back to zero, the value
    // init() sets, and not to the value found before, so these objects should not be nested.
    RealPauses() { Pauses::setStepDuration(std::chrono::milliseconds(1)); }
    ~RealPauses() { Pauses::setStepDuration(std::chrono::nanoseconds(0)); }
};

/** Clicks the stop picture (exit status 3) in the middle of a 30 s pause of a run. */
const TestSupport::ChildScenario stopDuringAPause("stop during a pause", [] {
    // This runs in a child process without the test class's init(), so it installs its own
    // settings and error collector. Both are declared before the window and therefore outlive it.
    StandaloneSettings settings;
    installSharedSettings(&settings);
    TestSupport::ErrorCollector errors;
    RealPauses pauses;
    SampleWindow window(3);
    window.show();
    window.Init();
    // 30,000 steps of 1 ms. Only a click seen during the pause can end the child long before that.
    window.body = [] { TempoX(30'000); };
    // At the pause's first pass of events.
    QTimer::singleShot(0, &window, [&window] { window.Image1->click(); });
    // Does not return until the handler ends. The timer above is already queued, so its click is
    // delivered from inside the pause.
    window.press(window.start);
});

}  // namespace

// Every test runs between init() and cleanup(), with new settings, an empty error list and pauses
// of zero length. A test that needs demonstration mode or real pauses sets them itself and need
// not restore the mode.
class WindowMechanismsTest : public QObject {
    Q_OBJECT

private:
    // Installed by address, so it has to live as long as the tests use it. init() resets it by
    // assignment, which keeps that address.
    StandaloneSettings settings_;
    // Created anew for each test, since the tests compare the whole list of reported texts and not
    // just its last entry.
    std::unique_ptr<TestSupport::ErrorCollector> errors_;

private slots:
    void init() {
        settings_ = StandaloneSettings{};
        installSharedSettings(&settings_);
        errors_ = std::make_unique<TestSupport::ErrorCollector>();
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
    }
    void cleanup() {
        errors_.reset();
        installSharedSettings(nullptr);
    }

    // One set holds a row for each kind of property, and each result is then read back from the
    // control concerned.
    void captionRowsWriteEveryKindOfProperty() {
        SampleWindow window;
        const CaptionSet set{"FR",
                             {
                                 {"window", CaptionProperty::Caption, 0, "Activité"},
                                 {"Moyenne_", CaptionProperty::Caption, 0, "Moyenne X"},
                                 {"Moyenne_", CaptionProperty::Hint, 0, "moyenne des comptages"},
                                 {"Edit2M", CaptionProperty::Text, 0, "12"},
                                 {"Image1", CaptionProperty::Hint, 0, "Arrêt"},
                                 {"Chart1", CaptionProperty::TitleLine, 2, " deux"},
                                 {"Memo1", CaptionProperty::MemoLine, 2, "B "},
                                 {"RadioGroup2", CaptionProperty::Item, 1, "oui"},
                                 {"RadioGroup2", CaptionProperty::Caption, 0, "Tracé"},
                                 {"Series1", CaptionProperty::SeriesTitle, 0, "Mesures"},
                             }};
        // The returned list holds an entry for each row that could not be applied. Empty means
        // that all ten rows found their control and property.
        QCOMPARE(applyCaptionSet(&window, set), QStringList{});
        QCOMPARE(window.windowTitle(), QStringLiteral("Activité"));
        QCOMPARE(window.label->text(), QStringLiteral("Moyenne X"));
        // Follows from the row for the label: the field's own row changes only its text.
        QCOMPARE(window.field->accessibleName(), QStringLiteral("Moyenne X"));
        // A hint does not rename a label: it is still announced by its text.
        QCOMPARE(window.label->toolTip(), QStringLiteral("moyenne des comptages"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window.label)->text(QAccessible::Name),
                 QStringLiteral("Moyenne X"));
        QCOMPARE(window.field->text(), QStringLiteral("12"));
        QCOMPARE(window.Image1->toolTip(), QStringLiteral("Arrêt"));
        // A picture has no text to be announced by, so here the hint also becomes the accessible
        // name, unlike for the label above.
        QCOMPARE(window.Image1->accessibleName(), QStringLiteral("Arrêt"));
        // Title lines count from 1: index 2 replaces the second one, leaves "t1" alone and keeps
        // the leading space.
        QCOMPARE(window.chart->titleLines(),
                 (QStringList{QStringLiteral("t1"), QStringLiteral(" deux")}));
        QCOMPARE(window.memo->document()->blockCount(), 3);
        QCOMPARE(window.memo->document()->findBlockByNumber(1).text(), QStringLiteral("B "));
        // Item 1 of the row is itemText(0): sets count from 1, the group from 0.
        QCOMPARE(window.group->itemText(0), QStringLiteral("oui"));
        QCOMPARE(window.group->title(), QStringLiteral("Tracé"));
        QCOMPARE(window.group->accessibleName(), QStringLiteral("Tracé"));
        // The row names the series, not the chart, so the lookup has to reach names inside a chart
        // as well as the controls themselves.
        QCOMPARE(window.chart->series(QStringLiteral("Series1"))->title(),
                 QStringLiteral("Mesures"));
    }

    // Three kinds of failure: a name that matches nothing, an index just past what the control
    // has, and a property that this kind of control does not offer.
    void captionRowsThatCannotApplyAreReported_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("index");
        QTest::addRow("missing control") << "NoSuchLabel" << int(CaptionProperty::Caption) << 0;
        QTest::addRow("memo line beyond the memo")
            << "Memo1" << int(CaptionProperty::MemoLine) << 4;
        QTest::addRow("item beyond the group") << "RadioGroup2" << int(CaptionProperty::Item) << 3;
        QTest::addRow("title line beyond the title")
            << "Chart1" << int(CaptionProperty::TitleLine) << 3;
        QTest::addRow("text of a label") << "Moyenne_" << int(CaptionProperty::Text) << 0;
        QTest::addRow("memo line of a label") << "Moyenne_" << int(CaptionProperty::MemoLine) << 1;
        QTest::addRow("series title of a label")
            << "Moyenne_" << int(CaptionProperty::SeriesTitle) << 0;
        QTest::addRow("caption of a series") << "Series1" << int(CaptionProperty::Caption) << 0;
        QTest::addRow("title line of a memo") << "Memo1" << int(CaptionProperty::TitleLine) << 1;
        QTest::addRow("item of a chart") << "Chart1" << int(CaptionProperty::Item) << 1;
    }
    void captionRowsThatCannotApplyAreReported() {
        QFETCH(QString, control);
        QFETCH(int, property);
        QFETCH(int, index);
        SampleWindow window;
        // A named copy keeps the bytes behind constData() alive until the set has been applied. On
        // a temporary the pointer would dangle.
        const QByteArray name = control.toUtf8();
        const CaptionSet set{"FR", {{name.constData(), CaptionProperty(property), index, "x"}}};
        // One bad row gives exactly one entry, and the call returns normally instead of throwing.
        QCOMPARE(applyCaptionSet(&window, set).size(), 1);
        QCOMPARE(window.memo->document()->blockCount(), 3);  // a set never adds lines
    }

    // The comparison is case-sensitive. With "fr" no set matches and the label keeps the text of
    // its construction; with "FR" the row is written.
    void languageCodeSelectsTheSetExactly() {
        SampleWindow window;
        const CaptionSet french{"FR", {{"Moyenne_", CaptionProperty::Caption, 0, "Moyenne FR"}}};
        applyLanguage(&window, QStringLiteral("fr"), {&french});
        QCOMPARE(window.label->text(), QStringLiteral("Moyenne"));
        applyLanguage(&window, QStringLiteral("FR"), {&french});
        QCOMPARE(window.label->text(), QStringLiteral("Moyenne FR"));
    }

    void captionSetComesBackAtEveryActivation_data() {
        QTest::addColumn<bool>("throughADialog");
        QTest::addRow("activation event") << false;
        QTest::addRow("dialog over the window closed") << true;
    }
    void captionSetComesBackAtEveryActivation() {
        // The question field and a caption changed since the opening are put back; a result
        // field, which no row names, keeps what the run wrote.
        QFETCH(bool, throughADialog);
        SampleWindow window;
        window.show();
        window.Init();
        // The window must be active first, otherwise there is no activation to lose and regain.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.question->setText(QStringLiteral("Poisson"));
        window.label->setText(QStringLiteral("changed"));
        window.field->setText(QStringLiteral("12,5"));
        if (throughADialog) {
            QDialog dialog(&window);
            bool deactivated = false;
            // Once the dialog has become the active window (the window then lost it).
            QTimer whenActive;
            // A timer of zero length polls at each pass of the dialog's event loop. Accepting
            // before the dialog is active could close it without the window having lost its
            // activation, and the test would prove nothing.
            QObject::connect(&whenActive, &QTimer::timeout, &dialog, [&] {
                if (!dialog.isActiveWindow()) return;
                deactivated = !window.isActiveWindow();
                dialog.accept();
            });
            whenActive.start(0);
            dialog.exec();
            QVERIFY(deactivated);
            // Without a window manager nothing gives the window the focus back: do as one.
            window.activateWindow();
        } else {
            // Delivered synchronously and without any change of focus, so this case tests the
            // reaction to the event alone.
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&window, &activate);
        }
        // Waits, because in the dialog case the activation arrives through the event loop. The
        // label can be compared at once afterwards, since the same set rewrites both.
        QTRY_COMPARE(window.question->text(), QStringLiteral("Gauss ou Poisson ?"));
        QCOMPARE(window.label->text(), QStringLiteral("Moyenne"));
        QCOMPARE(window.field->text(), QStringLiteral("12,5"));
        // The captions are written again without running Init a second time, which would also
        // replay the script.
        QCOMPARE(window.inits, 1);
    }

    void unnamedOrUnreachableControlsAreFound() {
        SampleWindow window;
        // The starting point must be clean, so that the two problems counted below come only from
        // the two changes made here.
        QCOMPARE(Accessibility::problems(&window), QStringList{});
        auto* anonymous = new QLineEdit(window.page());  // no label, no name
        anonymous->setObjectName(QStringLiteral("anonymous"));
        // Takes the button out of the keyboard's reach. It still has a name, so it is reported for
        // its focus policy only.
        window.start->setFocusPolicy(Qt::NoFocus);
        const QStringList problems = Accessibility::problems(&window);
        QCOMPARE(problems.size(), 2);
        QVERIFY(problems.filter(QStringLiteral("anonymous")).size() == 1);
        QVERIFY(problems.filter(QStringLiteral("Start")).size() == 1);
    }

    void errorsAreReportedAndTheStateReachedStays() {
        SampleWindow window;
        // Writes first and throws afterwards, to show that nothing is rolled back when a run
        // fails.
        window.body = [&window] {
            window.field->setText(QStringLiteral("written before the failure"));
            throw tavrel::FloatError(tavrel::FloatError::Kind::DivisionByZero);
        };
        window.start->click();
        QCOMPARE(errors_->texts, QStringList{QStringLiteral("Division flottante par zéro")});
        QCOMPARE(window.field->text(), QStringLiteral("written before the failure"));
        // The guard must be released on the way out of a throwing run, or each later start would
        // be refused as nested.
        QVERIFY(!window.isRunning());
        window.body = {};
        window.start->click();  // the window goes on working
        // Two, because the failed run was counted before its body threw.
        QCOMPARE(window.runs, 2);
    }

    void aStartDuringARunIsRefused() {
        SampleWindow window;
        int nested = 0;
        window.body = [&] {
            // Only the first run tries to start others. Should a nested start get through, it
            // would be counted without nesting further.
            if (window.runs == 1) {
                window.start->click();  // as a user would from a pump inside the run
                nested += window.startFromScript() ? 1 : 0;
            }
        };
        window.start->click();
        QCOMPARE(window.runs, 1);
        QCOMPARE(nested, 0);
        // The refusal lasts only as long as the run: the next click outside it counts as run 2.
        window.start->click();
        QCOMPARE(window.runs, 2);
    }

    void scriptRunsOnlyInDemoModeAndReleasesTheWindow() {
        QPointer<SampleWindow> normal = new SampleWindow;
        normal->script = [&] { normal->startFromScript(); };
        ExperimentWindow::openForDemo(normal);
        // Outside demonstration mode Init hands over the script but it is not played, so the
        // window is not released either and the test has to delete it.
        QCOMPARE(normal->runs, 0);
        QVERIFY(!normal->isReleased());
        delete normal.data();

        settings_.setRunMode(QStringLiteral("demo"));
        QPointer<SampleWindow> demo = new SampleWindow;
        bool clickRefused = false;
        // The same window refuses the button's click while its script plays, yet accepts the start
        // made by the script itself. That leaves one run in all.
        demo->script = [&] {
            demo->start->click();  // a user's click while the script plays
            clickRefused = demo->runs == 0;
            demo->startFromScript();
        };
        ExperimentWindow::openForDemo(demo);
        QVERIFY(clickRefused);
        QCOMPARE(demo->runs, 1);
        QVERIFY(demo->isReleased());
        // Release hides the window at once but only schedules its deletion, so the object can
        // still be queried here.
        QVERIFY(!demo->isVisible());
        QTRY_VERIFY(demo.isNull());  // deleted once the pending events are processed
    }

    void aFailingScriptStopsAndLeavesTheWindowOpen() {
        settings_.setRunMode(QStringLiteral("demo"));
        // On the stack, which works because a failed script leaves the window unreleased: nothing
        // schedules its deletion.
        SampleWindow window;
        int afterFailure = 0;
        window.body = [] { throw tavrel::FloatError(tavrel::FloatError::Kind::InvalidOperation); };
        window.script = [&] {
            window.startFromScript();
            ++afterFailure;
        };
        ExperimentWindow::openForDemo(&window);
        // The script is abandoned at the failing call, so the line after startFromScript is not
        // reached.
        QCOMPARE(afterFailure, 0);
        QCOMPARE(errors_->texts, QStringList{QStringLiteral("Opération flottante incorrecte")});
        QVERIFY(!window.isReleased());
        QVERIFY(window.isVisible());
        QVERIFY(!window.isRunning());
    }

    void pressRunsAConnectedHandlerAndRefusesOtherButtons() {
        SampleWindow window;
        // True means that the handler ran to its end. A refused button and a failed run both give
        // false.
        QVERIFY(window.press(window.start));
        QCOMPARE(window.runs, 1);
        // Has to be announced before the call. QTest fails the test if the expected warning does
        // not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("starts nothing.*Fin"));
        QVERIFY(!window.press(window.Fin));
        QVERIFY(window.isVisible() || !window.isReleased());
        // An error is reported as for a click, and the window goes on.
        window.body = [] { throw tavrel::FloatError(tavrel::FloatError::Kind::DivisionByZero); };
        // No script is playing, so the error makes press() return false and the caller goes on.
        // Within a script the same error ends the script instead.
        QVERIFY(!window.press(window.start));
        QCOMPARE(errors_->texts, QStringList{QStringLiteral("Division flottante par zéro")});
    }

    void pressInTheScriptStopsTheScriptOnAnError() {
        settings_.setRunMode(QStringLiteral("demo"));
        SampleWindow window;
        int pressesDone = 0;
        window.body = [&window] {
            // The first press completes and pressesDone becomes 1. The second throws in run 2,
            // which ends the script before the increment, so there is no third press: two runs,
            // one press done.
            if (window.runs == 2)
                throw tavrel::FloatError(tavrel::FloatError::Kind::IntegerOverflow);
        };
        window.script = [&] {
            for (int i = 0; i < 3; ++i) {
                window.press(window.start);
                ++pressesDone;
            }
        };
        ExperimentWindow::openForDemo(&window);
        QCOMPARE(window.runs, 2);
        QCOMPARE(pressesDone, 1);
        QCOMPARE(errors_->texts, QStringList{QStringLiteral("Débordement d'entier")});
        QVERIFY(!window.isReleased());
    }

    void aFailingInitIsReportedAndTheWindowStaysUsable_data() {
        QTest::addColumn<bool>("modal");
        QTest::addRow("opened from the menu") << true;
        QTest::addRow("opened by the demonstration") << false;
    }
    // The same failure through both ways of opening. They differ in who deletes the window:
    // openModal has done so by the time it returns, while the demonstration's window goes later,
    // through the event loop.
    void aFailingInitIsReportedAndTheWindowStaysUsable() {
        QFETCH(bool, modal);
        if (!modal) settings_.setRunMode(QStringLiteral("demo"));
        QPointer<SampleWindow> window = new SampleWindow;
        window->initFailure = [] {
            throw tavrel::FloatError(tavrel::FloatError::Kind::InvalidOperation);
        };
        if (modal) {
            // The window stays open with the state reached; "Menu" still closes it.
            bool openAfterFailure = false;
            // Queued beforehand because openModal blocks until the window closes. The timer fires
            // inside its event loop, after Init has failed.
            QTimer::singleShot(0, window, [&openAfterFailure, window] {
                openAfterFailure = window->isVisible();
                window->Fin->click();
            });
            ExperimentWindow::openModal(window);
            QVERIFY(openAfterFailure);
            QVERIFY(window.isNull());
        } else {
            ExperimentWindow::openForDemo(window);
            QVERIFY(window->isVisible() && !window->isReleased());
            QCOMPARE(window->runs, 0);  // the script was not reached
            // Init failed before the script could release the window, so "Menu" has to do it.
            window->Fin->click();
            QTRY_VERIFY(window.isNull());
        }
        QCOMPARE(errors_->texts, QStringList{QStringLiteral("Opération flottante incorrecte")});
    }

    void menuReleasesAWindowItsFailedScriptLeftOpen() {
        settings_.setRunMode(QStringLiteral("demo"));
        QPointer<SampleWindow> window = new SampleWindow;
        window->script = [] { throw tavrel::FloatError(tavrel::FloatError::Kind::RangeCheck); };
        ExperimentWindow::openForDemo(window);
        QVERIFY(window->isVisible() && !window->isReleased());
        window->Fin->click();
        // Still alive although hidden: the deletion is only posted, and the next line waits for
        // it.
        QVERIFY(!window.isNull() && !window->isVisible());
        QTRY_VERIFY(window.isNull());
    }

    void picturesCachedForAWindowGoWithIt_data() {
        QTest::addColumn<bool>("releasedByItsScript");
        QTest::addRow("deleted by its opener") << false;
        QTest::addRow("released by its demonstration script") << true;
    }
    void picturesCachedForAWindowGoWithIt() {
        // The style caches a control's drawn bevel under a key naming the control's palette,
        // which no later window's controls share: such an entry, left behind, is never found
        // again and only fills the program-wide cache, demonstration after demonstration.
        QFETCH(bool, releasedByItsScript);
        if (releasedByItsScript) settings_.setRunMode(QStringLiteral("demo"));
        QPointer<SampleWindow> window = new SampleWindow;
        window->show();
        window->grab();
        // Built from the palette's cacheKey, as the style's own keys are, so that the entry can be
        // traced to this window's control.
        const QString key = QStringLiteral("bevel-%1").arg(window->Fin->palette().cacheKey());
        QVERIFY(QPixmapCache::insert(key, QPixmap(16, 16)));
        QPixmap found;
        // Shows that the entry is in the cache, so that its absence at the end is due to the
        // window's deletion.
        QVERIFY(QPixmapCache::find(key, &found));

        if (releasedByItsScript) {
            ExperimentWindow::openForDemo(window);
            QVERIFY(window->isReleased());
            // Carries out the posted deletion now. Qt does not do this in an ordinary pass of
            // events at the level where the deletion was requested.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(window.isNull());
        } else {
            delete window.data();
        }
        QVERIFY(!QPixmapCache::find(key, &found));
    }

    void stopPictureAnswersInTheMiddleOfAPause() {
        // 99 would mean that the pause ran to its end before the click was seen.
        QCOMPARE(TestSupport::exitStatusInChild("stop during a pause"), 3);
    }

    void menuDuringAPauseOfAModalWindowEndsTheHandler() {
        RealPauses pauses;
        QPointer<SampleWindow> window = new SampleWindow;
        bool pauseReturned = false;
        // Captures the QPointer by value and the flag by reference, so the handler works on the
        // window while the test reads the flag after the window has gone.
        window->body = [window, &pauseReturned] {
            // "Menu" at the pause's first pass of events.
            QTimer::singleShot(0, window, [window] { window->Fin->click(); });
            TempoX(30'000);
            pauseReturned = true;
        };
        // Runs the handler from inside the modal loop, so that "Menu" has to end both the handler
        // and the loop beneath it.
        QTimer::singleShot(0, window, [window] { window->start->click(); });
        ExperimentWindow::openModal(window);
        // Control leaves TempoX without coming back to the body. The error list checked below
        // stays empty: this way of ending a run is not reported as an error.
        QVERIFY(!pauseReturned);
        QVERIFY(window.isNull());
        QCOMPARE(errors_->texts, QStringList{});
    }

    void menuDuringAPauseOfTheDemonstrationHidesTheWindowAndTheScriptGoesOn() {
        RealPauses pauses;
        settings_.setRunMode(QStringLiteral("demo"));
        QPointer<SampleWindow> window = new SampleWindow;
        bool hiddenDuringThePause = false;
        window->script = [&] {
            QTimer::singleShot(0, window, [window] { window->Fin->click(); });
            // 200 steps of 1 ms, which leaves time for the queued click. Unlike in a modal window,
            // the pause returns and the script continues.
            TempoX(200);
            hiddenDuringThePause = !window->isVisible();
            // A hidden window must still accept the script's presses, or the rest of the
            // demonstration would be lost.
            window->press(window->start);
        };
        ExperimentWindow::openForDemo(window);
        QVERIFY(hiddenDuringThePause);
        QCOMPARE(window->runs, 1);
        QVERIFY(window->isReleased());
        QTRY_VERIFY(window.isNull());
    }

    void aStartClickedDuringAPauseIsRefused_data() {
        QTest::addColumn<bool>("inTheScript");
        QTest::addRow("pause of a run") << false;
        QTest::addRow("pause of the script") << true;
    }
    void aStartClickedDuringAPauseIsRefused() {
        QFETCH(bool, inTheScript);
        RealPauses pauses;
        if (inTheScript) settings_.setRunMode(QStringLiteral("demo"));
        SampleWindow window;
        window.show();
        bool pausing = false;
        bool clickedDuringThePause = false;
        const auto pause = [&] {
            QTimer::singleShot(0, &window, [&] {
                // Records whether the click really fell within the pause. Without this, a click
                // delivered after it would let the test pass for the wrong reason.
                clickedDuringThePause = pausing;
                window.start->click();
            });
            pausing = true;
            TempoX(300);
            pausing = false;
        };
        if (inTheScript) {
            window.script = pause;
            // Plays the script synchronously, pause included, so the refused click has already
            // happened when the run count is read.
            window.Init();
            QCOMPARE(window.runs, 0);
        } else {
            window.body = [&] {
                // Pauses in the first run only. A click that wrongly got through would be counted
                // as run 2 without starting another pause.
                if (window.runs == 1) pause();
            };
            window.start->click();
            QCOMPARE(window.runs, 1);
        }
        QVERIFY(clickedDuringThePause);
    }

    void menuButtonClosesAModalWindow() {
        QPointer<SampleWindow> window = new SampleWindow;
        QTimer::singleShot(0, window, [window] { window->Fin->click(); });
        ExperimentWindow::openModal(window);
        QVERIFY(window.isNull());
    }

    void menuButtonDuringARunEndsItAtItsNextPumpPoint() {
        QPointer<SampleWindow> window = new SampleWindow;
        // -1 marks a loop that was not reached. The loop sets it to 0, and the first step() must
        // leave the body before any increment, so 0 is the only passing value; 1000 would mean
        // that the run went on.
        int stepsAfterMenu = -1;
        window->body = [&] {
            window->Fin->click();  // as clicked during a pump of the run
            // The window disappears at the click, even though its run is still on the stack until
            // the next pump.
            QVERIFY(!window->isVisible());
            for (stepsAfterMenu = 0; stepsAfterMenu < 1000; ++stepsAfterMenu) window->step();
        };
        QTimer::singleShot(0, window, [window] { window->start->click(); });
        ExperimentWindow::openModal(window);
        QCOMPARE(stepsAfterMenu, 0);
        QVERIFY(window.isNull());
        QCOMPARE(errors_->texts, QStringList{});
    }

    void menuButtonInTheDemonstrationHidesTheWindowAndTheScriptGoesOn() {
        settings_.setRunMode(QStringLiteral("demo"));
        QPointer<SampleWindow> window = new SampleWindow;
        int steps = 0;
        window->body = [&] {
            window->Fin->click();
            // In a demonstration step() does not end the run after "Menu", so all ten steps are
            // done and the script reaches its end.
            for (; steps < 10; ++steps) window->step();
        };
        window->script = [&] { window->startFromScript(); };
        ExperimentWindow::openForDemo(window);
        QCOMPARE(steps, 10);
        QVERIFY(window->isReleased());
        QTRY_VERIFY(window.isNull());
    }

    // A window minimised all the same (a window manager that ignores the hint) comes back
    // maximised: a minimised modal window would leave a menu that answers nothing.
    void aMinimisedWindowComesBackMaximised() {
        SampleWindow window;
        window.show();
        window.setWindowState(Qt::WindowMinimized);
        // Waits, since the window may be put back through a later event rather than inside
        // setWindowState.
        QTRY_VERIFY(!(window.windowState() & Qt::WindowMinimized));
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QVERIFY(window.isVisible());
    }

    void escapeDoesNotCloseTheWindow() {
        SampleWindow window;
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        // Asks for the closing directly as well, so that both Escape and an ordinary close request
        // are shown to be refused.
        window.close();
        QVERIFY(window.isVisible());
    }

    void pausesFollowTempoAndTempoXDoesNot() {
        // Collects the length of each pause in steps, so the test compares numbers and does not
        // have to wait.
        TestSupport::PauseRecorder pauses;
        // A tenth of the demonstration's BusyWait pauses: a tenth of 30 s for each of the
        // nine units of Tempo above 1 comes on top.
        settings_.setTempo(10);
        BusyWait(Pauses::kDemoBusyWaitSteps / 10);
        TempoX(3);
        BusyWait(0);
        BusyWait(-5);
        settings_.setTempo(0);
        BusyWait(3);
        // Two entries only: the first call, lengthened by the tempo, and the 3 of TempoX, which
        // tempo 10 leaves unchanged. Counts of zero or below, and BusyWait at tempo 0, add no
        // pause.
        QCOMPARE(pauses.steps,
                 (QList<long long>{
                     Pauses::kDemoBusyWaitSteps / 10 + 9 * Pauses::kTempoUnitSteps / 10, 3}));
    }

    // A real pause never ends before its time, however early the event loop wakes it (an
    // ordinary timer may be moved up to 5 % of its wait to a round time, earlier or later).
    // How late it ends is a figure of the machine's load: bench_pauses measures it.
    void aRealPauseNeverEndsEarly() {
        using namespace std::chrono;
        // 10,000 steps of 67 µs make 670 ms. A timer firing 5 % early would end about 33 ms too
        // soon, far enough to be noticed.
        Pauses::setStepDuration(microseconds(67));
        for (int i = 0; i < 3; ++i) {
            // The steady clock cannot be set back or forward, so a change of the system time does
            // not disturb the measurement.
            const auto started = steady_clock::now();
            TempoX(10'000);
            const auto elapsed = steady_clock::now() - started;
            QVERIFY2(elapsed >= milliseconds(670),
                     qPrintable(QString::number(duration<double, std::milli>(elapsed).count())));
        }
    }

    // The throttle is what keeps a million-step run fast: a pump within 10 ms of a pass
    // processes nothing, the first pump 10 ms after it processes what is pending.
    void pumpPassesOnlyTenMillisecondsAfterThePreviousPass() {
        // Time moves only through advance(), which lets the test stop one microsecond short of the
        // limit whatever the machine's load.
        TestSupport::PinnedPumpClock clock;
        bool delivered = false;
        // Queues a call that runs only in a pass of events. The queued connection is essential: on
        // the same thread a direct one would run at once and show nothing.
        const auto post = [&] {
            delivered = false;
            QMetaObject::invokeMethod(
                this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        };
        // Makes a pass at the pinned time. The intervals below are counted from it.
        EventPump::pumpNow();
        post();
        EventPump::pump();
        // 9,999 µs after the pass is still too early. The one microsecond added next makes exactly
        // 10 ms, which must be enough: the limit is inclusive.
        clock.advance(std::chrono::microseconds(9'999));
        EventPump::pump();
        QVERIFY(!delivered);
        clock.advance(std::chrono::microseconds(1));
        EventPump::pump();
        QVERIFY(delivered);
        // A pass made elsewhere (a pause) counts as the previous pass.
        post();
        clock.advance(std::chrono::milliseconds(5));
        // Moves the reference to 5 ms. The pump 9 ms later comes 14 ms after the last pump that
        // passed but only 9 ms after this pass, so it must do nothing.
        EventPump::passMade();
        clock.advance(std::chrono::milliseconds(9));
        EventPump::pump();
        QVERIFY(!delivered);
        EventPump::pumpNow();  // whatever the time since the last
        QVERIFY(delivered);
    }

    // The interval tests pin: zero makes every pump a pass, and the previous one comes back.
    void pinnedIntervalMakesEveryPumpAPass() {
        TestSupport::PinnedPumpClock clock;
        // Makes a pass at the pinned time, so that under the default interval the next pump would
        // be held back. Delivery below can then only come from the interval of zero.
        EventPump::pumpNow();
        bool delivered = false;
        QTimer::singleShot(0, this, [&] { delivered = true; });
        {
            const TestSupport::PinnedPumpInterval everyPump;
            EventPump::pump();
            QVERIFY(delivered);
        }
        delivered = false;
        QTimer::singleShot(0, this, [&] { delivered = true; });
        // The clock has not moved and the default interval is back, so this pump is held back
        // again.
        EventPump::pump();
        QVERIFY(!delivered);
        // setInterval returns the interval it replaces, which shows that the default was restored,
        // and setting the same value changes nothing.
        QCOMPARE(EventPump::setInterval(EventPump::kDefaultInterval), EventPump::kDefaultInterval);
        // Delivers the timer still pending. Its lambda refers to the local flag, which it would
        // otherwise write to after this function has returned.
        EventPump::pumpNow();
    }

    // On the machine's own clock a loop of pumps gets a pending event delivered soon.
    void pumpDeliversPendingEvents() {
        bool delivered = false;
        QTimer::singleShot(0, this, [&] { delivered = true; });
        EventPump::pumpNow();
        QVERIFY(delivered);
        delivered = false;
        // Queued just after a pass, so the loop below turns without effect until the interval has
        // gone by on the real clock.
        QTimer::singleShot(0, this, [&] { delivered = true; });
        while (!delivered) EventPump::pump();
        QVERIFY(delivered);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
TAVREL_TEST_MAIN(WindowMechanismsTest)
#include "tst_window_mechanisms.moc"
