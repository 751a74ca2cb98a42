#include "widgets/WrappingRow.h"

#include <QBoxLayout>
#include <QWidget>

namespace {

/**
 * The lines one above the other. A control that changes size invalidates the host's layout,
 * this column, and not the line that holds the control: the column passes it on, so that
 * the host's size hint is that of the controls as they are now (a window reads it at once
 * after a change of zoom, before any layout pass).
 */
class LineColumn : public QVBoxLayout {
public:
    void invalidate() override {
        for (int i = 0; i < count(); ++i)
            if (QLayout* line = itemAt(i)->layout()) line->invalidate();
        QVBoxLayout::invalidate();
    }
};

}  // namespace

WrappingRow::WrappingRow(QBoxLayout* row, QWidget* host) : QObject(host) {
    column_ = new LineColumn;
    column_->setContentsMargins(row->contentsMargins());
    column_->setSpacing(row->spacing());
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < row->count(); ++i) items_ << Item{row->itemAt(i), row->stretch(i)};
    placed_ = QList<int>(items_.size(), 0);
    lines_ << row;
    column_->addLayout(row);
    host->setLayout(column_);
}

QList<int> WrappingRow::linesAt(int width) const {
    const QMargins margins = column_->contentsMargins();
    const int room = width - margins.left() - margins.right();
    const int spacing = std::max(0, lines_.first()->spacing());
    // Where the whole row fits at its least widths it stays one line, as the row it was.
    int least = 0;
    int shown = 0;
    for (const Item& item : items_) {
        // A fixed spacing is an empty item with a width; no spacing goes around it.
        least += item.item->minimumSize().width();
        if (!item.item->isEmpty()) ++shown;
    }
    least += spacing * std::max(0, shown - 1);
    if (least <= room) return QList<int>(items_.size(), 0);
    // Else each line holds as many items at the widths they ask for as it can.
    QList<int> lines;
    int line = 0;
    int used = 0;
    bool started = false;
    for (const Item& item : items_) {
        const bool empty = item.item->isEmpty();
        const int asked = empty ? item.item->minimumSize().width() : item.item->sizeHint().width();
        if (started && !empty && used + spacing + asked > room) {
            ++line;
            used = 0;
            started = false;
        }
        used += (started && !empty ? spacing : 0) + asked;
        started = started || !empty;
        lines << line;
    }
    return lines;
}

void WrappingRow::fit(int width) {
    const QList<int> wanted = linesAt(width);
    if (wanted == placed_) return;
    for (QBoxLayout* line : lines_)
        while (line->count() > 0) line->takeAt(0);
    const int needed = wanted.isEmpty() ? 1 : wanted.last() + 1;
    while (lines_.size() > needed) {
        QBoxLayout* spare = lines_.takeLast();
        column_->removeItem(spare);
        delete spare;
    }
    while (lines_.size() < needed) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(lines_.first()->spacing());
        column_->addLayout(line);
        lines_ << line;
    }
    for (qsizetype i = 0; i < items_.size(); ++i) {
        QBoxLayout* line = lines_[wanted[i]];
        const Item& item = items_[i];
        if (QLayout* group = item.item->layout()) {
            group->setParent(nullptr);
            line->addLayout(group, item.stretch);
        } else {
            line->addItem(item.item);
            line->setStretch(line->count() - 1, item.stretch);
        }
    }
    placed_ = wanted;
    column_->invalidate();
}
