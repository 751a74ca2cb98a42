#include "widgets/SymbolLabel.h"

#include <iterator>

namespace {

// The Symbol font's letters in alphabetical order of the Latin key that types them. The
// font follows the Greek keyboard, not the alphabet: c is chi, q theta, j and J the
// alternative phi and theta, v the alternative pi (omega symbol) and V the final sigma.
constexpr char16_t kLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
constexpr char16_t kUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
static_assert(std::size(kLower) == 27 && std::size(kUpper) == 27);

}  // namespace

SymbolLabel::SymbolLabel(const QString& name, const QString& symbolText, QWidget* parent)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setSymbolText(symbolText);
}

void SymbolLabel::setSymbolText(const QString& symbolText) {
    symbolText_ = symbolText;
    setText(greekFromSymbol(symbolText));
}

QString SymbolLabel::greekFromSymbol(const QString& symbolText) {
    QString greek = symbolText;
    for (QChar& c : greek) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(kLower[u - u'a']);
        else if (u >= u'A' && u <= u'Z')
            c = QChar(kUpper[u - u'A']);
    }
    return greek;
}
