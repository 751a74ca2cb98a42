#include "frame/ErrorReporter.h"

#include "frame/Language.h"

#include <QMessageBox>

#include <stdexcept>

namespace {

ErrorReporter::Reporter& current() {
    static ErrorReporter::Reporter reporter;
    return reporter;
}

}  // namespace

namespace ErrorReporter {

void setReporter(Reporter reporter) { current() = std::move(reporter); }

void report(QWidget* parent, const QString& message) {
    // The arithmetic's failures and the program's messages are written in French: they are
    // shown in the interface's language.
    const QString text = Language::text(message);
    if (current()) {
        current()(parent, text);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Tavrel"), text);
}

bool guarded(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        // FloatError is a std::runtime_error: its text is the user's message.
        report(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        report(parent, TAVREL_TRANSLATE("Tavrel", "Erreur inattendue"));
    }
    return false;
}

}  // namespace ErrorReporter
