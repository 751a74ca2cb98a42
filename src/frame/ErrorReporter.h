#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

/**
 * Shows the failures of handlers. The standard reporter opens a message box with the
 * error's text; tests install a reporter that collects the texts instead.
 */
namespace ErrorReporter {

using Reporter = std::function<void(QWidget* parent, const QString& text)>;

/** Replaces the reporter (an empty function restores the message box). */
void setReporter(Reporter reporter);

void report(QWidget* parent, const QString& text);

/**
 * Runs a handler; a FloatError or any std::exception it throws is reported with its
 * text and the state it reached stays. Returns false when the handler failed.
 */
bool guarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace ErrorReporter
