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

/**
 * A whole number as people type it: an optional sign ("-", "+" or the minus sign U+2212)
 * and either plain digits or groups of three set apart as the hints write them ("60 000"),
 * with a space, a no-break space U+00A0, a narrow no-break space U+202F or the locale's own
 * group separator. Digits beyond 64 bits are still a number, beyond one of the bounds.
 */
std::optional<qlonglong> readWholeNumber(const QString& t, const QLocale& locale) {
    const QString groupMarks = QStringLiteral(" \u00A0\u202F") + locale.groupSeparator();
    const QRegularExpression form(
        QStringLiteral("^([+\\-\u2212]?)([0-9]{1,3}(?:[%1][0-9]{3})+|[0-9]+)$")
            .arg(QRegularExpression::escape(groupMarks)));
    const QRegularExpressionMatch match = form.match(t);
    if (!match.hasMatch()) return std::nullopt;
    QString digits = match.captured(2);
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    const bool negative = !match.captured(1).isEmpty() && match.captured(1) != QLatin1String("+");
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok);
    constexpr auto kMax = static_cast<qulonglong>(std::numeric_limits<qlonglong>::max());
    if (!ok || magnitude > kMax)
        return negative ? std::numeric_limits<qlonglong>::min()
                        : std::numeric_limits<qlonglong>::max();
    return negative ? -static_cast<qlonglong>(magnitude) : static_cast<qlonglong>(magnitude);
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
    const std::optional<qlonglong> v = number(input);
    if (v && *v >= minimum() && *v <= maximum()) return QValidator::Acceptable;
    return QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const {
    input = prefix() + textFromValue(clamped(input)) + suffix();
}

int SpinEdit::valueFromText(const QString& text) const { return clamped(text); }

std::optional<qlonglong> SpinEdit::number(const QString& text) const {
    const QString t = numberPart(text, prefix(), suffix());
    bool ok = false;
    const qlonglong v = locale().toLongLong(t, &ok);
    if (ok) return v;
    return readWholeNumber(t, locale());
}

int SpinEdit::clamped(const QString& text) const {
    const std::optional<qlonglong> v = number(text);
    if (!v) return minimum();  // not a number: reads as the lower bound
    if (*v < minimum()) return minimum();
    if (*v > maximum()) return maximum();
    return static_cast<int>(*v);
}
