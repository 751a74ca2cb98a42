#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

class QLabel;

namespace Accessibility {

/** One piece of a field's spoken name: the text a control shows, or a fixed text. */
struct NamePart {
    NamePart(QWidget* control) : control(control) {}
    NamePart(const QString& text) : text(text) {}
    NamePart(const char* text) : text(QString::fromUtf8(text)) {}
    QPointer<QWidget> control;  ///< a label, button or group box; its shown text is read
    QString text;               ///< used when there is no control
};

/**
 * Makes the label the field's caption: its mnemonic focuses the field and screen readers
 * name the field by the label's text (a caption set that relabels it renames the field).
 */
void nameByLabel(QLabel* label, QWidget* field);

/**
 * Names the field after several labels written one after the other, as they read on
 * screen ("ρ" and "^2" name the field "ρ^2"); the first label is the field's caption.
 */
void nameByLabels(std::initializer_list<QLabel*> labels, QWidget* field);

/**
 * Names the field after the texts of `parts` joined by `separator`, as shown now and again
 * at every refreshNames(): a field under a button in a row is named by the row and the
 * button ("Moyenne 0.5mm").
 */
void nameByParts(QWidget* field, const QList<NamePart>& parts,
                 const QString& separator = QStringLiteral(" "));

/**
 * Names again every field under `root` named by nameByLabel(), nameByLabels() or
 * nameByParts(), from the texts its parts show now (after a caption set relabels them).
 */
void refreshNames(QWidget* root);

/** The text a label, button or group box shows, without its mnemonic marks. */
QString shownText(QWidget* control);

/**
 * The visible controls under `root` that a keyboard user cannot reach (buttons and
 * editable fields without Tab focus) or that a screen reader cannot name (no accessible
 * name of their own, from their label or from their caption). Each one is a bug.
 */
QStringList problems(QWidget* root);

}  // namespace Accessibility
