/*
 * Builds a hidden, read-only memo in bold red whose size and accessible name follow its text. Each
 * text change runs nameByText(), which also makes the layout ask for sizeHint() again.
 */
#include "frame/WarningMemo.h"
#include "widgets/NamedColours.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QTextBlock>

WarningMemo::WarningMemo(const QString& name, const QStringList& lines, QWidget* parent)
    : QPlainTextEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);  // nothing to type: Tab passes it by
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, NamedColours::red);
    setPalette(palette);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setPlainText(lines.join(QLatin1Char('\n')));
    // The first text is set before the signal is connected, so it has to be named by a direct
    // call.
    nameByText();
    connect(this, &QPlainTextEdit::textChanged, this, &WarningMemo::nameByText);
    hide();
}

void WarningMemo::showWarning() {
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The delta is added to the memo's current font size, so repeated calls accumulate.
void WarningMemo::setEmphasis(int pointSizeDelta, bool underline) {
    QFont emphasised = font();
    emphasised.setPointSize(emphasised.pointSize() + pointSizeDelta);
    emphasised.setUnderline(underline);
    setFont(emphasised);
    updateGeometry();
}

// Measured with the current font: two lines of spacing 15, a frame of 1 and a document margin of 4
// give a height of 2 * 15 + 2 * (1 + 4) + 4 = 44.
QSize WarningMemo::sizeHint() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        widest = std::max(widest, metrics.horizontalAdvance(block.text()));
    const int margins = 2 * (frameWidth() + static_cast<int>(document()->documentMargin())) + 4;
    return {widest + margins, document()->blockCount() * metrics.lineSpacing() + margins};
}

void WarningMemo::nameByText() {
    // The lines break a sentence for the layout only: read as one sentence.
    setAccessibleName(toPlainText().simplified());
    updateGeometry();
}
