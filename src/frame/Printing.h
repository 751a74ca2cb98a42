#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;
class ChartPanel;

/**
 * Where prints go. The standard backend asks the user with the print dialog; tests put a
 * backend in its place that prints to a PDF file without asking.
 */
class QDialog;

class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    /** Page print: lets the user choose and confirm; false when cancelled. */
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent);
    /** Text-and-chart print: the default printer at once, or the dialog when there is none. */
    virtual bool defaultPrinter(QPrinter& printer, QWidget* parent);
    /** Whether the system knows a printer; without one every print goes to a PDF file. */
    virtual bool hasPrinter();
};

namespace Printing {

/** The margin put before every result line of a text-and-chart page. */
inline const QString kMargin = QStringLiteral(".                       .");

/**
 * Shows the file field of a print dialog from the start of its name: as wide as the name
 * (within half the screen), its text scrolled to the start, where the caption and the
 * stamp are, rather than to the end, where only ".pdf" would show. Done each time the
 * dialog is shown.
 */
void showFileNamesFromTheStart(QDialog* dialog);

/** Replaces the backend (nullptr restores the standard one). */
void setBackend(std::unique_ptr<PrintBackend> backend);
PrintBackend& backend();

/**
 * The PDF file a print of `window` proposes when there is no printer:
 * "<caption>_<session stamp>.pdf", made safe as the exports' names are, in the folder used
 * last (else the documents, else home), with " (2)", " (3)"… when the name is taken, so that
 * one student's print never replaces another's.
 */
QString proposedPdfPath(const QWidget* window);

/**
 * Prints the window's client area as shown, at its physical screen size (scaled down,
 * proportions kept, when that exceeds the sheet), top-left on one page, after the user
 * confirms the print dialog. Returns false when cancelled;
 * throws std::runtime_error when the printer fails.
 */
bool printWindowPage(QWidget* window);

/**
 * Prints six empty lines, then `lines` one below the other from the top-left of the
 * page in the printer's default font, then the chart as the screen shows it (legend and
 * fit results included), fitted into chartRectangle() on the same page. Returns false when
 * no printer was chosen; throws std::runtime_error on failure.
 */
bool printTextAndChart(QWidget* window, const QStringList& lines, ChartPanel* chart);

/**
 * The chart's place on the page: (600, 800)–(2800, 3000) device pixels when that fits
 * the printable page, else that rectangle scaled down about the page origin until it fits.
 */
QRect chartRectangle(const QRect& pageRect);

}  // namespace Printing
