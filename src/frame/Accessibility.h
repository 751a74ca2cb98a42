#pragma once

#include <QStringList>

class QLabel;
class QWidget;

namespace Accessibility {

/**
 * Makes the label the field's caption: its mnemonic focuses the field and screen readers
 * name the field by the label's text (a caption set that relabels it renames the field).
 */
void nameByLabel(QLabel* label, QWidget* field);

/**
 * The visible controls under `root` that a keyboard user cannot reach (buttons and
 * editable fields without Tab focus) or that a screen reader cannot name (no accessible
 * name of their own, from their label or from their caption). Each one is a bug.
 */
QStringList problems(QWidget* root);

}  // namespace Accessibility
