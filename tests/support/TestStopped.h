#pragma once

// A test that reaches for something the window does not have (a control by its object name,
// a window class the table does not know) cannot go on: every line after it would work on
// nothing. The fixture logs the failure with the names involved, at the test's own line,
// then throws TestStopped, so that the next line never runs on a null pointer.
//
// What stops: QtTest 6.4 cannot resume after an exception leaves a test function (the
// per-function failure exception came with Qt 6.8), so the test program ends there, after
// the failure and the totals are logged; TAVREL_TEST_MAIN turns that end into exit status 1
// instead of an abort.

#include <QString>

#include <functional>
#include <source_location>
#include <stdexcept>

namespace TestSupport {

/** Thrown once the failure it carries has been logged: the test cannot go on. */
class TestStopped : public std::runtime_error {
public:
    explicit TestStopped(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/**
 * Logs `message` as the failure of the current test function at `where` (outside a test
 * function, as a critical message) and throws TestStopped.
 */
[[noreturn]] void stopTheTest(const QString& message,
                              std::source_location where = std::source_location::current());

/** Runs a test program's body; a TestStopped that leaves it gives exit status 1. */
int runUntilStopped(const std::function<int()>& body);

}  // namespace TestSupport
