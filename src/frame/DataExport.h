#pragma once

#include "frame/Language.h"
#include "widgets/ChartSeries.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class ChartPanel;
class QMenu;
namespace tavrel {
class ResultTable;
}
class QWidget;

/**
 * A table of results as it is exported: a title line, the column headings, then one row
 * per measurement. A cell holding a double is written as a number, any other as text.
 */
struct ExportTable {
    QString title;
    QStringList headings;
    QList<QVariantList> rows;
    /** How each column's numbers are written, as the window shows them; a column without
     * one: the fewest digits that read back as the same double. */
    QList<NumberStyle> numbers = {};
};

/** What a window offers to export as its measurement tables (one block per table). */
using TableProvider = std::function<QList<ExportTable>()>;

/**
 * Where the export dialogs' answers come from. The standard backend asks the user with a
 * file dialog and a choice of image size; tests put in its place one that answers at once.
 */
class ExportBackend {
public:
    virtual ~ExportBackend() = default;
    /**
     * The file to write, proposed as `proposedPath`, among the file types `filters` (the
     * one chosen goes back in `selectedFilter`). An empty path: cancelled.
     */
    virtual QString chooseFile(QWidget* parent, const QString& title, const QString& proposedPath,
                               const QStringList& filters, QString* selectedFilter);
    /**
     * How many times larger than on the screen an image of `shownSize` pixels is saved,
     * among `scales`; 0 when cancelled.
     */
    virtual int chooseScale(QWidget* parent, const QSize& shownSize, const QList<int>& scales);
};

/**
 * Saving what a window shows as files: any chart's picture (PNG or PDF) and its series as
 * CSV, from a right-click menu that every chart of an experiment window has; and the
 * measurement tables of the windows that keep one.
 *
 * CSV: UTF-8 text written as a spreadsheet of the interface's language reads it by a double
 * click: in French ';' between fields and a decimal comma, in English ',' and a decimal
 * point (csvConvention()), and a byte-order mark in both, without which a spreadsheet on
 * Windows reads the file in the system's 8-bit code page and mangles "é", "±", "²" and "µ"
 * of the headings. Numbers carry the digits the window shows for the quantity (the series'
 * or the table's column formats), else the fewest digits that read back as the same
 * double. A text field is quoted (quotes doubled) when it holds the field separator, a
 * quote or a line break. A chart's series go one block per non-empty series: its legend
 * title on a line (a series without one: the chart's title and the series' kind), the
 * columns named by what they hold (the series' export columns, in the interface's language;
 * a series without them: the axes' titles, else "Abscisse" and "Ordonnée"), "± " and y's
 * heading for error bars, then one line per point in the order added, also the points a
 * logarithmic axis does not draw (x, y and half-width for an error bar), a blank line
 * between blocks.
 *
 * A file is written whole or not at all (through a temporary file renamed at the end): a
 * failure is reported with the file's name and the reason, and leaves nothing half written.
 */
namespace DataExport {

inline const QString kSaveImage = TAVREL_TRANSLATE("Tavrel", "Enregistrer l'image…");
inline const QString kExportData = TAVREL_TRANSLATE("Tavrel", "Exporter les données…");
inline const QString kExportTable = TAVREL_TRANSLATE("Tavrel", "Exporter le tableau des mesures…");

/** Image sizes offered, in times the chart's on-screen size. */
inline const QList<int> kScales = {1, 2, 3, 4};

/** Replaces the backend (nullptr restores the standard one). */
void setBackend(std::unique_ptr<ExportBackend> backend);
ExportBackend& backend();

/** How a CSV file separates its fields and writes its numbers. */
struct CsvConvention {
    QChar fieldSeparator;
    QString decimalSeparator;
    bool byteOrderMark = true;
    bool operator==(const CsvConvention&) const = default;
};

/**
 * The convention of the language `code` ("FR", "EN"): its decimal separator, and ';'
 * between fields where that is a comma, ',' elsewhere.
 */
CsvConvention csvConvention(const QString& code);
/** The convention of the interface's language now. */
CsvConvention csvConvention();

/** `value` in the fewest digits that read back as the same double, with `decimalSeparator`. */
QString number(double value, const QString& decimalSeparator);
/** `value` written in `style`, with `decimalSeparator`. */
QString number(double value, const NumberStyle& style, const QString& decimalSeparator);
/** The CSV blocks of the chart's non-empty series, headings in the interface's language. */
QString seriesCsv(const ChartPanel& chart, const CsvConvention& convention);
/** The CSV blocks of the tables: title, headings, rows; a blank line between tables. */
QString tablesCsv(const QList<ExportTable>& tables, const CsvConvention& convention);
/** The bytes of a CSV file of `text`: UTF-8, after a byte-order mark when the convention has one.
 */
QByteArray csvBytes(const QString& text, const CsvConvention& convention);

/**
 * `name` as a file name every file system takes: characters that some refuse (path
 * separators, `:*?"<>|`, control characters) become '_', dots and spaces at the ends go,
 * accents stay, at most 200 bytes in UTF-8; an empty result reads "Tavrel".
 */
QString safeFileName(const QString& name);
/**
 * The name proposed for an export of `widget`'s window: "<caption>_<session stamp>", made
 * safe, without the stamp's final '_' when there are no user names.
 */
QString proposedBaseName(const QWidget* widget);
/** The folder the dialogs open in: the one used last, else the user's documents, else home. */
QString proposedFolder();
/** Makes `folder` the one the next dialogs (exports and prints to a file) open in. */
void rememberFolder(const QString& folder);
/**
 * `base`.`suffix` in `folder`, or, when a file of that name exists, the first free one of
 * `base` (2).`suffix`, `base` (3).`suffix`…: a proposed name never points at an earlier file.
 */
QString freePath(const QString& folder, const QString& base, const QString& suffix);

/**
 * Gives every chart inside `window` the right-click menu (once per chart; charts added
 * later get it at the next call).
 */
void installChartMenus(QWidget* window);

/**
 * Offers `provider`'s tables for export from the right-click menu of `target`: a chart
 * (with the entry after the chart's own) or any other widget (the entry alone).
 */
void offerTables(QWidget* target, TableProvider provider);

/**
 * The measured slots among the first `used` of a per-setting result table, in slot order:
 * setting, mean and deviation, under the headings `settingHeading`, "Moyenne", "Écart type";
 * the mean and the deviation with the three decimals of their fields.
 */
ExportTable measuredSlots(const QString& title, const QString& settingHeading,
                          const tavrel::ResultTable& table, int used);

/** The menu a right click on `target` opens (owned by the caller); nullptr when none. */
QMenu* contextMenu(QWidget* target, QWidget* parent = nullptr);

/** The three exports, as the menu runs them: dialogs, then the file. False when cancelled or
 * failed. */
bool saveImage(ChartPanel* chart);
bool exportData(ChartPanel* chart);
bool exportTables(QWidget* target);

/**
 * Writes a file whole: `path` is replaced only once every byte is written. Returns an
 * empty string on success, else the reason of the failure.
 */
QString writeFile(const QString& path, const QByteArray& bytes);
/** Writes the chart's picture: PDF when `path` ends in ".pdf", PNG otherwise. Empty, or the reason.
 */
QString writeImage(ChartPanel* chart, const QString& path, int scale);

}  // namespace DataExport
