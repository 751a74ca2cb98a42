#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QWidget;

/** The property of a control that a caption row writes. */
enum class CaptionProperty {
    Caption,      ///< label, button or group caption; the window's title for the control "window";
                  ///< a Greek-letter label takes the Symbol font's Latin letters ("r" shows "ρ")
    Text,         ///< text of an edit field
    Hint,         ///< tooltip (and the accessible description)
    TitleLine,    ///< line n of a chart title
    MemoLine,     ///< line n of a memo
    Item,         ///< item n of a radio group
    SeriesTitle,  ///< the name of a series in its chart's legend
};

/** One row of a caption set; `index` numbers lines and items from 1 (0 when unused). */
struct CaptionRow {
    const char* control;
    CaptionProperty property;
    int index;
    const char* text;  ///< UTF-8
};

/** The texts of one language for one window, in the order they are applied. */
struct CaptionSet {
    const char* languageCode;
    std::vector<CaptionRow> rows;
};

/**
 * The rows of a window that counts series: its title, then the series' status controls that
 * every such window names alike ("N", "Moyenne", "EcartType", "Total", the number of counts
 * and the count's index), then the window's own rows.
 */
std::vector<CaptionRow> seriesCaptionRows(const char* windowTitle,
                                          std::initializer_list<CaptionRow> own);

/**
 * Writes each row's text into the control of that name inside `window` ("window" is the
 * window itself). Returns a description of every row that could not be applied (no such
 * control, no such line or item, a property the control does not have): each is a bug.
 */
QStringList applyCaptionSet(QWidget* window, const CaptionSet& set);

/**
 * Applies the set whose code equals `languageCode` exactly (case-sensitive); a code that
 * matches no set applies nothing.
 */
QStringList applyLanguage(QWidget* window, const QString& languageCode,
                          std::initializer_list<const CaptionSet*> sets);
