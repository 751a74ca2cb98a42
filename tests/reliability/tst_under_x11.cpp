// What only a real X server shows, on the test's own X server under openbox
// (run_under_window_manager.sh). Keys and clicks as a student makes them, made with the
// server's XTEST extension exactly as a keyboard and a mouse would make them: over every spin
// field of the menu and of the eight windows, a negative number typed over the old text
// (selected with Ctrl+A or a double-click, deleted, or with the cursor in front of it) gives
// the field's lower bound. And the population window of the demonstration is mapped on the
// screen while its run is played, which a run over before the server maps it would not be.
// A click on the population window's start button with the focus in a field just typed in
// starts the run at the first click, with the typed value.

#include "TestSupport.h"
#include "WindowFixture.h"
#include "experiments/population/UnitReseau.h"
#include "frame/Pauses.h"
#include "frame/SharedSettings.h"
#include "widgets/SpinEdit.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdint>
#include <vector>

using TestSupport::menuAndWindowClasses;
using TestSupport::WindowFixture;

namespace {

/**
 * Input devices played through the XTEST extension's FakeInput request, which the server
 * treats as the real keyboard and mouse: focus, modifier state and grabs all apply. The
 * request is written out here (the extension's client header is not needed for one request).
 */
class FakeInput {
public:
    FakeInput() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_)) return;
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &id_);
        if (!extension || !extension->present) return;
        const xcb_keycode_t first = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr);
        if (!map) return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const int perCode = map->keysyms_per_keycode;
        for (int code = 0; code < count; ++code)
            keysyms_.push_back(perCode > 0 ? syms[code * perCode] : 0);
        firstKeycode_ = first;
        free(map);
        ready_ = true;
    }
    ~FakeInput() { xcb_disconnect(connection_); }
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    bool ready() const { return ready_; }

    /** Presses and releases the key of `keysym`, with Control held when asked. */
    void tap(xcb_keysym_t keysym, bool control = false) {
        if (control) send(kKeyPress, keycode(kControlL));
        send(kKeyPress, keycode(keysym));
        send(kKeyRelease, keycode(keysym));
        if (control) send(kKeyRelease, keycode(kControlL));
        sync();
    }
    /** Types digits and minus signs. */
    void type(const QString& text) {
        for (const QChar c : text) tap(c == QLatin1Char('-') ? xcb_keysym_t{0x2d} : c.unicode());
    }
    /** Moves the pointer to a point of the screen and clicks `times` times there. */
    void click(const QPoint& global, int times = 1) {
        send(kMotion, 0, static_cast<std::int16_t>(global.x()),
             static_cast<std::int16_t>(global.y()));
        for (int i = 0; i < times; ++i) {
            send(kButtonPress, 1);
            send(kButtonRelease, 1);
        }
        sync();
    }

    static constexpr xcb_keysym_t kTab = 0xff09, kHome = 0xff50, kEnd = 0xff57, kBackSpace = 0xff08,
                                  kControlL = 0xffe3, kA = 0x61;

private:
    static constexpr std::uint8_t kKeyPress = 2, kKeyRelease = 3, kButtonPress = 4,
                                  kButtonRelease = 5, kMotion = 6, kFakeInputOpcode = 2;

    /** The FakeInput request of the extension, as the protocol lays it out (36 bytes). */
    struct Request {
        std::uint8_t majorOpcode = 0;
        std::uint8_t minorOpcode = 0;
        std::uint16_t length = 0;
        std::uint8_t type = 0;
        std::uint8_t detail = 0;
        std::uint8_t pad0[2] = {};
        std::uint32_t time = 0;
        std::uint32_t root = 0;
        std::uint8_t pad1[8] = {};
        std::int16_t rootX = 0;
        std::int16_t rootY = 0;
        std::uint8_t pad2[7] = {};
        std::uint8_t deviceId = 0;
    };
    static_assert(sizeof(Request) == 36);

    xcb_keycode_t keycode(xcb_keysym_t keysym) const {
        for (std::size_t i = 0; i < keysyms_.size(); ++i)
            if (keysyms_[i] == keysym) return static_cast<xcb_keycode_t>(firstKeycode_ + i);
        return 0;
    }

    void send(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) {
        Request request;
        request.type = type;
        request.detail = detail;
        request.root = type == kMotion ? root_ : 0;
        request.rootX = x;
        request.rootY = y;
        static const xcb_protocol_request_t kind{2, &id_, kFakeInputOpcode, 1};
        // Two vectors before the request are xcb's own, as its generated requests leave them.
        iovec parts[4] = {};
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof(request);
        xcb_send_request(connection_, 0, parts + 2, &kind);
    }

    /** Waits until the server has played the input, then lets the program receive it. */
    void sync() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        QTest::qWait(30);
    }

    static xcb_extension_t id_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_keycode_t firstKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_;
    bool ready_ = false;
};

xcb_extension_t FakeInput::id_{"XTEST", 0};

/** How the old text of a field is replaced before "-7" is typed. */
enum class Replace { SelectAllKeys, DoubleClick, Deleted, CursorInFront };

}  // namespace

class UnderX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Pauses::setStepDuration(std::chrono::nanoseconds(0));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void negativeOverTheOldText_data() {
        QTest::addColumn<QString>("className");
        for (const QString& className : menuAndWindowClasses())
            QTest::addRow("%s", qPrintable(className)) << className;
    }
    void negativeOverTheOldText() {
        QFETCH(QString, className);
        FakeInput input;
        QVERIFY2(input.ready(), "no XTEST extension on the X server");
        const WindowFixture window(className, {.maximised = true});
        QVERIFY(window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The window manager maximises the window after mapping it: the fields are clicked
        // where they are once the window covers the screen's area and is laid out again.
        QTRY_COMPARE(window->frameGeometry(), window->screen()->availableGeometry());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
        QStringList failures;
        for (SpinEdit* spin : window->findChildren<SpinEdit*>()) {
            QLineEdit* edit = spin->findChild<QLineEdit*>();
            if (edit->isReadOnly() || !spin->isVisible()) continue;
            if (scroll) scroll->ensureWidgetVisible(spin);
            for (const Replace replace : {Replace::SelectAllKeys, Replace::DoubleClick,
                                          Replace::Deleted, Replace::CursorInFront}) {
                spin->setValue(spin->minimum() + (spin->maximum() - spin->minimum()) / 2 + 1);
                const QString old = edit->text();
                input.click(edit->mapToGlobal(edit->rect().center()));
                QTRY_VERIFY2(spin->hasFocus(), qPrintable(spin->objectName()));
                switch (replace) {
                    case Replace::SelectAllKeys:
                        input.tap(FakeInput::kA, true);
                        break;
                    case Replace::DoubleClick:
                        input.click(edit->mapToGlobal(edit->rect().center()), 2);
                        break;
                    case Replace::Deleted:
                        input.tap(FakeInput::kEnd);
                        for (qsizetype i = 0; i < old.size(); ++i) input.tap(FakeInput::kBackSpace);
                        break;
                    case Replace::CursorInFront:
                        input.tap(FakeInput::kHome);
                        break;
                }
                input.type(QStringLiteral("-7"));
                const QString typed = edit->text();
                input.tap(FakeInput::kTab);
                QTRY_VERIFY(!spin->hasFocus());
                if (spin->value() != spin->minimum())
                    failures << QStringLiteral("%1 way %2: \"%3\" over \"%4\" reads %5")
                                    .arg(spin->objectName())
                                    .arg(static_cast<int>(replace))
                                    .arg(typed, old)
                                    .arg(spin->value());
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    void populationMappedDuringItsDemonstration() {
        StandaloneSettings settings;
        settings.setRunMode(QStringLiteral("demo"));
        installSharedSettings(&settings);
        QPointer<ExperimentWindow> window = TestSupport::makeFromWindowTable("TForm8");
        auto* step = window->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        QVERIFY(step);
        int steps = 0;
        int exposedSteps = 0;
        connect(step, &QLineEdit::textChanged, window, [&] {
            ++steps;
            if (window->isVisible() && window->windowHandle() &&
                window->windowHandle()->isExposed())
                ++exposedSteps;
        });
        ExperimentWindow::openForDemo(window);
        installSharedSettings(nullptr);
        QCOMPARE(steps, 60);
        // Mapped within the first second of a run of three.
        QVERIFY2(exposedSteps > 40, qPrintable(QString::number(exposedSteps)));
        QTRY_VERIFY(window.isNull());
    }

    // The grid size typed in "Taille", then one click on "Départ ": the click confirms the
    // field and starts the run with the typed size. The server delivers the button's press
    // and release together, as a mouse does; every pump point is a pass, as after the
    // moments a student takes to type, and the run's pace is on a stepping clock.
    void startAtTheFirstClickAfterTypingTheGridSize() {
        FakeInput input;
        QVERIFY2(input.ready(), "no XTEST extension on the X server");
        const WindowFixture window(QStringLiteral("TForm8"), {.maximised = true});
        QVERIFY(window);
        auto* population = qobject_cast<TForm8*>(window.get());
        QVERIFY(population);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTRY_COMPARE(window->frameGeometry(), window->screen()->availableGeometry());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const TestSupport::PinnedTickClock ticks(1'000'000, 1);
        const TestSupport::PinnedPumpInterval everyPumpPoint;
        population->SpinEdit2->setValue(10);

        QLineEdit* size = population->SpinEdit3->findChild<QLineEdit*>();
        input.click(size->mapToGlobal(size->rect().center()));
        QTRY_VERIFY(population->SpinEdit3->hasFocus());
        input.tap(FakeInput::kA, true);
        input.type(QStringLiteral("20"));
        QCOMPARE(size->text(), QStringLiteral("20"));
        QPushButton* start = population->Button1;
        input.click(start->mapToGlobal(start->rect().center()));

        QTRY_COMPARE(population->model().step(), 10);
        QCOMPARE(population->Series1->count(), 400);
        QCOMPARE(population->Edit4->text(), QStringLiteral("(No=20x20)=400"));
        QVERIFY(!start->isDown());
    }
};

TAVREL_TEST_MAIN(UnderX11Test)

#include "tst_under_x11.moc"
