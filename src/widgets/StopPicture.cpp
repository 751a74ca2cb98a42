#include "widgets/StopPicture.h"

#include "widgets/Pictures.h"

#include <QKeyEvent>

StopPicture::StopPicture(const QString& hint, QWidget* parent) : QToolButton(parent) {
    QIcon icon;
    icon.addPixmap(Pictures::stopSign(36));
    icon.addPixmap(Pictures::stopSign(72));
    setIcon(icon);
    setIconSize(QSize(36, 36));
    setFixedSize(40, 40);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(hint);  // also its accessible name, see event()
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void StopPicture::keyPressEvent(QKeyEvent* event) {
    // Passed on to the window, as if the picture were not there: a button would take Space.
    QWidget::keyPressEvent(event);
}

void StopPicture::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }

bool StopPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) setAccessibleName(toolTip());
    return QToolButton::event(event);
}
