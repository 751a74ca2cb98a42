#include "widgets/ProgramZoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

/** The design sizes of a control, recorded the first time the zoom meets it. */
const char* const kBaseProperty = "tavrelZoomBase";
/** The font a managed window had before the zoom gave it its own. */
const char* const kWindowFontProperty = "tavrelZoomFont";
/** The factor last applied to a managed window. */
const char* const kFactorProperty = "tavrelZoomFactor";
const char* const kSettingsKey = "zoom/percent";
/** A picture's design size and the picture it was given, with the key of the one shown. */
const char* const kPictureProperty = "tavrelZoomPicture";

int current = ProgramZoom::kMinimum;
bool persistent = false;

QList<QPointer<QWidget>>& windows() {
    static QList<QPointer<QWidget>> list;
    return list;
}

QSettings settings() { return QSettings(QStringLiteral("Tavrel"), QStringLiteral("Tavrel")); }

int toStep(int percent) {
    const int clamped = std::clamp(percent, ProgramZoom::kMinimum, ProgramZoom::kMaximum);
    const int steps =
        static_cast<int>(std::lround(double(clamped - ProgramZoom::kMinimum) / ProgramZoom::kStep));
    return ProgramZoom::kMinimum + steps * ProgramZoom::kStep;
}

/** A control's design sizes: least and largest width and height, and its font's size. */
struct Base {
    int minW = 0, minH = 0, maxW = QWIDGETSIZE_MAX, maxH = QWIDGETSIZE_MAX;
    qreal pointSize = -1;  ///< the font's point size, or
    int pixelSize = -1;    ///< its pixel size when it has none
    QSize iconSize;        ///< a button's picture, when it shows one
};

int unscaled(int size, double factor) {
    return size >= QWIDGETSIZE_MAX ? size : static_cast<int>(std::lround(size / factor));
}

/**
 * The control's design sizes, read the first time the zoom meets it. A control made in a
 * window already zoomed by `factor` took its sizes from the zoomed text: they are divided
 * by it.
 */
Base baseOf(QWidget* widget, double factor) {
    const QVariant kept = widget->property(kBaseProperty);
    if (kept.isValid()) {
        const QVariantList v = kept.toList();
        return {v[0].toInt(),  v[1].toInt(), v[2].toInt(), v[3].toInt(),
                v[4].toReal(), v[5].toInt(), v[6].toSize()};
    }
    Base base{unscaled(widget->minimumWidth(), factor),
              unscaled(widget->minimumHeight(), factor),
              unscaled(widget->maximumWidth(), factor),
              unscaled(widget->maximumHeight(), factor),
              -1,
              -1,
              QSize()};
    // Every control's own size, not only those set on it: a control with a style sheet no
    // longer inherits its window's font, and one set larger keeps its proportion.
    const QFont font = widget->font();
    if (font.pointSizeF() > 0)
        base.pointSize = font.pointSizeF() / factor;
    else
        base.pixelSize = unscaled(font.pixelSize(), factor);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->icon().isNull())
        base.iconSize = QSize(unscaled(button->iconSize().width(), factor),
                              unscaled(button->iconSize().height(), factor));
    widget->setProperty(kBaseProperty, QVariantList{base.minW, base.minH, base.maxW, base.maxH,
                                                    base.pointSize, base.pixelSize, base.iconSize});
    return base;
}

int scaled(int size, double factor) { return static_cast<int>(std::lround(size * factor)); }

QFont scaledFont(QFont font, qreal pointSize, int pixelSize, double factor) {
    if (pointSize > 0)
        font.setPointSizeF(pointSize * factor);
    else if (pixelSize > 0)
        font.setPixelSize(std::max(1, scaled(pixelSize, factor)));
    return font;
}

/**
 * A label showing a picture shows it at the zoom's size: the picture it was given at the
 * design size, scaled smoothly. A picture given while zoomed (a caption drawn again in
 * another language) is the new design picture, taken at its size divided by the factor it
 * was drawn for.
 */
void zoomPicture(QLabel* label, double previous, double factor) {
    const QPixmap shown = label->pixmap();
    if (shown.isNull()) return;
    QVariantList kept = label->property(kPictureProperty).toList();
    if (kept.size() != 3 || kept[2].toLongLong() != shown.cacheKey()) {
        const QSizeF size = shown.deviceIndependentSize() / previous;
        kept = {shown, size.toSize(), shown.cacheKey()};
    }
    const auto design = kept[0].value<QPixmap>();
    const QSize designSize = kept[1].toSize();
    const qreal ratio = label->devicePixelRatioF();
    const QSize target(scaled(designSize.width(), factor), scaled(designSize.height(), factor));
    QPixmap zoomed =
        target == design.deviceIndependentSize().toSize()
            ? design
            : design.scaled(target * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (zoomed.cacheKey() != design.cacheKey()) zoomed.setDevicePixelRatio(ratio);
    label->setPixmap(zoomed);
    kept[2] = label->pixmap().cacheKey();
    label->setProperty(kPictureProperty, kept);
}

void applyTo(QWidget* window) {
    const double factor = current / 100.0;
    const QVariant applied = window->property(kFactorProperty);
    const double previous = applied.isValid() ? applied.toDouble() : 1.0;
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    QList<std::pair<QWidget*, Base>> bases;
    bases.reserve(controls.size());
    // Every design size is read before any font changes, so that none is read grown.
    for (QWidget* control : controls)
        if (!control->isWindow()) bases.append({control, baseOf(control, previous)});
    window->setProperty(kFactorProperty, factor);

    QVariant windowFont = window->property(kWindowFontProperty);
    if (!windowFont.isValid()) {
        windowFont = window->font();
        window->setProperty(kWindowFontProperty, windowFont);
    }

    // Sizes first, then fonts: a control that widens itself for its text in a new font has
    // the last word.
    for (auto& [control, base] : bases) {
        control->setMinimumSize(scaled(base.minW, factor), scaled(base.minH, factor));
        control->setMaximumSize(
            base.maxW >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(base.maxW, factor),
            base.maxH >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : scaled(base.maxH, factor));
    }
    for (auto& [control, base] : bases) {
        // Pictures grow as the text does: a stop sign or a logo stays in proportion.
        if (auto* label = qobject_cast<QLabel*>(control)) zoomPicture(label, previous, factor);
        if (auto* button = qobject_cast<QAbstractButton*>(control);
            button && base.iconSize.isValid())
            button->setIconSize(QSize(scaled(base.iconSize.width(), factor),
                                      scaled(base.iconSize.height(), factor)));
        control->setFont(scaledFont(control->font(), base.pointSize, base.pixelSize, factor));
    }
    // The window last: when it hears of its new font, its controls have theirs.
    const QFont design = windowFont.value<QFont>();
    window->setFont(scaledFont(design, design.pointSizeF(), design.pixelSize(), factor));
}

void applyEverywhere() {
    QList<QPointer<QWidget>>& list = windows();
    list.removeAll(nullptr);
    for (const QPointer<QWidget>& window : list) applyTo(window);
}

void save() {
    if (!persistent) return;
    QSettings kept = settings();
    kept.setValue(QLatin1String(kSettingsKey), current);
}

}  // namespace

namespace ProgramZoom {

int percent() { return current; }

void setPercent(int percent) {
    const int step = toStep(percent);
    const bool changed = step != current;
    current = step;
    if (changed) applyEverywhere();
}

void zoomIn() {
    setPercent(current + kStep);
    save();
}

void zoomOut() {
    setPercent(current - kStep);
    save();
}

void reset() {
    setPercent(kMinimum);
    save();
}

void manage(QWidget* window) {
    if (!window || windows().contains(window)) return;
    windows().append(window);
    const auto shortcut = [window](QList<QKeySequence> keys, void (*action)()) {
        // Two shortcuts on the same keys would both be ambiguous and neither would fire.
        QList<QKeySequence> unique;
        for (const QKeySequence& k : keys)
            if (!unique.contains(k)) unique << k;
        auto* made = new QShortcut(window);
        made->setKeys(unique);
        made->setContext(Qt::WindowShortcut);
        made->setAutoRepeat(false);
        QObject::connect(made, &QShortcut::activated, window, action);
    };
    // Ctrl with "+" (shifted on many keyboards, where "=" is the same key unshifted), "−" and
    // "0"; the keypad's keys count as the same.
    shortcut({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Plus),
              QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             &zoomIn);
    shortcut({QKeySequence(QKeySequence::ZoomOut), QKeySequence(Qt::CTRL | Qt::Key_Minus)},
             &zoomOut);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_0)}, &reset);
    if (current != kMinimum) applyTo(window);
}

QList<QWidget*> managedWindows() {
    QList<QWidget*> list;
    for (const QPointer<QWidget>& window : windows())
        if (window) list << window;
    return list;
}

int percentForScreen(const QScreen* screen) {
    // The area the windows get there, without the desktop's panels.
    return screen ? percentForScreenSize(screen->availableGeometry().size()) : kMinimum;
}

int percentForScreenSize(const QSize& size) {
    if (size.width() <= 1600) return kMinimum;
    // As large as the design's 1024×768 is on its screen, in both directions, and never
    // larger: the step below, so that a window that shows whole on a laptop shows whole.
    const double fit = std::min(size.width() / 1024.0, size.height() / 768.0);
    const int steps = static_cast<int>(std::floor((fit * 100 - kMinimum) / kStep + 1e-9));
    return toStep(kMinimum + std::max(0, steps) * kStep);
}

void setPersistent(bool on) { persistent = on; }

int startPercent(const QScreen* screen) {
    if (persistent) {
        const QVariant kept = settings().value(QLatin1String(kSettingsKey));
        bool ok = false;
        const int value = kept.toInt(&ok);
        if (kept.isValid() && ok) return toStep(value);
    }
    return percentForScreen(screen);
}

}  // namespace ProgramZoom
