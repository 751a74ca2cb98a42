// The frame of the experiment windows under a real X11 window manager, read back from the X
// server: no title bar and so no box on it, no maximise, move or resize action, a minimise
// or close request that leaves the window on screen; the menu keeps its own close box. Run by
// run_under_window_manager.sh (an X server and openbox of its own).

#include "TestSupport.h"
#include "app/UnitMenu.h"
#include "frame/ExperimentWindow.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "widgets/StopPicture.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

/** A window of the common kind with a captioned question field. */
class FrameWindow : public ExperimentWindow {
public:
    FrameWindow() : ExperimentWindow(0) {
        auto* layout = new QVBoxLayout(page());
        question = new QLineEdit(page());
        question->setObjectName(QStringLiteral("Edit6"));
        layout->addWidget(question);
        layout->addWidget(Fin);
        layout->addWidget(Image1);
    }
    void Init() override {
        static const CaptionSet set{"FR",
                                    {{"window", CaptionProperty::Caption, 0, "Activité"},
                                     {"Edit6", CaptionProperty::Text, 0, "Gauss ou Poisson ?"}}};
        applyCaptions({&set});
        showStopPicture();
    }
    QLineEdit* question;
};

/** One property of a window as xprop prints it (empty while it is not set). */
QString xProperty(QWidget* window, const char* name) {
    const QString out = TestSupport::run(
        QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(window->winId()), QString::fromLatin1(name)});
    if (out.contains(QLatin1Char('=')) || out.contains(QLatin1String("window state")))
        return out.trimmed();
    return QString();
}

/** The actions the window manager offers for the window, short names ("CLOSE"). */
QStringList allowedActions(QWidget* window) {
    QString text = xProperty(window, "_NET_WM_ALLOWED_ACTIONS");
    text = text.mid(text.indexOf(QLatin1Char('=')) + 1);
    QStringList actions;
    for (const QString& atom : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        actions << atom.trimmed().remove(QStringLiteral("_NET_WM_ACTION_"));
    return actions;
}

/** The window manager has taken the window in hand (framed it and listed its actions). */
bool managed(QWidget* window) {
    return !xProperty(window, "_NET_WM_ALLOWED_ACTIONS").isEmpty() &&
           !xProperty(window, "_NET_FRAME_EXTENTS").isEmpty();
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t result = XCB_ATOM_NONE;
    if (reply) result = reply->atom;
    std::free(reply);
    return result;
}

/** Sends a request about the window to the window manager, as a pager or a panel would. */
void askWindowManager(QWidget* window, const char* message, std::uint32_t data0,
                      std::uint32_t data1 = 0) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = atom(connection, message);
    event.data.data32[0] = data0;
    event.data.data32[1] = data1;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

/** Records the window states and close requests a window goes through. */
class Watcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closeRequests;
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(parent());
            if (window->windowState() & Qt::WindowMinimized) ++minimised;
        }
        return false;
    }
    int closeRequests = 0;
    int minimised = 0;
};

}  // namespace

class WindowFrameX11Test : public QObject {
    Q_OBJECT

private:
    StandaloneSettings settings_;

    /** Checks the frame of a shown experiment window, as the window manager has it. */
    void checkExperimentFrame(QWidget* window) {
        QTRY_VERIFY_WITH_TIMEOUT(managed(window), 10000);
        // The window manager sets its properties one after the other: on a loaded machine
        // the extents may come a little after the window is managed.
        QTRY_VERIFY2_WITH_TIMEOUT(
            xProperty(window, "_NET_FRAME_EXTENTS").endsWith(QLatin1String("= 0, 0, 0, 0")),
            qPrintable(xProperty(window, "_NET_FRAME_EXTENTS")), 10000);
        const QStringList actions = allowedActions(window);
        for (const char* refused : {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE", "MOVE", "SHADE"})
            QVERIFY2(!actions.contains(QLatin1String(refused)), qPrintable(actions.join(' ')));
        // Motif hints: functions and decorations given, none of either.
        QVERIFY2(
            xProperty(window, "_MOTIF_WM_HINTS").endsWith(QLatin1String("0x3, 0x0, 0x0, 0x0, 0x0")),
            qPrintable(xProperty(window, "_MOTIF_WM_HINTS")));
        QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), window->screen()->availableGeometry(),
                                  10000);
        const QString shot = qEnvironmentVariable("TAVREL_SCREENSHOT");
        if (!shot.isEmpty()) {
            // What the window manager shows, for a look by eye.
            QTest::qWait(300);
            window->screen()->grabWindow(0).save(shot);
        }
    }

private slots:
    void init() {
        settings_ = StandaloneSettings{};
        installSharedSettings(&settings_);
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
    }
    void cleanup() { installSharedSettings(nullptr); }

    void experimentWindowHasNoTitleBarAction_data() {
        QTest::addColumn<bool>("modal");
        QTest::addRow("opened by the demonstration") << false;
        QTest::addRow("opened from the menu") << true;
    }
    void experimentWindowHasNoTitleBarAction() {
        QFETCH(bool, modal);
        QPointer<FrameWindow> window = new FrameWindow;
        if (!modal) {
            ExperimentWindow::openForDemo(window);
            checkExperimentFrame(window);
            delete window.data();
            return;
        }
        bool checked = false;
        QTimer::singleShot(0, window, [&] {
            checkExperimentFrame(window);
            checked = true;
            window->Fin->click();
        });
        ExperimentWindow::openModal(window);
        QVERIFY(checked);
    }

    void minimiseRequestLeavesTheWindowShown_data() {
        QTest::addColumn<bool>("fromTheWindowManager");
        QTest::addRow("the program minimises it") << false;
        QTest::addRow("a panel asks the window manager") << true;
    }
    void minimiseRequestLeavesTheWindowShown() {
        QFETCH(bool, fromTheWindowManager);
        FrameWindow window;
        Watcher watcher;
        watcher.setParent(&window);
        window.installEventFilter(&watcher);
        ExperimentWindow::openForDemo(&window);
        QTRY_VERIFY_WITH_TIMEOUT(managed(&window), 10000);
        if (fromTheWindowManager)
            askWindowManager(&window, "WM_CHANGE_STATE", 3 /* IconicState */);
        else
            window.showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(watcher.minimised > 0, 10000);
        // The window comes back: shown, not minimised, and normal for the window manager
        // (which may still read "Normal" from before it handled the request, hence both).
        // While the window manager and the window settle the state can flap, so the window
        // must be seen normal three times in a row, a wait step apart, to count as back.
        int normalInARow = 0;
        const auto settledNormal = [&] {
            if (normalInARow >= 3) return true;
            const bool normal = !window.isMinimized() &&
                                xProperty(&window, "WM_STATE").contains(QLatin1String("Normal"));
            normalInARow = normal ? normalInARow + 1 : 0;
            return normalInARow >= 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settledNormal(), 10000);
        QVERIFY(window.isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry(), window.screen()->availableGeometry(),
                                  10000);
    }

    void closeRequestOfTheWindowManagerIsRefused() {
        // Some window managers offer a close action whatever the window asks for.
        FrameWindow window;
        Watcher watcher;
        watcher.setParent(&window);
        window.installEventFilter(&watcher);
        ExperimentWindow::openForDemo(&window);
        QTRY_VERIFY_WITH_TIMEOUT(managed(&window), 10000);
        askWindowManager(&window, "_NET_CLOSE_WINDOW", 0, 2 /* from a pager */);
        QTRY_VERIFY_WITH_TIMEOUT(watcher.closeRequests > 0, 10000);
        QTest::qWait(100);
        QVERIFY(window.isVisible());
        QVERIFY(xProperty(&window, "WM_STATE").contains(QLatin1String("Normal")));
    }

    void captionSetComesBackWhenADialogCloses() {
        FrameWindow window;
        ExperimentWindow::openForDemo(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
        window.question->setText(QStringLiteral("Poisson"));
        QDialog dialog(&window);
        // Closed once the window manager has made it the active window: the window has
        // lost the focus by then and gets it back as the dialog closes.
        QTimer whenActive;
        QObject::connect(&whenActive, &QTimer::timeout, &dialog, [&dialog] {
            if (dialog.isActiveWindow()) dialog.accept();
        });
        whenActive.start(0);
        dialog.exec();
        QTRY_COMPARE_WITH_TIMEOUT(window.question->text(), QStringLiteral("Gauss ou Poisson ?"),
                                  10000);
    }

    void menuKeepsItsTitleBarAndCloseBox() {
        TForm3 menu;
        menu.showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(managed(&menu), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(allowedActions(&menu).contains(QLatin1String("CLOSE")),
                                  qPrintable(allowedActions(&menu).join(' ')), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            xProperty(&menu, "_NET_FRAME_EXTENTS").contains(QLatin1String("=")) &&
                !xProperty(&menu, "_NET_FRAME_EXTENTS").endsWith(QLatin1String("= 0, 0, 0, 0")),
            10000);
    }
};

TAVREL_TEST_MAIN(WindowFrameX11Test)
#include "tst_window_frame_x11.moc"
