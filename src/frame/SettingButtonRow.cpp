/*
 * Builds a row of buttons with two result fields under each, and finds, fills or empties them by
 * slot. The constructor appends to parallel lists in table order, so one index reaches the button,
 * both fields and the setting of a slot. Double-clicks on mean fields come in through an event
 * filter and leave as a signal.
 */
#include "frame/SettingButtonRow.h"

#include "frame/FormKit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

void colourText(QLineEdit* field, const QColor& colour) {
    // Changing a copy of the field's own palette keeps its other colours.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, colour);
    field->setPalette(palette);
}

}  // namespace

SettingButtonRow::SettingButtonRow(QWidget* parent, const QList<SettingButton>& table)
    : SettingButtonRow(parent, table, Style{}) {}

SettingButtonRow::SettingButtonRow(QWidget* parent, const QList<SettingButton>& table,
                                   const Style& style)
    : QObject(parent) {
    for (const SettingButton& entry : table) {
        buttons_ << FormKit::button(entry.button, QString::fromUtf8(entry.caption), parent);
        QLineEdit* mean = FormKit::field(entry.meanField, parent);
        QLineEdit* deviation = FormKit::field(entry.deviationField, parent);
        colourText(mean, style.meanColor);
        colourText(deviation, style.deviationColor);
        mean->installEventFilter(this);
        means_ << mean;
        deviations_ << deviation;
        settings_ << entry.setting;
    }
    // A QList of derived pointers does not convert to one of base pointers, so the lists are
    // copied element by element.
    QList<QAbstractButton*> buttons(buttons_.begin(), buttons_.end());
    QList<QWidget*> means(means_.begin(), means_.end());
    QList<QWidget*> deviations(deviations_.begin(), deviations_.end());
    layout_ = FormKit::fieldsUnderButtons(
        buttons, {{style.meanRowName, means}, {style.deviationRowName, deviations}});
}

SettingButtonRow::~SettingButtonRow() {
    // A grid added to another layout has a parent, which deletes it; only an orphan is deleted
    // here. The QPointer is null if the grid is already gone.
    if (layout_ && !layout_->parent()) delete layout_.data();
}

int SettingButtonRow::slotOf(const QObject* control) const {
    for (int slot = 0; slot < size(); ++slot)
        if (control == buttons_[slot] || control == means_[slot] || control == deviations_[slot])
            return slot;
    return -1;
}

void SettingButtonRow::showResult(int slot, const QString& mean, const QString& deviation) {
    // Slots out of range are ignored, including the -1 of slotOf().
    if (slot < 0 || slot >= size()) return;
    means_[slot]->setText(mean);
    deviations_[slot]->setText(deviation);
}

void SettingButtonRow::clearFields(int slot, const QString& meanText) {
    if (slot < 0 || slot >= size()) return;
    means_[slot]->setText(meanText);
    deviations_[slot]->clear();
}

bool SettingButtonRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const int slot = means_.indexOf(qobject_cast<QLineEdit*>(watched));
        if (slot >= 0) emit meanDoubleClicked(slot);
    }
    // The event is passed on, so the field still handles the double-click itself.
    return QObject::eventFilter(watched, event);
}
