#include "widgets/BandedScrollBarStyle.h"

#if TAVREL_QT_SHARES_OUT_FILLS

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

BandedScrollBarStyle::BandedScrollBarStyle() : QProxyStyle(QApplication::style()->name()) {}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QRect area = option->rect;
    const bool standing = bar && bar->orientation == Qt::Vertical;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const int step = std::max(1, static_cast<int>(kBand / ratio));
    if (control != CC_ScrollBar || !bar || (standing ? area.height() : area.width()) <= step) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band is a small picture of the whole control drawn with its origin moved, so
    // that only that band falls on it (the style's own clips stay within the picture), then
    // laid over what is below, as the style's drawing would be. The style draws its outline
    // a pixel or two outside the control's rectangle: the bands cover a margin around it.
    const QRect covered = area.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QSize bandSize = standing ? QSize(covered.width(), step) : QSize(step, covered.height());
    QImage band(bandSize * ratio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    QPainter bandPainter(&band);
    const int length = standing ? covered.height() : covered.width();
    for (int along = 0; along < length; along += step) {
        const QPoint origin = covered.topLeft() + (standing ? QPoint(0, along) : QPoint(along, 0));
        bandPainter.setCompositionMode(QPainter::CompositionMode_Source);
        bandPainter.resetTransform();
        bandPainter.fillRect(QRect(QPoint(0, 0), bandSize), Qt::transparent);
        bandPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        bandPainter.translate(-origin);
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        painter->drawImage(origin, band);
    }
}

void BandedScrollBarStyle::install(QAbstractScrollArea* area) {
    auto* style = new BandedScrollBarStyle;
    style->setParent(area);
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}

#endif  // TAVREL_QT_SHARES_OUT_FILLS
