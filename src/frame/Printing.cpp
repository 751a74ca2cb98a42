#include "frame/Printing.h"

#include "frame/DataExport.h"
#include "frame/Language.h"
#include "widgets/ChartPanel.h"

#include <QFileInfo>

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

/**
 * Resolution of the text-and-chart page. Its chart rectangle is fixed in device pixels and
 * was laid out for a 300-dpi printer; printing at that resolution everywhere keeps the chart
 * below the text lines and the same size on every printer (at 1200 dpi it would shrink to a
 * stamp and sit under the text).
 */
constexpr int kTextPageDpi = 300;

/**
 * Least margin of the text-and-chart page, in millimetres. Printers cannot ink the last few
 * millimetres of a sheet, and a chart that runs to the printable edge looks cut off: the
 * chart's rectangle is fitted inside these margins.
 */
constexpr double kTextPageMarginMm = 15.0;

const char* const kOpenFailed =
    QT_TRANSLATE_NOOP("Tavrel", "Impression impossible : l'imprimante n'a pas pu être ouverte.");
const char* const kJobFailed =
    QT_TRANSLATE_NOOP("Tavrel", "Impression impossible : le travail d'impression a échoué.");

std::unique_ptr<PrintBackend>& replacement() {
    static std::unique_ptr<PrintBackend> backend;
    return backend;
}

void beginOrThrow(QPainter& painter, QPrinter& printer) {
    if (!painter.begin(&printer)) throw std::runtime_error(kOpenFailed);
}

void endOrThrow(QPainter& painter, QPrinter& printer) {
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error) throw std::runtime_error(kJobFailed);
}

/**
 * Without a printer the dialog offers a file: propose one of the window's own that no
 * earlier print holds, instead of the same print.pdf for everyone.
 */
void proposeFile(QPrinter& printer, const QWidget* window) {
    if (Printing::backend().hasPrinter()) return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Printing::proposedPdfPath(window));
}

/** A print that went to a file: the next one (or the next export) proposes its folder. */
void rememberFile(const QPrinter& printer) {
    if (printer.outputFileName().isEmpty()) return;
    DataExport::rememberFolder(QFileInfo(printer.outputFileName()).absolutePath());
}

}  // namespace

bool PrintBackend::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Imprimer")));
    Printing::showFileNamesFromTheStart(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintBackend::defaultPrinter(QPrinter& printer, QWidget* parent) {
    // Without a default printer the print would go nowhere: let the user pick one (or a
    // PDF file) rather than fail silently.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return choosePrinter(printer, parent);
    printer.setPrinterName(info.printerName());
    if (!printer.isValid()) return choosePrinter(printer, parent);
    return true;
}

bool PrintBackend::hasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

namespace Printing {

void setBackend(std::unique_ptr<PrintBackend> backend) { replacement() = std::move(backend); }

PrintBackend& backend() {
    static PrintBackend standard;
    return replacement() ? *replacement() : standard;
}

void showFileNamesFromTheStart(QDialog* dialog) {
    const auto fromTheStart = [dialog] {
        const QScreen* screen = dialog->screen();
        const int widest = screen ? screen->availableGeometry().width() / 2 : 600;
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
            // The dialog's file field holds a path; its other fields hold numbers or nothing.
            if (!field->text().contains(QLatin1Char('/'))) continue;
            const int needed = field->fontMetrics().horizontalAdvance(field->text()) +
                               field->fontMetrics().averageCharWidth() * 4;
            field->setMinimumWidth(std::min(needed, widest));
            field->setCursorPosition(0);
        }
    };
    // When the dialog shows, it has filled its fields; after the show's own layout pass.
    class OnShow : public QObject {
    public:
        OnShow(QDialog* dialog, std::function<void()> action)
            : QObject(dialog), action_(std::move(action)) {
            dialog->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) QTimer::singleShot(0, this, [this] { action_(); });
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> action_;
    };
    new OnShow(dialog, fromTheStart);
}

QString proposedPdfPath(const QWidget* window) {
    return DataExport::freePath(DataExport::proposedFolder(), DataExport::proposedBaseName(window),
                                QStringLiteral("pdf"));
}

bool printWindowPage(QWidget* window) {
    if (!window) return false;
    QPrinter printer(QPrinter::HighResolution);
    // A window is wider than tall: offer the page that way round (the dialog can change it).
    if (window->width() > window->height()) printer.setPageOrientation(QPageLayout::Landscape);
    proposeFile(printer, window);
    if (!backend().choosePrinter(printer, window)) return false;

    // The client area as it is displayed: a scrolled page prints its visible part.
    const QPixmap image = window->grab();
    const QSizeF logical = image.deviceIndependentSize();
    const qint64 w = std::llround(logical.width());
    const qint64 h = std::llround(logical.height());
    const int screenDpiX = std::max(1, window->logicalDpiX());
    const int screenDpiY = std::max(1, window->logicalDpiY());

    QPainter painter;
    beginOrThrow(painter, printer);
    // The physical size of the window on the screen: integer multiply-then-divide per axis.
    qint64 printedW = w * printer.logicalDpiX() / screenDpiX;
    qint64 printedH = h * printer.logicalDpiY() / screenDpiY;
    // A maximised window is larger than a sheet: cut at the page edge, the chart on its
    // right would be lost, so such an image is scaled down, proportions kept, to fit.
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    if (printedW > page.width() || printedH > page.height()) {
        const double scale = std::min(double(page.width()) / double(printedW),
                                      double(page.height()) / double(printedH));
        printedW = static_cast<qint64>(std::floor(double(printedW) * scale));
        printedH = static_cast<qint64>(std::floor(double(printedH) * scale));
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(0, 0, static_cast<int>(printedW), static_cast<int>(printedH)), image);
    endOrThrow(painter, printer);
    rememberFile(printer);
    return true;
}

bool printTextAndChart(QWidget* window, const QStringList& lines, ChartPanel* chart) {
    QPrinter printer(QPrinter::HighResolution);
    proposeFile(printer, window);
    if (!backend().defaultPrinter(printer, window)) return false;
    printer.setResolution(kTextPageDpi);
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    printer.setPageMargins(QMarginsF(std::max(chosen.left(), kTextPageMarginMm),
                                     std::max(chosen.top(), kTextPageMarginMm),
                                     std::max(chosen.right(), kTextPageMarginMm),
                                     std::max(chosen.bottom(), kTextPageMarginMm)),
                           QPageLayout::Millimeter);

    QPainter painter;
    beginOrThrow(painter, printer);
    // The printer used as a text device: each line below the previous one from the top-left
    // of the printable page, in the painter's default font for this printer.
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    int row = 6;  // six empty lines first
    painter.setPen(Qt::black);
    for (const QString& line : lines) {
        painter.drawText(QPoint(0, row * lineHeight + metrics.ascent()), line);
        ++row;
    }
    // The chart as the students see it, with its legend and fit results, inside the page.
    if (chart)
        chart->renderAsShown(&painter,
                             chartRectangle(printer.pageRect(QPrinter::DevicePixel).toRect()));
    endOrThrow(painter, printer);
    rememberFile(printer);
    return true;
}

QRect chartRectangle(const QRect& pageRect) {
    // Painter coordinates start at the printable page's top-left corner, so only its size
    // counts. Edges are exclusive: the rectangle spans x in [600, 2800), y in [800, 3000).
    constexpr int left = 600, top = 800, right = 2800, bottom = 3000;
    const int pageW = std::max(0, pageRect.width());
    const int pageH = std::max(0, pageRect.height());
    if (right <= pageW && bottom <= pageH) return QRect(left, top, right - left, bottom - top);
    const double s = std::min(double(pageW) / right, double(pageH) / bottom);
    const int l = static_cast<int>(std::floor(left * s));
    const int t = static_cast<int>(std::floor(top * s));
    const int r = static_cast<int>(std::floor(right * s));
    const int b = static_cast<int>(std::floor(bottom * s));
    return QRect(l, t, r - l, b - t);
}

}  // namespace Printing
