#include "TestStopped.h"

#include <QTest>
#include <QtGlobal>

namespace TestSupport {

void stopTheTest(const QString& message, std::source_location where) {
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
    else
        qCritical("%s (%s:%u)", qPrintable(message), where.file_name(), where.line());
    throw TestStopped(message);
}

int runUntilStopped(const std::function<int()>& body) {
    try {
        return body();
    } catch (const TestStopped&) {
        // The failure is in the log already, with the test's totals.
        return 1;
    }
}

}  // namespace TestSupport
