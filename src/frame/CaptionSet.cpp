/*
 * Relabels a window from a table of texts, where a row names a control, one of its properties and
 * the text to write there. applyLanguage() picks the set for a language code and hands it to
 * applyCaptionSet(), which sends the rows one by one through applyRow() to the setter for their
 * property. A setter that cannot do its work answers false; that row is added to the returned list
 * and the remaining rows still go in. Rows are applied in order, so a later one overrides an
 * earlier one for the same control and property.
 */
#include "frame/CaptionSet.h"

#include "frame/Accessibility.h"
#include "frame/Language.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"
#include "widgets/RadioGroup.h"
#include "widgets/SymbolLabel.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

namespace {

// Tries the kinds of control from the special to the general: the window by identity, then
// SymbolLabel ahead of QLabel, so that plain setText() does not claim a label that needs
// setSymbolText(). A control of no kind tested here gives false.
bool setCaption(QObject* control, QWidget* window, const QString& text) {
    if (control == window) {
        window->setWindowTitle(text);
        return true;
    }
    // A set writes the Symbol font's Latin letters where the label shows Greek ones.
    if (auto* symbol = qobject_cast<SymbolLabel*>(control)) {
        symbol->setSymbolText(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
        return true;
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(text);
        // The accessible name is stored apart from the title: without this line a name given
        // earlier would go on being announced.
        group->setAccessibleName(text);
        return true;
    }
    return false;
}

bool setText(QObject* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
        return true;
    }
    return false;
}

bool setHint(QObject* control, const QString& text) {
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget) return false;
    widget->setToolTip(text);
    return true;
}

bool setMemoLine(QObject* control, int line, const QString& text) {
    auto* memo = qobject_cast<QPlainTextEdit*>(control);
    if (!memo || line < 1) return false;
    // A translation is one sentence, broken into lines of its own: the design's lines are
    // found in the French text, put back first.
    Language::translateTexts(memo, Language::kFrench);
    const QTextBlock block = memo->document()->findBlockByNumber(line - 1);
    if (!block.isValid()) return false;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    return true;
}

// "window" is taken for the window itself before any search, so a child of that name cannot be
// addressed. Other names are searched at every depth below the window, and a name not found gives
// false.
bool applyRow(QWidget* window, const CaptionRow& row) {
    const QString name = QString::fromUtf8(row.control);
    QObject* control = name == QLatin1String("window") ? window : window->findChild<QObject*>(name);
    if (!control) return false;
    const QString text = QString::fromUtf8(row.text);
    switch (row.property) {
        case CaptionProperty::Caption:
            return setCaption(control, window, text);
        case CaptionProperty::Text:
            return setText(control, text);
        case CaptionProperty::Hint:
            return setHint(control, text);
        case CaptionProperty::TitleLine: {
            auto* chart = qobject_cast<ChartPanel*>(control);
            return chart && chart->setTitleLine(row.index, text);
        }
        case CaptionProperty::MemoLine:
            return setMemoLine(control, row.index, text);
        case CaptionProperty::Item: {
            auto* group = qobject_cast<RadioGroup*>(control);
            // Rows number the items from 1 and setItemText() from 0: index 1 writes item 0.
            return group && group->setItemText(row.index - 1, text);
        }
        case CaptionProperty::SeriesTitle: {
            auto* series = qobject_cast<ChartSeries*>(control);
            if (!series) return false;
            series->setTitle(text);
            return true;
        }
    }
    return false;
}

}  // namespace

// A failed caption row for a control "Total" with the text "Somme" is described as: Total [0 0]:
// "Somme", the first number being the property's position in the enum.
QStringList applyCaptionSet(QWidget* window, const CaptionSet& set) {
    QStringList problems;
    for (const CaptionRow& row : set.rows) {
        if (!applyRow(window, row)) {
            problems << QStringLiteral("%1 [%2 %3]: \"%4\"")
                            .arg(QString::fromUtf8(row.control))
                            .arg(static_cast<int>(row.property))
                            .arg(row.index)
                            .arg(QString::fromUtf8(row.text));
        }
    }
    // Labels and captions also name fields for screen readers: the names follow the texts.
    Accessibility::refreshNames(window);
    return problems;
}

// The first set with this code is used. An empty result stands both for a set applied in full and
// for a code that no set has.
QStringList applyLanguage(QWidget* window, const QString& languageCode,
                          std::initializer_list<const CaptionSet*> sets) {
    for (const CaptionSet* set : sets) {
        if (languageCode == QString::fromUtf8(set->languageCode))
            return applyCaptionSet(window, *set);
    }
    return {};
}

// The rows keep the pointers they are given: the title and the texts of `own` must outlive the
// vector, as string literals do. Since `own` comes last, it can also replace one of the shared
// captions.
std::vector<CaptionRow> seriesCaptionRows(const char* windowTitle,
                                          std::initializer_list<CaptionRow> own) {
    using P = CaptionProperty;
    std::vector<CaptionRow> rows = {
        {"window", P::Caption, 0, windowTitle},
        {"N", P::Caption, 0, QT_TRANSLATE_NOOP("Tavrel", "N")},
        {"Moyenne_", P::Caption, 0, QT_TRANSLATE_NOOP("Tavrel", "Moyenne")},
        {"EcartType", P::Caption, 0, QT_TRANSLATE_NOOP("Tavrel", "EcartType")},
        {"Total", P::Caption, 0, QT_TRANSLATE_NOOP("Tavrel", "Total")},
        {"Nb_de_mesures", P::Caption, 0, QT_TRANSLATE_NOOP("Tavrel", "Nb de mesures")},
        {"No_de_mesure", P::Caption, 0, QT_TRANSLATE_NOOP("Tavrel", "No_de_mesure")},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}
