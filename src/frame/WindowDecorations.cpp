#include "frame/WindowDecorations.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef TAVREL_HAVE_XCB
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#endif

namespace WindowDecorations {

#ifdef TAVREL_HAVE_XCB

namespace {

// The Motif window-manager hints, read by the X11 window managers: which fields are set,
// the actions allowed, the decorations drawn.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;

xcb_atom_t motifHintsAtom(xcb_connection_t* connection) {
    static const char name[] = "_MOTIF_WM_HINTS";
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof(name) - 1, name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

}  // namespace

void removeTitleBarActions(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window->windowHandle();
    if (!x11 || !handle) return;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    // flags, functions, decorations, input mode, status: no action and no decoration. Some
    // window managers (openbox) draw a close box on every title bar and keep the close and
    // minimise actions whatever the hints say; without a title bar no box is drawn, the
    // window's own close handling refuses a close, and the window restores itself from a
    // minimise. Its title still names it in task bars and for screen readers.
    const std::array<std::uint32_t, 5> hints{kHintsFunctions | kHintsDecorations, 0, 0, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(handle->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

#else

void removeTitleBarActions(QWidget*) {}

#endif

}  // namespace WindowDecorations
