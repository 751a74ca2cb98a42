#pragma once

#include <QToolButton>

/**
 * The emergency-stop picture: a stop sign that can be clicked, reached with Tab and
 * pressed with Space or Enter; screen readers announce it by its hint.
 */
class StopPicture : public QToolButton {
    Q_OBJECT
public:
    StopPicture(const QString& hint, QWidget* parent = nullptr);

protected:
    /** Enter and Return press the picture as Space does. */
    void keyPressEvent(QKeyEvent* event) override;
    /** The hint is the picture's name: a new hint renames it for screen readers. */
    bool event(QEvent* event) override;
};
