// The program's zoom for a projector: the shortcuts in a window, what grows with them (the
// window's text, a control's own larger font, fixed widths, the charts' text), the limits,
// the size kept for the next start, and the size a large screen starts at.

#include "TestSupport.h"
#include "app/UnitMenu.h"
#include "app/WindowTable.h"
#include "experiments/activity/UnitActivite.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "widgets/ChartPanel.h"
#include "widgets/ProgramZoom.h"
#include "widgets/StopPicture.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace TestSupport;

namespace {

/** The settings folder a child process is told to use, never the user's. */
void useTestSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLocal8Bit(qgetenv("TAVREL_TEST_SETTINGS")));
    ProgramZoom::setPersistent(true);
}

// A run of the program that zooms twice with the keys, and one that starts afterwards: the
// exit status is the size each ends or starts at.
const ChildScenario zoomTwice("zoom twice", [] {
    useTestSettings();
    StandaloneSettings settings;
    installSharedSettings(&settings);
    ProgramZoom::setPercent(ProgramZoom::startPercent(nullptr));
    TForm1 window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) std::_Exit(1);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier);
    std::_Exit(ProgramZoom::percent());
});
const ChildScenario nextStart("next start", [] {
    useTestSettings();
    std::_Exit(ProgramZoom::startPercent(nullptr));
});

}  // namespace

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Never the user's settings: a folder of the test's own.
        QVERIFY(settingsFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        installSharedSettings(&settings_);
    }
    void cleanupTestCase() { installSharedSettings(nullptr); }
    void init() {
        installSharedSettings(&settings_);  // a menu made by a test installs itself instead
        ProgramZoom::setPersistent(false);
        ProgramZoom::setPercent(100);
    }

    // Ctrl++ twice in a window: its text one and a half times as large, the larger question
    // text too, the charts' ticks and the fixed widths with them; Ctrl+− one step back;
    // Ctrl+0 the design size again; never beyond 100 % and 200 %.
    void shortcutsResizeTheWholeWindow() {
        TForm1 window;
        window.show();
        window.Init();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const qreal label = window.findChild<QLabel*>("Label4")->font().pointSizeF();
        const qreal question = window.Edit6->font().pointSizeF();
        QVERIFY(question > label + 5);
        QCPAxis* ticks = window.Chart1->plot()->yAxis;
        const qreal tick = ticks->tickLabelFont().pointSizeF();
        const int stopWidth = window.Fin->minimumWidth();

        const auto press = [&](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                            key, Qt::ControlModifier);
        };
        press(Qt::Key_Plus);
        press(Qt::Key_Plus);
        QCOMPARE(ProgramZoom::percent(), 150);
        QCOMPARE(window.findChild<QLabel*>("Label4")->font().pointSizeF(), label * 1.5);
        QCOMPARE(window.Edit6->font().pointSizeF(), question * 1.5);
        QCOMPARE(ticks->tickLabelFont().pointSizeF(), tick * 1.5);
        QCOMPARE(window.Fin->minimumWidth(), qRound(stopWidth * 1.5));
        press(Qt::Key_Minus);
        QCOMPARE(ProgramZoom::percent(), 125);
        QCOMPARE(window.Edit6->font().pointSizeF(), question * 1.25);
        press(Qt::Key_0);
        QCOMPARE(ProgramZoom::percent(), 100);
        QCOMPARE(window.findChild<QLabel*>("Label4")->font().pointSizeF(), label);
        QCOMPARE(window.Edit6->font().pointSizeF(), question);
        QCOMPARE(ticks->tickLabelFont().pointSizeF(), tick);
        QCOMPARE(window.Fin->minimumWidth(), stopWidth);

        press(Qt::Key_Minus);
        QCOMPARE(ProgramZoom::percent(), 100);
        for (int i = 0; i < 6; ++i) press(Qt::Key_Plus);
        QCOMPARE(ProgramZoom::percent(), 200);
        window.FinClick();
    }

    // A window opened while the program is zoomed opens at that size; so does the menu.
    void windowsOpenAtTheCurrentSize() {
        TForm3 menu;
        const qreal design = menu.findChild<QPushButton*>("Fin")->font().pointSizeF();
        auto* logo = menu.findChild<QLabel*>("Image3");
        const QSize logoSize = logo->minimumSize();
        ProgramZoom::setPercent(175);
        QCOMPARE(menu.findChild<QPushButton*>("Fin")->font().pointSizeF(), design * 1.75);
        // A picture grows with the text, and so does the stop picture of every window.
        const QSize grown(qRound(logoSize.width() * 1.75), qRound(logoSize.height() * 1.75));
        QCOMPARE(logo->minimumSize(), grown);
        QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), grown);
        for (const WindowEntry& e : windowTable()) {
            std::unique_ptr<ExperimentWindow> window(e.create());
            const int before = QFontInfo(window->Fin->font()).pixelSize();
            const int stopIcon = window->Image1->iconSize().width();
            window->show();
            QVERIFY2(qAbs(QFontInfo(window->Fin->font()).pixelSize() - before * 1.75) <= 1,
                     qPrintable(e.className));
            QCOMPARE(window->Image1->iconSize().width(), qRound(stopIcon * 1.75));
            window->hide();
        }
    }

    // The size chosen with the keys is read back at the next start of the program; without
    // a choice a large screen decides.
    void chosenSizeSurvivesARestart() {
        qputenv("TAVREL_TEST_SETTINGS", settingsFolder_.path().toLocal8Bit());
        QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel")).clear();
        QCOMPARE(exitStatusInChild("next start"), 100);
        QCOMPARE(exitStatusInChild("zoom twice"), 150);
        QVERIFY(QFile::exists(settingsFolder_.filePath("Tavrel/Tavrel.conf")));
        QCOMPARE(exitStatusInChild("next start"), 150);
        QCOMPARE(exitStatusInChild("zoom twice"), 200);  // from 150, limited to 200
        QCOMPARE(exitStatusInChild("next start"), 200);

        // Ctrl+0 goes back to the design size, kept as well; a size kept that is no step,
        // or beyond the limits, comes back as the nearest one.
        ProgramZoom::setPersistent(true);
        TForm1 window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(exitStatusInChild("next start"), 100);
        QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel")).setValue("zoom/percent", 990);
        QCOMPARE(exitStatusInChild("next start"), 200);
        ProgramZoom::setPersistent(false);
        QCOMPARE(ProgramZoom::startPercent(nullptr), 100);  // nothing read when not kept
        window.FinClick();
    }

    void largeScreensStartLarger_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("percent");
        QTest::addRow("1024x768") << QSize(1024, 768) << 100;
        QTest::addRow("1280x800") << QSize(1280, 800) << 100;
        QTest::addRow("1600x1200") << QSize(1600, 1200) << 100;
        // Never above what the screen holds: 1080 lines hold 1.41 laptop screens, not 1.5.
        QTest::addRow("1920x1080") << QSize(1920, 1080) << 125;
        QTest::addRow("1920x1200") << QSize(1920, 1200) << 150;
        QTest::addRow("2560x1440") << QSize(2560, 1440) << 175;
        QTest::addRow("3840x2160") << QSize(3840, 2160) << 200;
    }
    void largeScreensStartLarger() {
        QFETCH(QSize, screen);
        QFETCH(int, percent);
        QCOMPARE(ProgramZoom::percentForScreenSize(screen), percent);
    }

private:
    QTemporaryDir settingsFolder_;
    StandaloneSettings settings_;
};

TAVREL_TEST_MAIN(TestZoom)
#include "tst_zoom.moc"
