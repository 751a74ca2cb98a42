#pragma once

#include <QToolButton>

/**
 * The emergency-stop picture: a stop sign that ends the program when clicked. It takes no
 * keyboard focus and answers no key, so that a stray Tab and Space can never end a session
 * and lose its measurements; a mouse click and a screen reader's press action still work.
 * Screen readers announce it by its hint.
 */
class StopPicture : public QToolButton {
    Q_OBJECT
public:
    StopPicture(const QString& hint, QWidget* parent = nullptr);

protected:
    /** No key presses the picture, even if the focus was put on it by a program. */
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    /** The hint is the picture's name: a new hint renames it for screen readers. */
    bool event(QEvent* event) override;
};
