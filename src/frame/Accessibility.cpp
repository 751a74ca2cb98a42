#include "frame/Accessibility.h"

#include "frame/Language.h"

#include "widgets/ChartPanel.h"
#include "widgets/StopPicture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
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

/** Object name of the record a named field keeps of what names it. */
constexpr char kNameSource[] = "tavrel_accessibleNameSource";

/** What names a field: kept as a child of the field, so that it goes with it. */
class NameSource : public QObject {
public:
    NameSource(QWidget* field, const QList<Accessibility::NamePart>& parts,
               const QString& separator)
        : QObject(field), parts_(parts), separator_(separator) {
        setObjectName(QString::fromLatin1(kNameSource));
    }

    void apply() const {
        QStringList pieces;
        for (const Accessibility::NamePart& part : parts_)
            // A fixed piece is a French text: it is read in the interface's language, as
            // the field's window reads it.
            pieces << (part.control ? Accessibility::shownText(part.control)
                                    : Language::textIn(static_cast<QWidget*>(parent()), part.text));
        static_cast<QWidget*>(parent())->setAccessibleName(pieces.join(separator_));
    }

private:
    QList<Accessibility::NamePart> parts_;
    QString separator_;
};

/** The mnemonic marks of a caption: "&Menu" reads "Menu", "&&" reads "&". */
QString withoutMnemonics(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

}  // namespace

namespace Accessibility {

void nameByLabel(QLabel* label, QWidget* field) { nameByLabels({label}, field); }

void nameByLabels(std::initializer_list<QLabel*> labels, QWidget* field) {
    if (labels.size() != 0) (*labels.begin())->setBuddy(field);
    nameByParts(field, QList<NamePart>(labels.begin(), labels.end()), QString());
}

void nameByParts(QWidget* field, const QList<NamePart>& parts, const QString& separator) {
    // A field has one name: a new naming replaces the old one.
    delete field->findChild<QObject*>(QString::fromLatin1(kNameSource), Qt::FindDirectChildrenOnly);
    (new NameSource(field, parts, separator))->apply();
}

void refreshNames(QWidget* root) {
    const auto sources = root->findChildren<QObject*>(QString::fromLatin1(kNameSource));
    for (QObject* source : sources) {
        if (auto* named = dynamic_cast<NameSource*>(source)) named->apply();
    }
}

QString shownText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label's text is shown as it is, mnemonic marks aside when it has a buddy.
        return label->buddy() ? withoutMnemonics(label->text()) : label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return withoutMnemonics(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(control)) return withoutMnemonics(group->title());
    return control ? control->accessibleName() : QString();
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
        // The stop picture is left out of the keyboard's way on purpose: a stray key must not
        // end the program. Screen readers still press it.
        // Of a group of radio buttons Tab reaches the checked one and the arrows the others
        // (Qt takes Tab from the others once one of them had the focus).
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        const bool needsFocus =
            !qobject_cast<ChartPanel*>(widget) && !isReadOnlyText(widget) &&
            !qobject_cast<StopPicture*>(widget) &&
            !(radio && !radio->isChecked() && (radio->group() || radio->autoExclusive()));
        if (needsFocus && !(widget->focusPolicy() & Qt::TabFocus))
            found << who + QStringLiteral(": not reachable with the keyboard");
    }
    return found;
}

}  // namespace Accessibility
