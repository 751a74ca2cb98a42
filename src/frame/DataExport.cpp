/*
 * Saves what a chart or a table of measurements shows as a PNG, PDF or CSV file, from a
 * right-click menu on the widget. An action asks the backend for a path, builds the whole file in
 * memory and hands the bytes to writeFile(), which replaces the target only once everything is
 * written. Texts are kept in French and translated at the moment of use, and the CSV separators
 * follow the interface's language. The folder of the last successful save is shared by the exports
 * and proposed for the next one. Functions that write return an empty string for success and a
 * reason otherwise.
 */
#include "frame/DataExport.h"

#include "frame/ErrorReporter.h"
#include "frame/Language.h"
#include "frame/SessionStamp.h"
#include "frame/SharedSettings.h"
#include "sim/NumberFormat.h"
#include "sim/ResultTable.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <charconv>
#include <cmath>

namespace {

const char* const kMenuInstalled = "tavrelExportMenu";

// These hold the French keys; the dialogs translate them when they open, so a change of language
// is followed.
const QString kPngFilter = TAVREL_TRANSLATE("Tavrel", "Image PNG (*.png)");
const QString kPdfFilter = TAVREL_TRANSLATE("Tavrel", "Document PDF (*.pdf)");
const QString kCsvFilter = TAVREL_TRANSLATE("Tavrel", "Fichier CSV (*.csv)");

// Empty as long as the standard backend is in use.
std::unique_ptr<ExportBackend>& replacement() {
    static std::unique_ptr<ExportBackend> backend;
    return backend;
}

/** The folder of the last file written in this session (never stored: the program keeps no state).
 */
QString& lastFolder() {
    static QString folder;
    return folder;
}

/** The tables a widget offers, kept on the widget itself so that they die with it. */
class TableOffer : public QObject {
public:
    // The provider is kept and called again at each export, so whatever it captures must live as
    // long as the target widget.
    TableOffer(QWidget* target, TableProvider provider)
        : QObject(target), provider_(std::move(provider)) {
        // The class has no meta-object of its own, so findChild() tells it from the target's other
        // direct children by this name alone: no other child may bear it.
        setObjectName(QStringLiteral("tavrelTableOffer"));
    }
    QList<ExportTable> tables() const { return provider_ ? provider_() : QList<ExportTable>(); }

private:
    TableProvider provider_;
};

TableOffer* tableOffer(const QWidget* target) {
    if (!target) return nullptr;
    return target->findChild<TableOffer*>(QStringLiteral("tavrelTableOffer"),
                                          Qt::FindDirectChildrenOnly);
}

/** A text field of a CSV line: quoted, with quotes doubled, when it would be misread. */
QString textField(const QString& text, const DataExport::CsvConvention& convention) {
    // With ';' between fields, a;b becomes "a;b" in quotes, while with ',' it stays bare. Line
    // breaks are kept inside the quotes, where a CSV reader takes them as part of the field.
    const bool quote = text.contains(convention.fieldSeparator) ||
                       text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
                       text.contains(QLatin1Char('\r'));
    if (!quote) return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The stored type decides the form, not the value: 5 held as a double follows the column's number
// style, 5 held as an integer is written plainly and ignores it.
QString cell(const QVariant& value, const NumberStyle& style,
             const DataExport::CsvConvention& convention) {
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // A Float is widened to double first. In the exact form 0.1f would read
            // 0.10000000149011612, so a column of floats needs a style that rounds.
            return DataExport::number(value.toDouble(), style, convention.decimalSeparator);
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return QString::number(value.toLongLong());
        default:
            return textField(value.toString(), convention);
    }
}

/** A kind of series as a reader names it, in French (the key of its translation). */
QString kindName(SeriesKind kind) {
    switch (kind) {
        case SeriesKind::Bars:
            return TAVREL_TRANSLATE("Tavrel", "barres");
        case SeriesKind::Area:
            return TAVREL_TRANSLATE("Tavrel", "aire");
        case SeriesKind::Points:
        case SeriesKind::GrowingPoints:
            return TAVREL_TRANSLATE("Tavrel", "points");
        case SeriesKind::Line:
        case SeriesKind::FastLine:
            // Both line kinds share the name returned after the switch, which also serves a value
            // outside the enum.
            break;
    }
    return TAVREL_TRANSLATE("Tavrel", "courbe");
}

/**
 * The heading of a series' block: its title, as the legend shows it; a series without one
 * is named by its chart's title and its kind, never by the program's internal name.
 */
QString blockTitle(const ChartPanel& chart, const ChartSeries& series) {
    // Title lines "Comptage" and "Essai 2" over an untitled bar series give "Comptage Essai 2
    // (barres)"; without title lines the kind stands alone.
    const QString title = series.title().trimmed();
    if (!title.isEmpty()) return title;
    const QString chartTitle = chart.titleLines().join(QLatin1Char(' ')).simplified();
    const QString kind = Language::text(kindName(series.style().kind));
    return chartTitle.isEmpty() ? kind : QStringLiteral("%1 (%2)").arg(chartTitle, kind);
}

/**
 * The column of a series' x or y: its export column, its heading in the interface's
 * language; a series without one is headed by its axis' title, or by `fallback` for an axis
 * without one, and written in the exact form.
 */
ExportColumn column(const ChartPanel& chart, const ExportColumn& given, ChartPanel::Axis axis,
                    const char* fallback) {
    // A heading given by the series is a key still to be translated; an axis title is taken as the
    // chart holds it. The number style comes from the series in both cases.
    if (!given.heading.isEmpty()) return {Language::textIn(&chart, given.heading), given.number};
    const QString title = chart.axisTitle(axis).simplified();
    return {title.isEmpty() ? Language::text(fallback) : title, given.number};
}

// Joins without quoting, so texts must have passed through textField() first. Numbers need no
// quotes because csvConvention() never gives the decimal sign and the field separator the same
// character.
QString line(const QStringList& fields, const DataExport::CsvConvention& convention) {
    return fields.join(convention.fieldSeparator) + QLatin1Char('\n');
}

/** "Impossible d'enregistrer …" with the file and the reason, through the error reporter. */
void reportFailure(QWidget* parent, const QString& path, const QString& reason) {
    ErrorReporter::report(
        parent, Language::text(
                    QT_TRANSLATE_NOOP("Tavrel", "Impossible d'enregistrer le fichier « %1 » : %2"))
                    .arg(QDir::toNativeSeparators(path), reason));
}

/** `path` with `suffix` appended unless it already ends in one of `accepted`. */
QString withSuffix(const QString& path, const QString& suffix, const QStringList& accepted) {
    // Only what follows the last dot counts, in lower case: "courbe.CSV" is kept for a CSV, while
    // "mesure 0.5" has the suffix "5" and becomes "mesure 0.5.csv".
    const QString current = QFileInfo(path).suffix().toLower();
    if (accepted.contains(current)) return path;
    return path + QLatin1Char('.') + suffix;
}

QString proposedPath(const QWidget* widget, const QString& suffix) {
    return DataExport::freePath(DataExport::proposedFolder(), DataExport::proposedBaseName(widget),
                                suffix);
}

/** Writes `bytes` to the file the user chose; reports a failure. */
bool writeChosen(QWidget* parent, const QString& path, const QByteArray& bytes) {
    const QString reason = DataExport::writeFile(path, bytes);
    if (!reason.isEmpty()) {
        reportFailure(parent, path, reason);
        return false;
    }
    // Reached only after a successful write, so a folder that refused the file is not proposed
    // next time.
    lastFolder() = QFileInfo(path).absolutePath();
    return true;
}

/** The tables' titles and headings in the interface's language, as `shownIn`'s window reads. */
QList<ExportTable> inLanguage(QList<ExportTable> tables, const QWidget* shownIn) {
    // Works on its own copy of the tables. Only titles and headings are translated; the cells stay
    // as the provider gave them.
    for (ExportTable& table : tables) {
        table.title = Language::textIn(shownIn, table.title);
        for (QString& heading : table.headings) heading = Language::textIn(shownIn, heading);
    }
    return tables;
}

void showMenu(QWidget* target, const QPoint& pos) {
    // The menu is the target's child: if the target goes while the menu is open, so does it.
    QPointer<QMenu> menu = DataExport::contextMenu(target, target);
    if (!menu) return;
    menu->exec(target->mapToGlobal(pos));
    // exec() runs an event loop in which the target, and the menu with it, may be destroyed. The
    // pointer is then null and the delete does nothing; nothing after exec() may use the target.
    delete menu.data();
}

/** Right clicks on `target` open the export menu (once per widget). */
void installMenu(QWidget* target) {
    // A chart can come here both from installChartMenus() and from offerTables(). Without the mark
    // it would be connected twice and one right click would open two menus in turn.
    if (target->property(kMenuInstalled).toBool()) return;
    target->setProperty(kMenuInstalled, true);
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(target, &QWidget::customContextMenuRequested, target,
                     [target](const QPoint& pos) { showMenu(target, pos); });
}

}  // namespace

QString ExportBackend::chooseFile(QWidget* parent, const QString& title,
                                  const QString& proposedPath, const QStringList& filters,
                                  QString* selectedFilter) {
    // The dialog expects its filters separated by ";;". `selectedFilter` works both ways: the
    // filter shown first goes in, the one the user left comes out. A cancelled dialog returns an
    // empty path.
    return QFileDialog::getSaveFileName(parent, title, proposedPath,
                                        filters.join(QStringLiteral(";;")), selectedFilter);
}

int ExportBackend::chooseScale(QWidget* parent, const QSize& shownSize, const QList<int>& scales) {
    // The items stand in the order of `scales`, which lets the chosen text be turned back into a
    // scale by its position. A chart of 800 × 600 at scale 2 is offered as 1600 × 1200 pixels.
    QStringList items;
    for (int scale : scales) {
        const QString size = QStringLiteral("%1 × %2 pixels")
                                 .arg(shownSize.width() * scale)
                                 .arg(shownSize.height() * scale);
        items
            << (scale == 1
                    ? Language::text(QT_TRANSLATE_NOOP("Tavrel", "Taille à l'écran : %1")).arg(size)
                    : Language::text(QT_TRANSLATE_NOOP("Tavrel", "%1 fois plus grande : %2"))
                          .arg(scale)
                          .arg(size));
    }
    bool ok = false;
    // Twice the screen size prints sharply on a page; larger sizes are for posters.
    const int preferred = std::max(0, static_cast<int>(scales.indexOf(2)));
    // When 2 is not among the scales, indexOf() gives -1 and the first item is preselected
    // instead.
    const QString chosen = QInputDialog::getItem(
        parent, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Enregistrer l'image")),
        Language::text(QT_TRANSLATE_NOOP("Tavrel", "Taille de l'image :")), items, preferred, false,
        &ok);
    if (!ok) return 0;
    const qsizetype index = items.indexOf(chosen);
    // 0 is the answer for "no size chosen", as after a cancel; saveImage() stops on it.
    return index < 0 ? 0 : scales[index];
}

namespace DataExport {

void setBackend(std::unique_ptr<ExportBackend> backend) { replacement() = std::move(backend); }

// The reference is good until the next setBackend(), which destroys the replacement in use;
// passing null there brings the standard one back.
ExportBackend& backend() {
    static ExportBackend standard;
    return replacement() ? *replacement() : standard;
}

// French has the decimal comma and gets ';' with ','; English gets ',' with '.'. A language whose
// decimal sign is neither is written with '.' too. The last value asks for the byte order mark.
CsvConvention csvConvention(const QString& code) {
    // The decimal separator of the language's own locale; where it is a comma, the fields
    // are separated by ';' as the spreadsheets of that language expect.
    const QString decimal = QLocale(code.toLower()).decimalPoint();
    const bool comma = decimal == QStringLiteral(",");
    return {comma ? QLatin1Char(';') : QLatin1Char(','), comma ? decimal : QStringLiteral("."),
            true};
}

CsvConvention csvConvention() { return csvConvention(sharedSettings().languageCode()); }

QString number(double value, const QString& decimalSeparator) {
    // The shortest text that reads back as the same double: 0.1 stays "0.1", not
    // "0.10000000000000001", and no digit of a measured value is lost.
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    // to_chars() ignores the locale and writes '.', which is then replaced.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

// Fixed and General round to the style's digits; Exact leaves the switch for the overload above,
// which loses nothing.
QString number(double value, const NumberStyle& style, const QString& decimalSeparator) {
    const std::string separator = decimalSeparator.toStdString();
    switch (style.notation) {
        case NumberStyle::Notation::Fixed:
            return QString::fromStdString(
                tavrel::formatFixed(value, style.precision, style.digits, separator));
        case NumberStyle::Notation::General:
            return QString::fromStdString(
                tavrel::formatGeneral(value, style.precision, style.digits, separator));
        case NumberStyle::Notation::Exact:
            break;
    }
    return number(value, decimalSeparator);
}

// Writes one block per series: its title, the column headings, then a line per point or error bar.
// A series without points leaves no block.
QString seriesCsv(const ChartPanel& chart, const CsvConvention& convention) {
    QStringList blocks;
    const QString& decimal = convention.decimalSeparator;
    for (const ChartSeries* series : chart.allSeries()) {
        // Every point, also those a logarithmic axis leaves out of the drawing (N = 0).
        const QVector<QPointF> points = series->allPoints();
        if (points.isEmpty()) continue;
        const ExportColumn x = column(chart, series->exportX(), ChartPanel::Axis::Bottom,
                                      QT_TRANSLATE_NOOP("Tavrel", "Abscisse"));
        const ExportColumn y = column(chart, series->exportY(), ChartPanel::Axis::Left,
                                      QT_TRANSLATE_NOOP("Tavrel", "Ordonnée"));
        const auto& bars = series->errorBars();
        QString block = line({textField(blockTitle(chart, *series), convention)}, convention);
        QStringList columns = {textField(x.heading, convention), textField(y.heading, convention)};
        if (!bars.isEmpty()) columns << textField(QStringLiteral("± ") + y.heading, convention);
        block += line(columns, convention);
        qsizetype nextBar = 0;
        for (qsizetype i = 0; i < points.size(); ++i) {
            // Drawn error bars take three consecutive points. With first = 4, points 4 to 6 become
            // one line with the centre from point 5; i moves to 6 and the loop goes on at 7.
            // `nextBar` only moves forward, so the bars must be listed in rising order of `first`.
            // The last test keeps all three points inside the list.
            if (nextBar < bars.size() && bars[nextBar].first == i && i + 2 < points.size()) {
                // An error bar: its centre and its half-width, not the three points drawn.
                const QPointF& centre = points[i + 1];
                block += line(
                    {number(centre.x(), x.number, decimal), number(centre.y(), y.number, decimal),
                     number(bars[nextBar].delta, y.number, decimal)},
                    convention);
                ++nextBar;
                i += 2;
                continue;
            }
            block += line({number(points[i].x(), x.number, decimal),
                           number(points[i].y(), y.number, decimal)},
                          convention);
        }
        blocks << block;
    }
    // A block already ends in a line break, so the one added here leaves an empty line between two
    // blocks.
    return blocks.join(QLatin1Char('\n'));
}

QString tablesCsv(const QList<ExportTable>& tables, const CsvConvention& convention) {
    QStringList blocks;
    for (const ExportTable& table : tables) {
        QString block = line({textField(table.title, convention)}, convention);
        QStringList headings;
        for (const QString& heading : table.headings) headings << textField(heading, convention);
        if (!headings.isEmpty()) block += line(headings, convention);
        // A column beyond the end of `numbers` gets a default-constructed style from value(), so
        // the list may be shorter than a row. A table without rows still writes its title and
        // headings.
        for (const QVariantList& row : table.rows) {
            QStringList fields;
            for (qsizetype c = 0; c < row.size(); ++c)
                fields << cell(row[c], table.numbers.value(c), convention);
            block += line(fields, convention);
        }
        blocks << block;
    }
    return blocks.join(QLatin1Char('\n'));
}

// The three bytes in front mark the text as UTF-8; spreadsheets may otherwise read it in a local
// encoding and garble accented letters.
QByteArray csvBytes(const QString& text, const CsvConvention& convention) {
    const QByteArray utf8 = text.toUtf8();
    return convention.byteOrderMark ? QByteArray("\xEF\xBB\xBF") + utf8 : utf8;
}

// Replaces first, then trims the ends, then shortens: "a/b:c" gives "a_b_c", and "..." is trimmed
// to nothing and becomes "Tavrel". Shortening counts UTF-8 bytes but removes whole characters, a
// surrogate pair together: 150 letters "é" are 300 bytes and are cut to 100 letters.
QString safeFileName(const QString& name) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        const bool control =
            c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control;
        safe += (control || refused.contains(c)) ? QLatin1Char('_') : c;
    }
    // Windows drops dots and spaces at the end of a name; a leading dot hides the file.
    while (!safe.isEmpty() && (safe.back() == QLatin1Char('.') || safe.back().isSpace()))
        safe.chop(1);
    while (!safe.isEmpty() && (safe.front() == QLatin1Char('.') || safe.front().isSpace()))
        safe.remove(0, 1);
    // File systems count a name's length in bytes: keep room for a suffix under 255.
    while (safe.toUtf8().size() > 200) safe.chop(safe.back().isLowSurrogate() ? 2 : 1);
    return safe.isEmpty() ? QStringLiteral("Tavrel") : safe;
}

// The title is that of the top-level window holding the widget; a blank title or a null widget
// gives "Tavrel". A title may contain characters a file name cannot, hence the last step through
// safeFileName().
QString proposedBaseName(const QWidget* widget) {
    const QWidget* window = widget ? widget->window() : nullptr;
    const QString caption = window ? window->windowTitle().trimmed() : QString();
    QString name = (caption.isEmpty() ? QStringLiteral("Tavrel") : caption) + QLatin1Char('_') +
                   FileNameStamp();
    // Without user names the stamp ends in its separator, which a file name needs not keep.
    while (name.endsWith(QLatin1Char('_'))) name.chop(1);
    return safeFileName(name);
}

// The remembered folder is checked again at each call because it may have been removed or
// unplugged since the last save; then come the documents folder and the home folder.
QString proposedFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir()) return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void rememberFolder(const QString& folder) { lastFolder() = folder; }

// With "a.csv" and "a (2).csv" present the result is "a (3).csv". Nothing is created, so the name
// is free only at the moment of the call.
QString freePath(const QString& folder, const QString& base, const QString& suffix) {
    const QDir dir(folder);
    const QString dotSuffix = QLatin1Char('.') + suffix;
    QString path = dir.filePath(base + dotSuffix);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(dotSuffix));
    return path;
}

// Finds the charts that exist below the window now, so it is called once they are built. Calling
// it again reaches the new ones and leaves the others as they are.
void installChartMenus(QWidget* window) {
    if (!window) return;
    for (ChartPanel* chart : window->findChildren<ChartPanel*>()) installMenu(chart);
}

// The old offer goes before the new one is made, since both bear the same name and a lookup must
// find just one. The menu looks the offer up when it opens, so it needs no change.
void offerTables(QWidget* target, TableProvider provider) {
    if (!target) return;
    delete tableOffer(target);
    new TableOffer(target, std::move(provider));
    installMenu(target);
}

ExportTable measuredSlots(const QString& title, const QString& settingHeading,
                          const tavrel::ResultTable& table, int used) {
    // The setting as its button reads it; the mean and the deviation as their fields show them.
    ExportTable exported{
        title,
        {settingHeading, TAVREL_TRANSLATE("Tavrel", "Moyenne"),
         TAVREL_TRANSLATE("Tavrel", "Écart type")},
        {},
        {NumberStyle::general(6), NumberStyle::fixed(12, 3), NumberStyle::fixed(12, 3)}};
    // The cells are stored as doubles so that cell() applies the three column styles, listed in
    // the same order as the headings.
    for (const tavrel::ResultTable::Entry& e : table.measured(used))
        exported.rows.append({static_cast<double>(e.setting), static_cast<double>(e.mean),
                              static_cast<double>(e.deviation)});
    return exported;
}

// Returns null when the widget is no chart and offers no table. Otherwise the menu belongs to
// `parent`, and whoever shows it deletes it.
QMenu* contextMenu(QWidget* target, QWidget* parent) {
    if (!target) return nullptr;
    auto* chart = qobject_cast<ChartPanel*>(target);
    const bool tables = tableOffer(target) != nullptr;
    if (!chart && !tables) return nullptr;
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("exportMenu"));
    // The menu may have another parent and outlive the target, so the actions test this pointer
    // before use. The casts to ChartPanel hold because those actions are added only when the
    // target is one.
    QPointer<QWidget> guard(target);
    if (chart) {
        QObject::connect(menu->addAction(Language::text(kSaveImage)), &QAction::triggered, menu,
                         [guard] {
                             if (guard) saveImage(static_cast<ChartPanel*>(guard.data()));
                         });
        QObject::connect(menu->addAction(Language::text(kExportData)), &QAction::triggered, menu,
                         [guard] {
                             if (guard) exportData(static_cast<ChartPanel*>(guard.data()));
                         });
    }
    if (tables) {
        QObject::connect(menu->addAction(Language::text(kExportTable)), &QAction::triggered, menu,
                         [guard] {
                             if (guard) exportTables(guard);
                         });
    }
    return menu;
}

bool saveImage(ChartPanel* chart) {
    if (!chart) return false;
    const QString pngFilter = Language::text(kPngFilter);
    const QString pdfFilter = Language::text(kPdfFilter);
    QString filter = pngFilter;
    QString path = backend().chooseFile(
        chart, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Enregistrer l'image")),
        proposedPath(chart, QStringLiteral("png")), {pngFilter, pdfFilter}, &filter);
    if (path.isEmpty()) return false;
    // A suffix typed by the user wins over the filter: "courbe.pdf" under the PNG filter is
    // written as PDF. The filter only decides for a name without either suffix.
    path = withSuffix(path, filter == pdfFilter ? QStringLiteral("pdf") : QStringLiteral("png"),
                      {QStringLiteral("png"), QStringLiteral("pdf")});
    int scale = 1;
    // A PDF holds the chart as lines and text: it has no resolution to choose.
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
        scale = backend().chooseScale(chart, chart->size(), kScales);
        if (scale <= 0) return false;
    }
    const QString reason = writeImage(chart, path, scale);
    if (!reason.isEmpty()) {
        reportFailure(chart, path, reason);
        return false;
    }
    lastFolder() = QFileInfo(path).absolutePath();
    return true;
}

bool exportData(ChartPanel* chart) {
    if (!chart) return false;
    QString filter = Language::text(kCsvFilter);
    QString path = backend().chooseFile(
        chart, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Exporter les données")),
        proposedPath(chart, QStringLiteral("csv")), {filter}, &filter);
    if (path.isEmpty()) return false;
    path = withSuffix(path, QStringLiteral("csv"), {QStringLiteral("csv")});
    // Taken once and used for both the text and the bytes, so that separators and byte order mark
    // belong to the same language.
    const CsvConvention convention = csvConvention();
    return writeChosen(chart, path, csvBytes(seriesCsv(*chart, convention), convention));
}

bool exportTables(QWidget* target) {
    // A null target has no offer and ends here too.
    const TableOffer* offer = tableOffer(target);
    if (!offer) return false;
    QString filter = Language::text(kCsvFilter);
    QString path = backend().chooseFile(
        target, Language::text(QT_TRANSLATE_NOOP("Tavrel", "Exporter le tableau des mesures")),
        proposedPath(target, QStringLiteral("csv")), {filter}, &filter);
    if (path.isEmpty()) return false;
    path = withSuffix(path, QStringLiteral("csv"), {QStringLiteral("csv")});
    const CsvConvention convention = csvConvention();
    // The provider is asked only now, after the dialog has closed, so measurements added while it
    // was open are exported as well.
    return writeChosen(
        target, path,
        csvBytes(tablesCsv(inLanguage(offer->tables(), target), convention), convention));
}

// QSaveFile writes to a temporary file and renames it in commit(), so a file already at `path`
// keeps its old content if a step fails.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Copied before cancelWriting(), which sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return QString();
}

// The suffix alone chooses the format: pdf in any case of letters, PNG for the rest. Everything is
// drawn into memory first, so a failed drawing leaves the disk untouched. `scale` applies to the
// PNG only.
QString writeImage(ChartPanel* chart, const QString& path, int scale) {
    if (!chart) return Language::text(QT_TRANSLATE_NOOP("Tavrel", "aucun graphique"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        // One page the chart's size, at the screen's resolution: the layout is the one shown.
        QPdfWriter pdf(&buffer);
        const int dpi = chart->logicalDpiX() > 0 ? chart->logicalDpiX() : 96;
        pdf.setResolution(dpi);
        pdf.setCreator(QStringLiteral("Tavrel"));
        pdf.setTitle(chart->window()->windowTitle());
        // Pixels become points at 72 to the inch: 800 pixels at 96 dpi are 600 points, and at the
        // writer's 96 dpi the page is 800 units wide again, as on screen.
        const QSizeF points = QSizeF(chart->size()) * 72.0 / dpi;
        // ExactMatch keeps Qt from replacing the size by a standard paper close to it, and zero
        // margins leave the chart the whole page.
        pdf.setPageLayout(
            QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!chart->paintAsShown(&pdf, 1.0, true))
            return Language::text(
                QT_TRANSLATE_NOOP("Tavrel", "le document PDF n'a pas pu être créé"));
    } else {
        const QImage image = chart->imageAsShown(scale);
        if (image.isNull())
            return Language::text(
                QT_TRANSLATE_NOOP("Tavrel", "l'image est trop grande pour la mémoire"));
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image)) return writer.errorString();
    }
    // The PDF writer's scope has ended above, so it is finished with the buffer before the buffer
    // is closed and its bytes are saved.
    buffer.close();
    return writeFile(path, bytes);
}

}  // namespace DataExport
