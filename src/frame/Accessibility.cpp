#include "frame/Accessibility.h"

#include "widgets/ChartPanel.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

/** The name a screen reader announces: the widget's own, its label's, or its caption. */
QString spokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

bool isReadOnlyText(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->isReadOnly();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) return rich->isReadOnly();
    return false;
}

bool isControl(QWidget* widget) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
           qobject_cast<QTextEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractSlider*>(widget) || qobject_cast<ChartPanel*>(widget);
}

/** The line edit inside a spin box or a combo box is part of that control. */
bool isPartOfAnotherControl(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    return parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent));
}

}  // namespace

namespace Accessibility {

void nameByLabel(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    field->setAccessibleName(label->text());
}

QStringList problems(QWidget* root) {
    QStringList found;
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) || !isControl(widget) || isPartOfAnotherControl(widget))
            continue;
        // Scroll bars of text panels and the chart's own canvas are parts, not controls.
        if (qobject_cast<QAbstractSlider*>(widget) && !widget->objectName().size()) continue;
        const QString who = widget->objectName().isEmpty()
                                ? QString::fromLatin1(widget->metaObject()->className())
                                : widget->objectName();
        if (spokenName(widget).isEmpty()) found << who + QStringLiteral(": no accessible name");
        const bool needsFocus = !qobject_cast<ChartPanel*>(widget) && !isReadOnlyText(widget);
        if (needsFocus && !(widget->focusPolicy() & Qt::TabFocus))
            found << who + QStringLiteral(": not reachable with the keyboard");
    }
    return found;
}

}  // namespace Accessibility
