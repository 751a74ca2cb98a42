#pragma once

#include <QColor>

/**
 * The colours of the program's charts and labels by the names its design gives them, with the
 * values those names have always had there. Several differ from Qt's like-named constants:
 * "green" is the dark #008000 (Qt::green is #00FF00, which is "lime" here) and "gray" is
 * #808080 (Qt::gray is #A0A0A4). Use these, never Qt::green or Qt::gray, wherever a colour is
 * named.
 */
namespace NamedColours {

inline const QColor black{0x00, 0x00, 0x00};
inline const QColor maroon{0x80, 0x00, 0x00};
inline const QColor green{0x00, 0x80, 0x00};
inline const QColor olive{0x80, 0x80, 0x00};
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor purple{0x80, 0x00, 0x80};
inline const QColor teal{0x00, 0x80, 0x80};
inline const QColor gray{0x80, 0x80, 0x80};
inline const QColor silver{0xC0, 0xC0, 0xC0};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor lime{0x00, 0xFF, 0x00};
inline const QColor yellow{0xFF, 0xFF, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor fuchsia{0xFF, 0x00, 0xFF};
inline const QColor aqua{0x00, 0xFF, 0xFF};
inline const QColor white{0xFF, 0xFF, 0xFF};

}  // namespace NamedColours
