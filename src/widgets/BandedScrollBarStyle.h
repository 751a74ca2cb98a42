#pragma once

#include "widgets/ToolkitWorkarounds.h"

#if TAVREL_QT_SHARES_OUT_FILLS

#include <QProxyStyle>

class QAbstractScrollArea;

/**
 * The application's style for scroll bars, drawn in short bands along their length.
 *
 * The raster painter shares out to helper threads, started on first use, any drawing that
 * it cuts into many pieces (rows of a fill, pixels of an antialiased line): see
 * ToolkitWorkarounds.h for the versions that do, and the test that shows it. The long edge
 * lines of a scroll bar are such drawings: left as they are, the first paint of a window
 * with an always-on scroll bar starts those threads and waits for them, several
 * milliseconds of every start for lines one pixel wide. Drawn band by band, each drawing
 * stays below the size worth sharing and is done in place. Each band is the whole scroll
 * bar drawn into a small picture that holds only that band, laid over what is below.
 *
 * A standing bar comes out pixel for pixel as the style draws it. In a lying bar, a few
 * pixels of the edge lines near the arrow buttons come out some levels apart (a long line
 * cut short is stepped from another end); nothing that can be seen.
 */
class BandedScrollBarStyle : public QProxyStyle {
public:
    /**
     * Device pixels per band along the bar: few enough that no single drawing in a band
     * (the style strokes a whole outline at once) reaches the size the painter shares out.
     */
    static constexpr int kBand = 32;
    /** Pixels drawn around the control's rectangle, where the style's outline may reach. */
    static constexpr int kMargin = 4;

    /** A proxy of the application's current style (a fresh instance of the same kind). */
    BandedScrollBarStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    /** Gives both scroll bars of the area this style, owned by the area. */
    static void install(QAbstractScrollArea* area);
};

#endif  // TAVREL_QT_SHARES_OUT_FILLS
