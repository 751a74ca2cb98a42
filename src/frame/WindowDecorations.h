#pragma once

class QWidget;

/**
 * What a window manager is told about a window's frame, beyond what Qt's flags can say.
 */
namespace WindowDecorations {

/**
 * Under an X11 window manager: no title bar (so no buttons on it), no border, and no move,
 * resize, close, minimise or maximise action asked for. Qt cannot say this through its
 * flags: a window without the three buttons is announced as movable and resizable with a
 * title bar, on which window managers then draw their boxes. Call it before the window is
 * mapped; on other platforms, and before the native window exists, it does nothing.
 */
void removeTitleBarActions(QWidget* window);

}  // namespace WindowDecorations
