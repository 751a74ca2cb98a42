#pragma once

class QWidget;

/**
 * What a window manager is told about a window's frame, beyond what Qt's flags can say.
 */
namespace WindowDecorations {

/**
 * Under an X11 window manager: a title bar and border without buttons, and no close,
 * minimise or maximise action (the window can still be moved). Qt cannot say this through
 * its flags: a window without any of the three buttons is announced with every action
 * allowed, and window managers then draw all three boxes. Call it before the window is
 * mapped; on other platforms, and before the native window exists, it does nothing.
 */
void removeTitleBarActions(QWidget* window);

}  // namespace WindowDecorations
