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
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void StopPicture::keyPressEvent(QKeyEvent* event) {
    // A tool button answers Space only; the stop must answer Enter as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

bool StopPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) setAccessibleName(toolTip());
    return QToolButton::event(event);
}
