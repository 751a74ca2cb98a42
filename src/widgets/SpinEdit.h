#pragma once

#include <QSpinBox>

/**
 * A whole-number field with arrows. A typed value outside the range is brought back to
 * the nearest bound when the field loses the focus; a text that is not a number reads as
 * the lower bound. With typing disabled the value changes by the arrows only.
 */
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    SpinEdit(const QString& name, int minimum, int maximum, int value, QWidget* parent = nullptr);

    /** Arrow increment. */
    void setIncrement(int step) { setSingleStep(step); }
    /** When false the text cannot be typed, only stepped. */
    void setTypingEnabled(bool enabled);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;

private:
    int clamped(const QString& text) const;
};
