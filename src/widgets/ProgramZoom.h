#pragma once

#include <QList>

class QScreen;
class QSize;
class QWidget;

/**
 * The size of the whole program's text and controls, for a projector: 100 % is the design
 * size; Ctrl++ and Ctrl+− go up and down by steps of 25 % between 100 % and 200 %, Ctrl+0
 * goes back to 100 %. Every window the zoom manages follows at once: its fonts (also those
 * set larger or bolder on single controls, and the charts'), and the fixed, least and
 * largest sizes of its controls, so that the layouts grow with the text instead of cutting
 * it. Pictures grow with the text: a label's picture is shown scaled, a button's icon larger.
 *
 * The choice is kept for the next start when the zoom is persistent (the program's own run;
 * tests stay away from the user's settings). Without a choice kept, a screen wider than
 * 1600 px starts at the largest size that uses it no more than a 1024×768 screen is used at
 * 100 %, so that nothing scrolls there that does not scroll on the laptop.
 */
namespace ProgramZoom {

inline constexpr int kMinimum = 100;
inline constexpr int kMaximum = 200;
inline constexpr int kStep = 25;

/** The current size, in per cent of the design size. */
int percent();
/** Sets the size (brought to the nearest step within the limits) and applies it everywhere. */
void setPercent(int percent);
void zoomIn();
void zoomOut();
void reset();

/**
 * The window follows the zoom from now on (at once, and at every later change), and takes
 * the shortcuts Ctrl++, Ctrl+= , Ctrl+− and Ctrl+0. Its controls must exist: call it at the end
 * of its construction or when it is first shown; controls added later are taken in at the
 * next change.
 */
void manage(QWidget* window);
/** The windows that follow the zoom now. */
QList<QWidget*> managedWindows();

/**
 * The size that uses a screen of `size` pixels as a 1024×768 screen is used at 100 %, to
 * the nearest step; 100 for screens up to 1600 px wide.
 */
int percentForScreenSize(const QSize& size);
int percentForScreen(const QScreen* screen);

/**
 * Choices are saved (QSettings, key "zoom/percent") and `startPercent()` reads the one kept.
 * Off by default.
 */
void setPersistent(bool persistent);
/** The size to start at: the one kept when there is one, else percentForScreen(screen). */
int startPercent(const QScreen* screen);

}  // namespace ProgramZoom
