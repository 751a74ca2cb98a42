/*
 * Takes windows from the program's table by class name, shows and activates them, and reads or
 * clicks their controls by object name. A WindowTestSession should be alive first: it installs the
 * settings and the zero-length pauses. A control that is not found travels on as null or
 * "<missing>", which the helpers here accept.
 */
#include "WindowFixture.h"

#include "app/WindowTable.h"
#include "frame/Pauses.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace TestSupport {

// seedClock takes the parameter, not seedMillisecond_: members initialise in declaration order,
// and seedMillisecond_ comes after it.
WindowTestSession::WindowTestSession(int seedMillisecond)
    : seedClock(seedMillisecond), seedMillisecond_(seedMillisecond) {
    Pauses::setStepDuration(std::chrono::nanoseconds(0));
    installSharedSettings(&settings);
}

// The body runs before the members are destroyed, so the settings are withdrawn while they still
// exist.
WindowTestSession::~WindowTestSession() { installSharedSettings(nullptr); }

void WindowTestSession::reset() {
    // Assigned in place, because the installed pointer refers to this very object.
    settings = StandaloneSettings{};
    errors.texts.clear();
    seedClock.pin(seedMillisecond_);
}

ExperimentWindow* makeFromWindowTable(const char* className) {
    for (const WindowEntry& entry : windowTable()) {
        if (entry.className != QLatin1String(className) || !entry.create) continue;
        // The menu names each window it makes after its class.
        ExperimentWindow* window = entry.create();
        window->setObjectName(entry.className);
        return window;
    }
    return nullptr;
}

void openAsTheMenuDoes(ExperimentWindow* window, QSize size) {
    if (size.isValid()) window->resize(size);
    window->show();
    ErrorReporter::guarded(window, [window] { window->Init(); });
}

QWidget* control(const QWidget* window, const char* name) {
    auto* found = window ? window->findChild<QWidget*>(QString::fromUtf8(name)) : nullptr;
    // qFail records the failure but does not leave the caller, so the null still goes back.
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return found;
}

QString spinDesign(const QWidget* window, const char* name) {
    auto* spin = window ? window->findChild<QSpinBox*>(QString::fromUtf8(name)) : nullptr;
    if (!spin) return QStringLiteral("<missing>");
    return QStringLiteral("%1..%2 step %3: %4")
        .arg(spin->minimum())
        .arg(spin->maximum())
        .arg(spin->singleStep())
        .arg(spin->value());
}

QString shownText(const QWidget* window, const char* name) {
    QObject* c = window ? window->findChild<QObject*>(QString::fromUtf8(name)) : nullptr;
    // qobject_cast gives null for null, so a missing control falls through to the last line.
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(c)) return m->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    return QStringLiteral("<missing>");
}

QTimer* duringTheRun(ExperimentWindow& window, std::function<void()> action,
                     std::function<bool()> ready) {
    auto* probe = new QTimer(&window);
    probe->setInterval(0);
    QObject::connect(probe, &QTimer::timeout, &window, [&window, probe, action, ready] {
        if (!window.isRunning() || (ready && !ready())) return;
        // Stopped before the action, which may run the event loop itself and would otherwise be
        // entered again.
        probe->stop();
        action();
    });
    probe->start();
    return probe;
}

void click(QAbstractButton* button) {
    // A missing control has failed the test already: the click is skipped, not a crash.
    if (button) QTest::mouseClick(button, Qt::LeftButton);
}

int pagesPrintedBy(QAbstractButton* pagePrintButton) {
    PdfPrinter printer;
    click(pagePrintButton);
    // The pages are counted while the printer, and with it its temporary folder, still exists.
    return printer.dialogs == 1 ? printer.pageCount() : -1;
}

}  // namespace TestSupport
