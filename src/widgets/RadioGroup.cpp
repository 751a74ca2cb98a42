#include "widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items,
                       int columns, int itemIndex, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    setObjectName(name);
    setAccessibleName(caption);
    group_->setExclusive(true);

    // Items fill the first column top to bottom, then the next one, as many rows as needed.
    const int cols = std::max(1, columns);
    const int rows = std::max<int>(1, (items.size() + cols - 1) / cols);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(name + QStringLiteral("_") + QString::number(i));
        button->setFocusPolicy(Qt::StrongFocus);
        group_->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
        buttons_.append(button);
    }
    if (itemIndex >= 0 && itemIndex < buttons_.size()) buttons_[itemIndex]->setChecked(true);
    takeTabOnChecked();

    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
    connect(group_, &QButtonGroup::idToggled, this, [this] { takeTabOnChecked(); });
}

void RadioGroup::takeTabOnChecked() {
    // Tab enters the group on its checked item, so that Space there changes nothing; the
    // arrows move from item to item (and check them) whatever their focus policy. Without
    // a checked item Tab enters on the first.
    const int checked = group_->checkedId();
    for (int i = 0; i < buttons_.size(); ++i) {
        const bool entry = checked >= 0 ? i == checked : i == 0;
        buttons_[i]->setFocusPolicy(entry ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= buttons_.size()) {
        // No choice: an exclusive group cannot uncheck its last button by itself.
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    buttons_[index]->setChecked(true);
    // setChecked() does not make the group emit idClicked, so the signal is sent here, even when
    // the item was already chosen; clearing the choice above sends none.
    emit itemClicked(index);
}

QString RadioGroup::itemText(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index]->text() : QString();
}

bool RadioGroup::setItemText(int index, const QString& text) {
    if (index < 0 || index >= buttons_.size()) return false;
    buttons_[index]->setText(text);
    return true;
}

int RadioGroup::count() const { return static_cast<int>(buttons_.size()); }

// With nothing checked the index is -1, which itemText() turns into an empty string.
QString RadioGroup::currentText() const { return itemText(itemIndex()); }

QRadioButton* RadioGroup::button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}
