#pragma once

#include <QStringList>

class QWidget;

namespace Accessibility {

/**
 * The visible controls under `root` that a keyboard user cannot reach (buttons and
 * editable fields without Tab focus) or that a screen reader cannot name (no accessible
 * name of their own, from their label or from their caption). Each one is a bug.
 */
QStringList problems(QWidget* root);

}  // namespace Accessibility
