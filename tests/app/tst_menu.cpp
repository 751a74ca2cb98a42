// The menu window: its texts, buttons and settings, opening windows, the demonstration
// run and the emergency stop.

#include "TestSupport.h"
#include "app/UnitMenu.h"
#include "app/WindowTable.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/Accessibility.h"
#include "frame/ErrorReporter.h"
#include "frame/Pauses.h"
#include "frame/Printing.h"
#include "frame/SessionStamp.h"
#include "widgets/ProgramZoom.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"
#include "widgets/StopPicture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <stdexcept>

namespace {

/** Runs `action` once the modal window of the given class is open, then lets it go on. */
void whenModalOpens(const QString& className, std::function<void(ExperimentWindow*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, className, action] {
        auto* window = qobject_cast<ExperimentWindow*>(QApplication::activeModalWidget());
        if (!window || window->objectName() != className) return;
        timer->stop();
        timer->deleteLater();
        action(window);
    });
    timer->start();
}

/** A window of the common kind, whose stop ends the program with status 0. */
class PlainWindow : public ExperimentWindow {
public:
    PlainWindow() : ExperimentWindow(0) {}
    void Init() override { showStopPicture(); }
};

/** A window whose demonstration script fails: it stays on screen, not released. */
class FailingScriptWindow : public ExperimentWindow {
public:
    FailingScriptWindow() : ExperimentWindow(0) {}
    void Init() override {
        showStopPicture();
        playScript([] { throw std::runtime_error("Division flottante par zéro"); });
    }
};

/**
 * A window that plays an empty script in demonstration mode and logs each activation: its
 * class, its serial number (one per instance, from 1 in the order of creation) and the
 * RunMode it found. `duringScript` runs inside the script, where a user's clicks land.
 */
class ScriptedWindow : public ExperimentWindow {
public:
    struct Activation {
        QString className;
        int serial;
        QString runMode;
    };
    static inline QList<Activation> log;
    static inline int created = 0;
    static inline std::function<void()> duringScript;

    explicit ScriptedWindow(const QString& className)
        : ExperimentWindow(0), className_(className), serial_(++created) {}
    void Init() override {
        showStopPicture();
        log << Activation{className_, serial_, sharedSettings().runMode()};
        playScript([] {
            if (duringScript) duringScript();
        });
    }

    /** The program's table of windows, every entry built as a ScriptedWindow. */
    static WindowTable table() {
        log.clear();
        created = 0;
        duringScript = nullptr;
        WindowTable windows = windowTable();
        for (WindowEntry& entry : windows)
            entry.create = [className = entry.className] { return new ScriptedWindow(className); };
        return windows;
    }

private:
    QString className_;
    int serial_;
};

/** A window whose activation fails. */
class FailingInitWindow : public ExperimentWindow {
public:
    FailingInitWindow() : ExperimentWindow(0) {}
    void Init() override { throw std::runtime_error("Division flottante par zéro"); }
};

/** Opens the activity window and clicks its stop picture in the middle of a run. */
const TestSupport::ChildScenario stopInTheMiddleOfARun("activity run stopped", [] {
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    TForm1 window;
    window.show();
    window.Init();
    // A real-time run writes the count field at every measurement: once it shows a count,
    // the run is inside its counting loop, however fast the machine.
    auto* count = window.findChild<QLineEdit*>(QStringLiteral("Edit5"));
    auto* whenCounting = new QTimer(&window);
    whenCounting->setInterval(0);
    QObject::connect(whenCounting, &QTimer::timeout, &window, [&window, count] {
        if (!count->text().isEmpty()) window.Image1->click();
    });
    whenCounting->start();
    auto* realTime = window.findChild<RadioGroup*>(QStringLiteral("RadioGroup2"));
    for (int i = 0; i < realTime->count(); ++i)
        if (realTime->itemText(i) == QLatin1String("oui")) realTime->setItemIndex(i);
    window.findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->setValue(60000);
    window.findChild<QPushButton*>(QStringLiteral("Activite"))->click();
});

const TestSupport::ChildScenario plainWindowStopped("plain window stopped", [] {
    PlainWindow window;
    window.show();
    window.Init();
    window.Image1->click();
});

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        ErrorReporter::setReporter([](QWidget*, const QString& text) { qWarning() << text; });
    }

    void textsAndButtonsInOrder() {
        TForm3 menu;
        QCOMPARE(menu.windowTitle(), QStringLiteral("Menu de la séance de TP"));
        auto* title = menu.findChild<QLabel*>(QStringLiteral("Memo4"));
        QCOMPARE(title->text(),
                 QStringLiteral("Etude des désintégrations Béta \net  Gamma du Césium 137."));
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Memo5"))->text(),
                 QStringLiteral("Simulation numérique"));

        const QStringList names = {"Button6",   "Button8",   "Activite",    "Button1intervalles",
                                   "ButtonAbs", "Button123", "ButtonGamma", "Button2Distance",
                                   "Button5"};
        const QStringList captions = {"Population de noyaux radioactifs",
                                      "Illustration sonore (HP pc)",
                                      "Activité",
                                      "Intervalles de temps",
                                      "Absorption des rayons béta",
                                      "Absorption des rayons béta  Al=1, 2, 3mm",
                                      "Absorption des rayons gamma",
                                      "Influence de la distance source-compteur",
                                      "Démonstration (env. 3min)"};
        menu.show();
        int previousY = -1;
        for (int i = 0; i < names.size(); ++i) {
            auto* button = menu.findChild<QPushButton*>(names[i]);
            QVERIFY2(button, qPrintable(names[i]));
            QCOMPARE(button->text(), captions[i]);
            QVERIFY(button->isEnabled());
            QCOMPARE(button->width(), menu.findChild<QPushButton*>("Button6")->width());
            const int y = button->mapTo(&menu, QPoint()).y();
            QVERIFY2(y > previousY, qPrintable(names[i]));  // top to bottom in this order
            previousY = y;
        }
        QCOMPARE(menu.findChild<QPushButton*>("Fin")->text(), QStringLiteral("Fin"));
    }

    // The texts that stand out: "Menu" of every window in red, bold and underlined, 20 px high
    // in the absorption and distance windows and in the application's size elsewhere;
    // the menu's demonstration button in blue, bold, italic and underlined.
    void emphasisedButtonTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pixelSize");  ///< -1: the application's font size
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QColor red(0xFF, 0, 0), blue(0, 0, 0xFF);
        for (const WindowEntry& entry : windowTable()) {
            const bool large =
                QStringList{"TForm4", "TForm5", "TForm6", "TForm7"}.contains(entry.className);
            QTest::addRow("%s Menu", qPrintable(entry.className))
                << entry.className << "Fin" << (large ? 20 : -1) << false << red;
        }
        QTest::addRow("demonstration") << "TForm3"
                                       << "Button5" << -1 << true << blue;
    }
    void emphasisedButtonTexts() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, pixelSize);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        std::unique_ptr<QWidget> owner;
        if (window == "TForm3") {
            owner = std::make_unique<TForm3>();
        } else {
            for (const WindowEntry& entry : windowTable())
                if (entry.className == window) owner.reset(entry.create());
        }
        QVERIFY(owner);
        owner->show();
        auto* b = owner->findChild<QPushButton*>(button);
        QVERIFY(b);
        b->ensurePolished();
        const QFont font = b->font();
        QVERIFY(font.bold());
        QVERIFY(font.underline());
        QCOMPARE(font.italic(), italic);
        if (pixelSize > 0)
            QCOMPARE(font.pixelSize(), pixelSize);
        else
            QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(b->palette().color(QPalette::ButtonText), colour);
    }

    void physicsTextLineByLine() {
        TForm3 menu;
        const QStringList& lines = TForm3::physicsText();
        QCOMPARE(lines.size(), 24);
        QCOMPARE(lines[0], QStringLiteral("Désintégration du Cesium 137 :"));
        QCOMPARE(lines[10], QString());
        QCOMPARE(lines[18],
                 QStringLiteral("\"\u00a0électron de conversion\u00a0\") de 625 keV, issu du "
                                "cortège électronique de l'atome."));
        QCOMPARE(lines[22], QStringLiteral(" ( 845 = 1000 x 0.93x10/11), soit\u00a0:\u00a0"));
        QCOMPARE(lines[23],
                 QStringLiteral(" 70 bétas de 1.176MeV, 930  de 0.514MeV , 85  de 0.625MeV."));
        // The panel keeps every line as it stands, non-breaking spaces included.
        const QTextDocument* document =
            menu.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->document();
        QCOMPARE(document->blockCount(), 24);
        for (int i = 0; i < 24; ++i) QCOMPARE(document->findBlockByNumber(i).text(), lines[i]);
    }

    void fitsTheScreenWithWholeLines_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addRow("1024x768") << QSize(1024, 768);
        QTest::addRow("1280x800") << QSize(1280, 800);
        QTest::addRow("1920x1080") << QSize(1920, 1080);
    }
    void fitsTheScreenWithWholeLines() {
        QFETCH(QSize, screen);
        // What the maximised menu gets: the screen less a desktop panel and its title bar.
        const QSize area(screen.width(), screen.height() - 64);
        TForm3 menu;
        QVERIFY2(menu.minimumSizeHint().width() <= area.width() &&
                     menu.minimumSizeHint().height() <= area.height(),
                 qPrintable(QStringLiteral("needs %1x%2")
                                .arg(menu.minimumSizeHint().width())
                                .arg(menu.minimumSizeHint().height())));
        menu.resize(area);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.size(), area);

        // Top to bottom: banner, title, picture and buttons, text panel, settings; all of
        // it inside the window, none of it overlapping the next.
        const auto box = [&menu](const char* name) {
            auto* widget = menu.findChild<QWidget*>(QString::fromLatin1(name));
            return widget ? QRect(widget->mapTo(&menu, QPoint()), widget->size()) : QRect();
        };
        const char* const column[] = {"Image2",
                                      "Memo4",
                                      "Memo5",
                                      "Button6",
                                      "Button8",
                                      "Activite",
                                      "Button1intervalles",
                                      "ButtonAbs",
                                      "Button123",
                                      "ButtonGamma",
                                      "Button2Distance",
                                      "Button5",
                                      "RichEdit1",
                                      "SpinEdit1"};
        for (const char* name : column) QVERIFY2(menu.rect().contains(box(name)), name);
        for (qsizetype i = 1; i < std::ssize(column); ++i)
            QVERIFY2(box(column[i - 1]).bottom() < box(column[i]).top(), column[i]);
        QVERIFY(box("Image3").right() < box("Button6").left());
        for (const char* name : {"Button8", "Activite", "Button2Distance", "Button5"})
            QCOMPARE(box(name).width(), box("Button6").width());

        // The panel keeps both scroll bars; every line fits its width.
        auto* panel = menu.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
        QVERIFY(panel->horizontalScrollBar()->isVisible());
        QVERIFY(panel->verticalScrollBar()->isVisible());
        QCOMPARE(panel->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(panel->document()->blockCount(), 24);
    }

    void settingsAndTheirRanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("typing");
        // clang-format off
        QTest::addRow("Tempo") << "SpinEdit1" << "Tempo (+30s)" << 1 << 1 << 10 << true;
        QTest::addRow("DemoLoops") << "SpinEdit2" << "Boucles de démo." << 1 << 1 << 10 << false;
        QTest::addRow("PrinterCoefficient")
            << "SpinEdit3" << "Coefficient d'imprimante" << 5 << 1 << 10 << true;
        // clang-format on
    }
    void settingsAndTheirRanges() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, initial);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, typing);
        TForm3 menu;
        auto* field = menu.findChild<SpinEdit*>(name);
        QVERIFY(field);
        QCOMPARE(field->value(), initial);
        QCOMPARE(field->minimum(), minimum);
        QCOMPARE(field->maximum(), maximum);
        QCOMPARE(field->accessibleName(), label);
        QCOMPARE(!field->isReadOnly() && !field->findChild<QLineEdit*>()->isReadOnly(), typing);
    }

    void hiddenSharedSettings() {
        TForm3 menu;
        menu.show();
        QCOMPARE(&sharedSettings(), static_cast<SharedSettings*>(&menu));
        for (const char* name : {"StaticText1", "StaticText2"})
            QVERIFY(!menu.findChild<QLabel*>(name)->isVisible());
        QCOMPARE(menu.runMode(), QStringLiteral("non"));
        QCOMPARE(menu.languageCode(), QStringLiteral("FR"));
        QCOMPARE(menu.userNames(), QString());
        QCOMPARE(menu.tempo(), 1);
        QCOMPARE(menu.demoLoops(), 1);
        QCOMPARE(menu.printerCoefficient(), 5);
    }

    void everyControlIsReachableAndNamed() {
        TForm3 menu;
        menu.show();
        QCOMPARE(Accessibility::problems(&menu), QStringList{});
        QCOMPARE(menu.findChild<SpinEdit*>(QStringLiteral("SpinEdit1"))->accessibleName(),
                 QStringLiteral("Tempo (+30s)"));
    }

    void sessionStampForm() {
        const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 42));
        QCOMPARE(SessionStamp(QString(), when), QStringLiteral("26_03_07_09_05_"));
        QCOMPARE(SessionStamp(QStringLiteral("Ada Léa"), when),
                 QStringLiteral("26_03_07_09_05_Ada Léa"));
        // File names carry an ISO date and the time with a hyphen, the shown stamp unchanged.
        QCOMPARE(FileNameStamp(QString(), when), QStringLiteral("2026-03-07_09-05_"));
        QCOMPARE(FileNameStamp(QStringLiteral("Ada Léa"), when),
                 QStringLiteral("2026-03-07_09-05_Ada Léa"));
        TForm3 menu;
        const QString now = SessionStamp();
        QCOMPARE(now.size(), 15);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_$"))
                    .match(now)
                    .hasMatch());
    }

    void eachOpeningGivesAFreshWindow() {
        TForm3 menu;
        menu.show();
        QList<QPointer<ExperimentWindow>> opened;
        int valueSeen = 0;
        for (int visit = 0; visit < 2; ++visit) {
            whenModalOpens(QStringLiteral("TForm1"), [&](ExperimentWindow* window) {
                opened << window;
                auto* count = window->findChild<SpinEdit*>(QStringLiteral("SpinEdit1"));
                valueSeen = count->value();
                count->setValue(77);  // changed during the visit, gone at the next one
                window->Fin->click();
            });
            menu.findChild<QPushButton*>(QStringLiteral("Activite"))->click();
            QCOMPARE(valueSeen, 10000);
        }
        QCOMPARE(opened.size(), 2);
        QVERIFY(opened[0].isNull() && opened[1].isNull());
    }

    // The one table of windows: each entry names a button of the menu with its caption, and
    // each window built opens from that button as an instance of the entry's class.
    void everyMenuButtonOpensItsWindow() {
        TForm3 menu;
        menu.show();
        QStringList buttons;
        for (const WindowEntry& entry : windowTable()) {
            auto* button = menu.findChild<QPushButton*>(entry.menuButton);
            QVERIFY2(button, qPrintable(entry.menuButton));
            QCOMPARE(button->text(), entry.caption);
            buttons << entry.menuButton;
            if (!entry.create) continue;
            QString opened;
            whenModalOpens(entry.className, [&](ExperimentWindow* window) {
                opened = QString::fromLatin1(window->metaObject()->className());
                window->Fin->click();
            });
            button->click();
            QCOMPARE(opened, entry.className);
        }
        QCOMPARE(buttons.size(), 8);
        QCOMPARE(QSet<QString>(buttons.begin(), buttons.end()).size(), 8);
    }

    // Every experiment of the program is built: no menu button is left without its window.
    void everyEntryOfTheTableHasItsWindow() {
        for (const WindowEntry& entry : windowTable())
            QVERIFY2(entry.create, qPrintable(entry.className));
    }

    void demonstrationPlaysEveryWindowInOrderEachLoop() {
        const QStringList order = {"Tform9", "TForm8", "TForm1", "TForm2",
                                   "TForm4", "TForm7", "TForm5", "TForm6"};
        TForm3 menu(ScriptedWindow::table());
        menu.show();
        menu.findChild<SpinEdit*>(QStringLiteral("SpinEdit2"))->setValue(2);
        menu.Button5Click();

        QStringList classes, modes;
        QList<int> serials;
        for (const ScriptedWindow::Activation& activation : ScriptedWindow::log) {
            classes << activation.className;
            serials << activation.serial;
            modes << activation.runMode;
        }
        QCOMPARE(classes, order + order);
        // Each activation on an instance of its own, created just before it.
        QList<int> fresh;
        for (int serial = 1; serial <= 16; ++serial) fresh << serial;
        QCOMPARE(serials, fresh);
        QCOMPARE(modes, QStringList(16, QStringLiteral("demo")));

        // Back to normal: a window opened from the menu plays no script and stays open.
        QCOMPARE(menu.runMode(), QStringLiteral("non"));
        bool openedModally = false;
        whenModalOpens(QStringLiteral("TForm1"), [&](ExperimentWindow* window) {
            openedModally = true;
            window->Fin->click();
        });
        menu.findChild<QPushButton*>(QStringLiteral("Activite"))->click();
        QVERIFY(openedModally);
        QCOMPARE(ScriptedWindow::log.size(), 17);
        QCOMPARE(ScriptedWindow::log.last().runMode, QStringLiteral("non"));
    }

    // While the demonstration plays, the menu's buttons and its close box do nothing: a
    // window opened over the demonstration would play its own script inside the other's.
    void demonstrationRefusesTheMenusClicksAndClosing() {
        TForm3 menu(ScriptedWindow::table());
        menu.show();
        int closesRefused = 0;
        bool clicking = false;  // a click let through would open a window that clicks again
        ScriptedWindow::duringScript = [&] {
            if (clicking) return;
            clicking = true;
            for (QPushButton* button : menu.findChildren<QPushButton*>()) button->click();
            if (!menu.close()) ++closesRefused;
            clicking = false;
        };
        menu.Button5Click();
        QCOMPARE(ScriptedWindow::created, 8);  // the demonstration's own, no other
        QCOMPARE(ScriptedWindow::log.size(), 8);
        QCOMPARE(closesRefused, 8);
        QVERIFY(menu.isVisible());
    }

    void demonstrationReleasesTheActivityWindow() {
        // The sound window's clicks wait on the tick counter: 1 ms per reading, no real time.
        TestSupport::PinnedTickClock ticks(1'000'000, 1);
        // The program's table, its factories counting the instances they make.
        WindowTable table = windowTable();
        QStringList created;
        for (WindowEntry& entry : table)
            if (entry.create)
                entry.create = [&created, className = entry.className, make = entry.create] {
                    created << className;
                    return make();
                };
        TForm3 menu(table);
        menu.show();
        menu.findChild<SpinEdit*>(QStringLiteral("SpinEdit2"))->setValue(2);
        QList<QPointer<ExperimentWindow>> played;
        QStringList modesSeen;
        // Watches every activation and clicks "Activité" in the middle of each script.
        auto* watcher = new QTimer(&menu);
        watcher->setInterval(0);
        connect(watcher, &QTimer::timeout, [&] {
            QPointer<ExperimentWindow> current = menu.currentInstance(QStringLiteral("TForm1"));
            if (current && !played.contains(current) && played.size() < 2) {
                played << current;
                modesSeen << menu.runMode();
                menu.findChild<QPushButton*>(QStringLiteral("Activite"))->click();
            }
        });
        watcher->start();
        menu.Button5Click();
        watcher->stop();
        QCOMPARE(played.size(), 2);
        QCOMPARE(modesSeen, (QStringList{"demo", "demo"}));
        // The clicks opened nothing: only the demonstration's own windows were made.
        QCOMPARE(created, (QStringList{"Tform9", "TForm8", "TForm1", "TForm2", "TForm4", "TForm7",
                                       "TForm5", "TForm6", "Tform9", "TForm8", "TForm1", "TForm2",
                                       "TForm4", "TForm7", "TForm5", "TForm6"}));
        QCOMPARE(menu.runMode(), QStringLiteral("non"));
        QTRY_VERIFY(played[0].isNull() && played[1].isNull());
    }

    // After each window of the demonstration the menu deletes the window its script released;
    // a window whose script failed stays on screen with the state it reached, for the user to
    // read, and the demonstration goes on with the next window.
    void demonstrationKeepsAWindowWhoseScriptFailed() {
        QList<QPointer<ExperimentWindow>> made;
        WindowTable table = ScriptedWindow::table();
        table[0].create = [&made] {
            made << new FailingScriptWindow;
            return made.last().data();
        };
        table[1].create = [&made, className = table[1].className] {
            made << new ScriptedWindow(className);
            return made.last().data();
        };
        table.resize(2);
        TForm3 menu(table);
        menu.show();
        menu.Button5Click();
        QCOMPARE(made.size(), 2);
        QVERIFY(made[0]);
        QVERIFY(made[0]->isVisible());
        QVERIFY(!made[0]->isReleased());
        QVERIFY(made[1].isNull());  // released by its script and deleted
        QCOMPARE(menu.runMode(), QStringLiteral("non"));
        delete made[0].data();
    }

    void closingTheMenuEndsTheProgram_data() {
        QTest::addColumn<bool>("byCloseBox");
        QTest::addRow("Fin") << false;
        QTest::addRow("close box") << true;
    }
    void closingTheMenuEndsTheProgram() {
        // Also while a window whose demonstration script failed is still on screen.
        QFETCH(bool, byCloseBox);
        TForm3 menu;
        menu.show();
        menu.setRunMode(QStringLiteral("demo"));
        FailingScriptWindow leftOpen;
        ExperimentWindow::openForDemo(&leftOpen);
        menu.setRunMode(QStringLiteral("non"));
        QVERIFY(leftOpen.isVisible() && !leftOpen.isReleased());

        QTimer::singleShot(0, &menu, [&menu, byCloseBox] {
            if (byCloseBox)
                menu.close();
            else
                menu.findChild<QPushButton*>(QStringLiteral("Fin"))->click();
        });
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        stillRunning.start(5000);
        QCOMPARE(QApplication::exec(), 0);
    }

    void emergencyStopEndsTheProgramWithTheWindowsStatus() {
        // The activity window ends the program with status 1, in the middle of a run too;
        // the other windows with status 0.
        QCOMPARE(TestSupport::exitStatusInChild("activity run stopped"), 1);
        QCOMPARE(TestSupport::exitStatusInChild("plain window stopped"), 0);
    }

    void aWindowWhoseInitFailsLeavesTheMenuAnswering() {
        QStringList reported;
        ErrorReporter::setReporter(
            [&reported](QWidget*, const QString& text) { reported << text; });
        int opened = 0;
        const WindowTable table{{QStringLiteral("TForm1"), QStringLiteral("Activite"),
                                 QStringLiteral("Activité"), 0, [&opened] {
                                     ++opened;
                                     return new FailingInitWindow;
                                 }}};
        TForm3 menu(table);
        menu.show();
        for (int visit = 1; visit <= 2; ++visit) {
            whenModalOpens(QStringLiteral("TForm1"), [](ExperimentWindow* w) { w->Fin->click(); });
            menu.findChild<QPushButton*>(QStringLiteral("Activite"))->click();
            QCOMPARE(opened, visit);
        }
        QCOMPARE(reported.size(), 2);
    }

    // The students type their names in "Noms": a window of the program shows them (in its
    // session stamp, or alone) when it opens, and a print of it proposes a file that
    // carries them, with what a file system refuses replaced.
    void typedNamesMarkTheWindowsAndThePrints_data() {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("stamp");
        QTest::addRow("activity") << "TForm1"
                                  << "Edit2" << true;
        QTest::addRow("gamma") << "TForm5"
                               << "Edit4" << true;
        QTest::addRow("distance, the names alone") << "TForm6"
                                                   << "Edit4" << false;
    }
    void typedNamesMarkTheWindowsAndThePrints() {
        QFETCH(QString, className);
        QFETCH(QString, field);
        QFETCH(bool, stamp);
        const QString typed = QStringLiteral("Ada/Leo: B*? <C>");
        TForm3 menu;
        menu.show();
        QSignalSpy changed(&menu, &TForm3::userNamesChanged);
        auto* names = menu.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QTest::keyClicks(names, typed);
        QCOMPARE(sharedSettings().userNames(), typed);
        QCOMPARE(changed.size(), typed.size());
        QCOMPARE(changed.last().first().toString(), typed);

        // Made as the menu makes it, and opened as the menu opens it: shown, then Init.
        const auto entry =
            std::find_if(windowTable().begin(), windowTable().end(),
                         [&](const WindowEntry& e) { return e.className == className; });
        QVERIFY(entry != windowTable().end());
        std::unique_ptr<ExperimentWindow> window(entry->create());
        window->show();
        window->Init();
        const QString shown = window->findChild<QLineEdit*>(field)->text();
        const QString proposed = QFileInfo(Printing::proposedPdfPath(window.get())).fileName();
        if (stamp)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_") +
                                        QRegularExpression::escape(typed) + QLatin1Char('$'))
                         .match(shown)
                         .hasMatch(),
                     qPrintable(shown));
        else
            QCOMPARE(shown, typed);
        QVERIFY2(proposed.contains(QRegularExpression(QStringLiteral("Ada.Leo. B.. .C"))),
                 qPrintable(proposed));
        for (const QChar refused : QStringLiteral("/\\:*?\"<>|"))
            QVERIFY2(!proposed.contains(refused), qPrintable(proposed));
    }

    // "Noms" under "Fin", reached by Tab after it, named by its label in both languages,
    // with a hint that says what the names are for; the names themselves are never
    // translated, and longer names than the field takes are cut.
    void namesFieldInTabOrderAndInBothLanguages() {
        TForm3 menu;
        menu.show();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        auto* names = menu.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* fin = menu.findChild<QPushButton*>(QStringLiteral("Fin"));
        fin->setFocus();
        QTest::keyClick(fin, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), names);
        QTest::keyClick(names, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), fin);

        QCOMPARE(names->accessibleName(), QStringLiteral("Noms"));
        QVERIFY2(names->toolTip().startsWith(QStringLiteral("Noms des élèves")),
                 qPrintable(names->toolTip()));
        QTest::keyClicks(names, QStringLiteral("Fin"));
        menu.setLanguageCode(QStringLiteral("EN"));
        QCOMPARE(menu.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Names"));
        QCOMPARE(names->accessibleName(), QStringLiteral("Names"));
        QVERIFY2(names->toolTip().startsWith(QStringLiteral("Names of the students")),
                 qPrintable(names->toolTip()));
        QCOMPARE(names->text(), QStringLiteral("Fin"));
        QCOMPARE(fin->text(), QStringLiteral("Quit"));
        menu.setLanguageCode(QStringLiteral("FR"));
        QCOMPARE(names->accessibleName(), QStringLiteral("Noms"));
        QVERIFY(names->toolTip().startsWith(QStringLiteral("Noms des élèves")));

        names->clear();
        QTest::keyClicks(names, QString(TForm3::kUserNamesMaxLength + 10, QLatin1Char('W')));
        QCOMPARE(menu.userNames().size(), TForm3::kUserNamesMaxLength);
    }

    // The field sits beside the button column, under "Fin" and above the physics text, at
    // the sizes the menu is used at; the buttons keep their width, and the menu fits the
    // screen's width.
    void namesFieldBesideTheButtons_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("language");
        QTest::addRow("1024x768 French") << QSize(1024, 768) << 100 << "FR";
        QTest::addRow("1024x768 English") << QSize(1024, 768) << 100 << "EN";
        QTest::addRow("1024x768 at 125 %%") << QSize(1024, 768) << 125 << "FR";
        QTest::addRow("1920x1080 at 150 %%") << QSize(1920, 1080) << 150 << "FR";
        QTest::addRow("1920x1080 at 200 %%, English") << QSize(1920, 1080) << 200 << "EN";
    }
    void namesFieldBesideTheButtons() {
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        QFETCH(QString, language);
        ProgramZoom::setPercent(percent);
        struct BackTo100 {
            ~BackTo100() { ProgramZoom::setPercent(100); }
        } backTo100;
        TForm3 menu;
        menu.setLanguageCode(language);
        QVERIFY2(menu.minimumSizeHint().width() <= screen.width(),
                 qPrintable(QString::number(menu.minimumSizeHint().width())));
        menu.resize(screen.width(),
                    std::max(screen.height() - 64, menu.minimumSizeHint().height()));
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const auto box = [&menu](const char* name) {
            auto* widget = menu.findChild<QWidget*>(QString::fromLatin1(name));
            return widget ? QRect(widget->mapTo(&menu, QPoint()), widget->size()) : QRect();
        };
        QVERIFY(menu.rect().contains(box("Edit1")));
        QVERIFY(box("Button6").right() < box("Label1").left());
        QVERIFY(box("Fin").bottom() < box("Label1").top());
        QVERIFY(box("Label1").bottom() < box("Edit1").top());
        QVERIFY(box("Edit1").bottom() < box("RichEdit1").top());
        QCOMPARE(box("Button6").width(), 380 * percent / 100);
        QCOMPARE(box("Button5").width(), box("Button6").width());
    }
};

TAVREL_TEST_MAIN(MenuTest)

#include "tst_menu.moc"
