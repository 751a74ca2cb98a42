#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

/**
 * A captioned group of exclusive choices laid out in columns; items are numbered from 0
 * for selection and from 1 by caption sets. Tab enters the group on its checked item;
 * arrow keys move between items.
 */
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
               int itemIndex, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QString itemText(int index) const;
    /** Replaces the text of item `index` (from 0); returns false when there is no such item. */
    bool setItemText(int index, const QString& text);
    int count() const;
    /** Text of the chosen item (empty when none). */
    QString currentText() const;
    QRadioButton* button(int index) const;

signals:
    /** A user or program selection of item `index`. */
    void itemClicked(int index);

private:
    /** Only the checked item (or the first, when none is) is a stop of Tab. */
    void takeTabOnChecked();

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};
