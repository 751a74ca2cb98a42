#pragma once

#include <QPixmap>

/** The program's pictures, drawn in code at the size asked. */
namespace Pictures {

/** Red octagon with "STOP": the emergency-stop picture (about 40 × 40). */
QPixmap stopSign(int size = 40);
/** Wide title banner of the menu (about 640 × 90): a source, rays and a counter. */
QPixmap banner(int width = 640, int height = 90);
/** Small square logo (about 100 × 100): the radiation trefoil; also the window icon. */
QPixmap logo(int size = 100);

}  // namespace Pictures
