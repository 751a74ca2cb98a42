#include "frame/FormKit.h"

#include "frame/WarningMemo.h"
#include "sim/NumberFormat.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace FormKit {

QLabel* label(const char* name, const QString& text, QWidget* parent) {
    auto* made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QLabel* redBoldLabel(const char* name, const QString& text, QWidget* parent, int pointSizeDelta) {
    QLabel* made = label(name, text, parent);
    makeRedBold(made, pointSizeDelta);
    return made;
}

void makeRedBold(QLabel* label, int pointSizeDelta) {
    QFont font = label->font();
    font.setBold(true);
    if (pointSizeDelta) font.setPointSize(font.pointSize() + pointSizeDelta);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

SymbolLabel* symbolLabel(const char* name, const QString& symbolText, QWidget* parent) {
    return new SymbolLabel(QString::fromLatin1(name), symbolText, parent);
}

QLineEdit* field(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QLineEdit* readOnlyField(const char* name, QWidget* parent) {
    QLineEdit* edit = field(name, parent);
    edit->setReadOnly(true);
    return edit;
}

QLineEdit* resultField(const char* name, QWidget* parent, int minimumWidth) {
    QLineEdit* edit = readOnlyField(name, parent);
    edit->setFrame(false);
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

QWidget* resultPanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAutoFillBackground(true);
    setColour(panel, Qt::white, QPalette::Window);
    return panel;
}

void setColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

WarningMemo* warningMemo(const char* name, const QStringList& lines, QWidget* parent) {
    return new WarningMemo(QString::fromLatin1(name), lines, parent);
}

QGridLayout* labelledRows(std::initializer_list<std::pair<QLabel*, QWidget*>> rows) {
    auto* grid = new QGridLayout;
    int row = 0;
    for (auto [label, field] : rows) {
        Accessibility::nameByLabel(label, field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return grid;
}

QGridLayout* fieldsUnderButtons(const QList<QAbstractButton*>& buttons,
                                const QList<FieldRow>& rows) {
    auto* grid = new QGridLayout;
    for (int column = 0; column < buttons.size(); ++column)
        grid->addWidget(buttons[column], 0, column);
    for (int row = 0; row < rows.size(); ++row) {
        const FieldRow& fieldRow = rows[row];
        for (int column = 0; column < fieldRow.fields.size() && column < buttons.size(); ++column) {
            QWidget* field = fieldRow.fields[column];
            if (!field) continue;
            Accessibility::nameByParts(field, {fieldRow.name, buttons[column]});
            grid->addWidget(field, row + 1, column);
        }
    }
    return grid;
}

QString decimalSeparator() { return QLocale::system().decimalPoint(); }

QString fixed(tavrel::Real value, int precision, int digits) {
    return QString::fromStdString(
        tavrel::formatFixed(value, precision, digits, decimalSeparator().toStdString()));
}

QString general(tavrel::Real value, int precision, int digits) {
    return QString::fromStdString(
        tavrel::formatGeneral(value, precision, digits, decimalSeparator().toStdString()));
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void chainTabOrder(const QList<QWidget*>& order) {
    // A widget that takes no focus from Tab (the stop picture) has no place in the chain.
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (!(widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() &&
            widget->findChildren<QWidget*>().isEmpty())
            continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace FormKit
