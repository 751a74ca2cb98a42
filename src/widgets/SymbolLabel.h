#pragma once

#include <QLabel>

/**
 * A label whose text is written in the Latin letters of the Symbol font and shown as the
 * Greek letters that font draws for them ("r" reads "ρ", "D" reads "Δ"), on screen and for
 * screen readers. Characters other than the 52 letters are shown as they are.
 */
class SymbolLabel : public QLabel {
    Q_OBJECT
public:
    SymbolLabel(const QString& name, const QString& symbolText, QWidget* parent = nullptr);

    /** Shows `symbolText` (Symbol-font letters) as its Greek letters. */
    void setSymbolText(const QString& symbolText);
    /** The text as last given, in Symbol-font letters. */
    const QString& symbolText() const { return symbolText_; }

    /**
     * The Unicode text of Symbol-font letters: a–z → α β χ δ ε φ γ η ι ϕ κ λ μ ν ο π θ ρ σ τ
     * υ ϖ ω ξ ψ ζ, A–Z → Α Β Χ Δ Ε Φ Γ Η Ι ϑ Κ Λ Μ Ν Ο Π Θ Ρ Σ Τ Υ ς Ω Ξ Ψ Ζ.
     */
    static QString greekFromSymbol(const QString& symbolText);

private:
    QString symbolText_;
};
