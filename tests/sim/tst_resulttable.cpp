// The per-setting result table: which slots count as measured, clearing, resetting, range.
#include <QtTest>

#include <string>

#include "sim/FloatError.h"
#include "sim/ResultTable.h"

using namespace tavrel;

class TestResultTable : public QObject {
    Q_OBJECT

private slots:
    // A slot is measured when its mean is strictly above 0.1.
    void measuredThreshold_data() {
        // Extended reals, as the means are: the double nearest 0.1 lies above 0.1L.
        QTest::addColumn<QString>("mean");
        QTest::addColumn<bool>("measured");
        QTest::addRow("0") << "0" << false;
        QTest::addRow("0.1") << "0.1" << false;
        QTest::addRow("just above 0.1") << "0.1000001" << true;
        QTest::addRow("9 counts") << "9" << true;
        QTest::addRow("negative") << "-5" << false;
    }
    void measuredThreshold() {
        QFETCH(QString, mean);
        QFETCH(bool, measured);
        ResultTable table;
        table.store(4, 0.4L, std::stold(mean.toStdString()), 1);
        QCOMPARE(table.isMeasured(4), measured);
        QCOMPARE(table.measured().size(), std::size_t(measured ? 1 : 0));
    }

    // measured() lists the slots in slot order within the used range; clear() keeps the
    // setting; reset() zeroes only the used slots.
    void listClearReset() {
        ResultTable table;
        table.store(12, 3, 181, 13);
        table.store(0, 0, 3200, 57);
        table.store(5, 0.5L, 235, 15);
        table.store(15, 75, 50, 7);  // beyond the 13 slots a window uses
        auto entries = table.measured(13);
        QCOMPARE(entries.size(), std::size_t(3));
        QCOMPARE(entries[0].slot, 0);
        QCOMPARE(entries[1].slot, 5);
        QCOMPARE(entries[1].setting, 0.5L);
        QCOMPARE(entries[1].mean, Real(235));
        QCOMPARE(entries[1].deviation, Real(15));
        QCOMPARE(entries[2].slot, 12);
        QCOMPARE(table.measured().size(), std::size_t(4));

        table.clear(5);
        QVERIFY(!table.isMeasured(5));
        QCOMPARE(table.mean(5), Real(0));
        QCOMPARE(table.deviation(5), Real(0));
        QCOMPARE(table.setting(5), 0.5L);

        table.reset(13);
        QVERIFY(table.measured(13).empty());
        QCOMPARE(table.setting(12), Real(0));
        QVERIFY(table.isMeasured(15));
        table.reset();
        QVERIFY(table.measured().empty());
    }

    void slotOutOfRange_data() {
        QTest::addColumn<int>("slot");
        QTest::addRow("-1") << -1;
        QTest::addRow("21") << 21;
    }
    void slotOutOfRange() {
        QFETCH(int, slot);
        ResultTable table;
        QVERIFY_THROWS_EXCEPTION(FloatError, table.store(slot, 0, 1, 1));
        QVERIFY_THROWS_EXCEPTION(FloatError, table.clear(slot));
        QVERIFY_THROWS_EXCEPTION(FloatError, table.mean(slot));
        try {
            table.isMeasured(slot);
            QFAIL("no range check");
        } catch (const FloatError& e) {
            QCOMPARE(e.kind(), FloatError::Kind::RangeCheck);
        }
    }
};

QTEST_APPLESS_MAIN(TestResultTable)
#include "tst_resulttable.moc"
