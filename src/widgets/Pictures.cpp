#include "widgets/Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

QPixmap transparentPixmap(int w, int h) {
    QPixmap pixmap(std::max(1, w), std::max(1, h));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

/** Regular octagon with flat top and bottom, centred on c, of circumradius r. */
QPolygonF octagon(QPointF c, double r) {
    QPolygonF poly;
    for (int k = 0; k < 8; ++k) {
        const double a = kPi / 8 + k * kPi / 4;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

/**
 * Largest bold font of `family` whose rendering of `text` fits in `width` × `height`.
 * Text extents grow in proportion to the pixel size, so one measurement at a reference size
 * gives the answer; a second one corrects the rare hinting overshoot. Each size tried costs a
 * font-engine load, which is what the menu's start-up would otherwise wait for.
 */
QFont fittedFont(const QString& text, double width, double height,
                 const QString& family = QStringLiteral("DejaVu Sans")) {
    QFont font(family);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    constexpr int kReference = 100;
    font.setPixelSize(kReference);
    const QFontMetricsF reference(font);
    const double scale = std::min({height / kReference, width / reference.horizontalAdvance(text),
                                   height / reference.capHeight()});
    int px = std::max(1, static_cast<int>(kReference * scale));
    font.setPixelSize(px);
    const QFontMetricsF fm(font);
    if (px > 1 && (fm.horizontalAdvance(text) > width || fm.capHeight() > height))
        font.setPixelSize(px - 1);
    return font;
}

/** The three blades and the hub of the radiation symbol, centred on c; r is the hub radius. */
QPainterPath trefoil(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    const double inner = 1.5 * r, outer = 5.0 * r;
    // Blades 60° wide, one pointing down and two up at ±60° from the vertical.
    for (double centreDeg : {90.0, 210.0, 330.0}) {
        QPainterPath blade;
        const double start = -(centreDeg - 30.0);  // Qt angles run counter-clockwise, y down
        blade.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start);
        blade.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start, -60.0);
        blade.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), start - 60.0, 60.0);
        blade.closeSubpath();
        path.addPath(blade);
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPixmap drawStopSign(int size) {
    const double s = std::max(8, size);
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(s / 2, s / 2);

    // Dark rim, white band, red face with a soft light from the top left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 0, 0));
    p.drawPolygon(octagon(c, s * 0.5));
    p.setBrush(Qt::white);
    p.drawPolygon(octagon(c, s * 0.47));
    QRadialGradient face(QPointF(s * 0.35, s * 0.3), s * 0.7);
    face.setColorAt(0.0, QColor(235, 50, 45));
    face.setColorAt(1.0, QColor(175, 10, 15));
    p.setBrush(face);
    p.drawPolygon(octagon(c, s * 0.41));

    const QString text = QStringLiteral("STOP");
    const QFont font = fittedFont(text, s * 0.64, s * 0.24);
    p.setFont(font);
    const QFontMetricsF fm(font);
    const double x = c.x() - fm.horizontalAdvance(text) / 2;
    const double y = c.y() + fm.capHeight() / 2;
    p.setPen(Qt::white);
    p.drawText(QPointF(x, y), text);
    return pixmap;
}

QPixmap drawLogo(int size) {
    const double s = std::max(8, size);
    QPixmap pixmap = transparentPixmap(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(s / 2, s / 2);

    // Yellow disc with a black ring, the trefoil in black.
    QRadialGradient disc(QPointF(s * 0.4, s * 0.35), s * 0.6);
    disc.setColorAt(0.0, QColor(255, 236, 90));
    disc.setColorAt(1.0, QColor(245, 190, 0));
    p.setPen(QPen(QColor(25, 25, 25), s * 0.045));
    p.setBrush(disc);
    p.drawEllipse(c, s * 0.47, s * 0.47);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(trefoil(c, s * 0.075));
    return pixmap;
}

QPixmap drawBanner(int width, int height) {
    const double w = std::max(60, width), h = std::max(20, height);
    QPixmap pixmap = transparentPixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Night-blue laboratory background with a faint grid.
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0.0, QColor(10, 30, 64));
    bg.setColorAt(0.55, QColor(18, 60, 108));
    bg.setColorAt(1.0, QColor(12, 88, 112));
    p.fillRect(QRectF(0, 0, w, h), bg);
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (double x = 0; x < w; x += h / 6) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y = 0; y < h; y += h / 6) p.drawLine(QPointF(0, y), QPointF(w, y));

    const double cy = h / 2;
    const QPointF source(h * 0.85, cy);

    // Glow of the source.
    QRadialGradient glow(source, h * 0.75);
    glow.setColorAt(0.0, QColor(255, 210, 80, 150));
    glow.setColorAt(0.35, QColor(255, 170, 40, 50));
    glow.setColorAt(1.0, QColor(255, 150, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(source, h * 0.75, h * 0.75);

    // Lead holder around the source, open towards the counter.
    const double hw = h * 0.30;
    QLinearGradient lead(0, cy - hw, 0, cy + hw);
    lead.setColorAt(0.0, QColor(150, 156, 166));
    lead.setColorAt(0.5, QColor(96, 102, 112));
    lead.setColorAt(1.0, QColor(60, 64, 72));
    QPainterPath holder;
    holder.addRoundedRect(QRectF(source.x() - hw * 1.2, cy - hw, hw * 1.55, 2 * hw), h * 0.06,
                          h * 0.06);
    QPainterPath mouth;
    mouth.addRect(QRectF(source.x(), cy - hw * 0.45, hw, hw * 0.9));
    p.setBrush(lead);
    p.setPen(QPen(QColor(30, 34, 40), 1.2));
    p.drawPath(holder.subtracted(mouth));
    QRadialGradient core(source, h * 0.11);
    core.setColorAt(0.0, QColor(255, 255, 220));
    core.setColorAt(0.5, QColor(255, 214, 60));
    core.setColorAt(1.0, QColor(230, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(source, h * 0.1, h * 0.1);

    // Geiger tube: a metal cylinder with its mica window facing the source.
    const double tubeLeft = w * 0.56, tubeRight = w * 0.80;
    const double tr = h * 0.17;
    QLinearGradient metal(0, cy - tr, 0, cy + tr);
    metal.setColorAt(0.0, QColor(120, 126, 134));
    metal.setColorAt(0.25, QColor(236, 240, 244));
    metal.setColorAt(0.6, QColor(160, 166, 174));
    metal.setColorAt(1.0, QColor(80, 86, 94));
    p.setBrush(metal);
    p.setPen(QPen(QColor(40, 44, 52), 1));
    p.drawRoundedRect(QRectF(tubeLeft, cy - tr, tubeRight - tubeLeft, 2 * tr), tr * 0.35,
                      tr * 0.35);
    p.setBrush(QColor(70, 60, 40));
    p.drawEllipse(QPointF(tubeLeft, cy), tr * 0.35, tr * 0.95);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    for (double x = tubeLeft + tr; x < tubeRight - tr * 0.5; x += tr * 0.55)
        p.drawLine(QPointF(x, cy - tr * 0.9), QPointF(x, cy + tr * 0.9));

    // Rays from the source to the window; particles travel along them.
    const QPointF window(tubeLeft - tr * 0.2, cy);
    for (int i = -3; i <= 3; ++i) {
        const QPointF start(source.x() + hw * 0.9, cy + i * h * 0.025);
        const double spread = i * h * 0.075;
        const QPointF end(window.x(), cy + spread);
        QLinearGradient rayColour(start, end);
        rayColour.setColorAt(0.0, QColor(255, 230, 120, 230));
        rayColour.setColorAt(1.0, QColor(255, 230, 120, i == 0 ? 200 : 60));
        QPen pen(QBrush(rayColour), i == 0 ? 2.0 : 1.3, Qt::DashLine, Qt::RoundCap);
        pen.setDashPattern({4, 3});
        p.setPen(pen);
        p.drawLine(start, end);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200, 220));
        const double t = 0.3 + 0.12 * ((i + 3) % 4);
        p.drawEllipse(start + (end - start) * t, h * 0.018, h * 0.018);
    }

    // Cable and counter box with its display.
    p.setPen(QPen(QColor(20, 20, 24), h * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(tubeRight, cy));
    const double boxLeft = w * 0.845, boxRight = w - h * 0.12;
    cable.cubicTo(QPointF(tubeRight + h * 0.2, cy + h * 0.3),
                  QPointF(boxLeft - h * 0.2, cy + h * 0.3), QPointF(boxLeft, cy + h * 0.12));
    p.drawPath(cable);
    const QRectF box(boxLeft, cy - h * 0.3, boxRight - boxLeft, h * 0.6);
    QLinearGradient boxColour(box.topLeft(), box.bottomLeft());
    boxColour.setColorAt(0.0, QColor(74, 80, 92));
    boxColour.setColorAt(1.0, QColor(34, 38, 46));
    p.setPen(QPen(QColor(15, 15, 20), 1));
    p.setBrush(boxColour);
    p.drawRoundedRect(box, h * 0.05, h * 0.05);
    const QRectF display(box.left() + box.width() * 0.12, box.top() + box.height() * 0.15,
                         box.width() * 0.76, box.height() * 0.38);
    p.setBrush(QColor(12, 40, 22));
    p.drawRoundedRect(display, 2, 2);
    const QString digits = QStringLiteral("0137");
    const QFont lcd = fittedFont(digits, display.width() * 0.85, display.height() * 0.62,
                                 QStringLiteral("DejaVu Sans Mono"));
    p.setFont(lcd);
    p.setPen(QColor(110, 255, 140));
    p.drawText(display, Qt::AlignCenter, digits);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 70, 60));
    p.drawEllipse(QPointF(box.left() + box.width() * 0.25, box.bottom() - box.height() * 0.22),
                  h * 0.028, h * 0.028);
    p.setBrush(QColor(150, 155, 165));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(box.left() + box.width() * (0.5 + i * 0.14),
                              box.bottom() - box.height() * 0.22),
                      h * 0.02, h * 0.02);

    return pixmap;
}

/**
 * Writes the banner's discreet caption between the source and the tube (the room between the
 * lead holder and the tube's window), in the banner's own geometry.
 */
void drawBannerCaption(QPixmap& banner, const QString& text) {
    const double w = std::max(60, banner.width()), h = std::max(20, banner.height());
    const double sourceRight = h * 0.85 + h * 0.30;
    const double tubeWindow = w * 0.56 - h * 0.17 * 0.2;
    QPainter p(&banner);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(std::max(8, static_cast<int>(h * 0.15)));
    caption.setItalic(true);
    p.setFont(caption);
    p.setPen(QColor(230, 238, 255, 200));
    p.drawText(QRectF(sourceRight, h * 0.76, tubeWindow - sourceRight, h * 0.22), Qt::AlignCenter,
               text);
}

}  // namespace

namespace Pictures {

QString keptName(const char* name, QSize size) {
    return QStringLiteral(":/pictures/%1-%2x%3.argb32")
        .arg(QLatin1String(name))
        .arg(size.width())
        .arg(size.height());
}

QPixmap kept(const char* name, QSize size) {
    // Kept as the premultiplied pixels themselves, uncompressed: read in place from the
    // program's image, with no decoder (and no search for decoder plug-ins) at start.
    const QResource resource(keptName(name, size));
    const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytes)
        return {};
    const QImage pixels(resource.data(), size.width(), size.height(), size.width() * 4,
                        QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(pixels);
}

QPixmap draw(const char* name, QSize size) {
    const QLatin1String which(name);
    if (which == QLatin1String("stop")) return drawStopSign(size.width());
    if (which == QLatin1String("logo")) return drawLogo(size.width());
    if (which == QLatin1String("banner")) {
        QPixmap banner = drawBanner(size.width(), size.height());
        drawBannerCaption(banner, QString::fromUtf8(kBannerCaption));
        return banner;
    }
    if (which == QLatin1String("bannerplain")) return drawBanner(size.width(), size.height());
    return {};
}

namespace {

QPixmap keptOrDrawn(const char* name, QSize size) {
    QPixmap pixmap = kept(name, size);
    return pixmap.isNull() ? draw(name, size) : pixmap;
}

}  // namespace

QPixmap stopSign(int size) { return keptOrDrawn("stop", QSize(size, size)); }

QPixmap logo(int size) { return keptOrDrawn("logo", QSize(size, size)); }

QPixmap banner(int width, int height, const QString& caption) {
    const QSize size(width, height);
    if (caption.isNull() || caption == QString::fromUtf8(kBannerCaption))
        return keptOrDrawn("banner", size);
    QPixmap banner = keptOrDrawn("bannerplain", size);
    drawBannerCaption(banner, caption);
    return banner;
}

}  // namespace Pictures
