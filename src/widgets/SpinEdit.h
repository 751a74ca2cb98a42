#pragma once

#include <QSpinBox>

#include <optional>

/**
 * A whole-number field with arrows. A typed value outside the range is brought back to
 * the nearest bound when the field loses the focus; a text that is not a number reads as
 * the lower bound; a negative number is below the range and comes back as the lower bound.
 * Digit groups read as the number ("60 000", grouped with a space, a no-break space or the
 * locale's group separator). With typing disabled the value changes by the arrows only.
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
    /** The whole number the text reads as, if it is one (saturated beyond 64 bits). */
    std::optional<qlonglong> number(const QString& text) const;
    int clamped(const QString& text) const;
};
