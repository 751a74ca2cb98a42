#include "widgets/SpinEdit.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <limits>

namespace {

/** The text between the prefix and the suffix, without surrounding blanks. */
QString numberPart(const QString& text, const QString& prefix, const QString& suffix) {
    QString t = text;
    if (!prefix.isEmpty() && t.startsWith(prefix)) t.remove(0, prefix.size());
    if (!suffix.isEmpty() && t.endsWith(suffix)) t.chop(suffix.size());
    return t.trimmed();
}

}  // namespace

SpinEdit::SpinEdit(const QString& name, int minimum, int maximum, int value, QWidget* parent)
    : QSpinBox(parent) {
    setObjectName(name);
    setRange(minimum, maximum);
    setValue(value);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setFocusPolicy(Qt::StrongFocus);
}

void SpinEdit::setTypingEnabled(bool enabled) {
    // Only the line edit becomes read-only: the arrows (buttons and Up/Down keys) still step.
    lineEdit()->setReadOnly(!enabled);
}

QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const {
    // Anything may be typed: an out-of-range number or a non-number is only "intermediate",
    // and fixup() brings it back into the range when the field is left.
    const QString t = numberPart(input, prefix(), suffix());
    bool ok = false;
    const qlonglong v = locale().toLongLong(t, &ok);
    if (ok && v >= minimum() && v <= maximum()) return QValidator::Acceptable;
    return QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const {
    input = prefix() + textFromValue(clamped(input)) + suffix();
}

int SpinEdit::valueFromText(const QString& text) const { return clamped(text); }

int SpinEdit::clamped(const QString& text) const {
    const QString t = numberPart(text, prefix(), suffix());
    bool ok = false;
    qlonglong v = locale().toLongLong(t, &ok);
    if (!ok) v = t.toLongLong(&ok);  // digits typed without the locale's group separators
    if (!ok) {
        // A run of digits too long for 64 bits is still a number beyond one of the bounds.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        if (digits.match(t).hasMatch())
            v = t.startsWith(QLatin1Char('-')) ? std::numeric_limits<qlonglong>::min()
                                               : std::numeric_limits<qlonglong>::max();
        else
            return minimum();  // not a number: reads as the lower bound
    }
    if (v < minimum()) return minimum();
    if (v > maximum()) return maximum();
    return static_cast<int>(v);
}
