#pragma once

#include <QPixmap>

/**
 * The program's pictures, drawn in code at the size asked. The sizes the program shows at
 * start and in every window are drawn once, when the program is built, and kept in its
 * resources: drawing them costs a font fitted to the text and the toolkit's fill threads
 * for the gradients, which a start would otherwise wait for. Other sizes, or a build
 * without those resources, draw at the call.
 */
namespace Pictures {

/** Red octagon with "STOP": the emergency-stop picture (about 40 × 40). */
QPixmap stopSign(int size = 40);
/** The banner's caption in the program's own language; the menu shows it translated. */
//: The caption drawn in the menu's banner picture, under the rays: one short line.
inline constexpr char kBannerCaption[] =
    QT_TRANSLATE_NOOP("TForm3", "césium 137  →  compteur Geiger");
/**
 * Wide title banner of the menu (about 640 × 90): a source, rays and a counter, with
 * `caption` under the rays (a null caption: kBannerCaption).
 */
QPixmap banner(int width = 640, int height = 90, const QString& caption = QString());
/** Small square logo (about 100 × 100): the radiation trefoil; also the window icon. */
QPixmap logo(int size = 100);

/** The kept picture of `name` at `size` (a null picture when it is not kept). */
QPixmap kept(const char* name, QSize size);
/** The resource name under which the picture of `name` at `size` is kept. */
QString keptName(const char* name, QSize size);

/**
 * Draws the picture of `name` ("stop", "logo", "banner", "bannerplain": the banner without
 * its caption) at `size`, never from the kept ones.
 */
QPixmap draw(const char* name, QSize size);

}  // namespace Pictures
