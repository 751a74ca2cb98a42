#pragma once

#include <QList>
#include <QObject>

class QBoxLayout;
class QLayoutItem;
class QVBoxLayout;
class QWidget;

/**
 * A row of controls that goes on to a second line (and a third) when the width it is given
 * cannot hold it: a window's top row at a projector's zoom on a laptop's screen. Where the
 * row fits, it is the row it was given, laid out exactly as before; where it does not, its
 * items (a control, a group of controls in a layout of their own, a stretch) keep their
 * order, their stretch and their alignment, and as many as fit stand on each line.
 */
class WrappingRow : public QObject {
    Q_OBJECT
public:
    /**
     * Takes over `row`, a horizontal box layout that holds the controls, and sets it on
     * `host` as the first line; the row's margins become the host's.
     */
    WrappingRow(QBoxLayout* row, QWidget* host);

    /** Spreads the items over as few lines as `width` pixels allow (one line: the row). */
    void fit(int width);
    /** How many lines the row takes now. */
    int lineCount() const { return static_cast<int>(lines_.size()); }

private:
    struct Item {
        QLayoutItem* item;
        int stretch;
    };
    /** The line each item goes to at `width`, by the widths the items ask for. */
    QList<int> linesAt(int width) const;

    QVBoxLayout* column_ = nullptr;
    QList<QBoxLayout*> lines_;
    QList<Item> items_;
    QList<int> placed_;  ///< the line of each item now
};
