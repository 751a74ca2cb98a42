// The row of setting buttons with their mean and deviation fields, made from one table.
#include "TestSupport.h"
#include "frame/SettingButtonRow.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// The captions, settings and object names differ in all three rows, so a field or button put in
// the wrong slot fails a comparison. The middle row also has a setting that is not a whole number.
const QList<SettingButton> kTable = {
    {"Button0", "0mm", 0, "Edit0", "Edit13"},
    {"Button5", "0.5mm", 0.5, "Edit5", "Edit18"},
    {"Button12", "3mm", 3, "Edit12", "Edit25"},
};

}  // namespace

class TestSettingButtonRow : public QObject {
    Q_OBJECT

private slots:
    // Each button with its two fields in its column, named, coloured and announced by the row
    // and the button; a caption change renames the fields.
    void builtFromTheTable() {
        QWidget page;
        SettingButtonRow row(&page, kTable);
        QCOMPARE(row.size(), 3);
        for (int slot = 0; slot < 3; ++slot) {
            QCOMPARE(row.button(slot)->objectName(), QString::fromLatin1(kTable[slot].button));
            QCOMPARE(row.button(slot)->text(), QString::fromUtf8(kTable[slot].caption));
            QCOMPARE(row.meanField(slot)->objectName(),
                     QString::fromLatin1(kTable[slot].meanField));
            QCOMPARE(row.deviationField(slot)->objectName(),
                     QString::fromLatin1(kTable[slot].deviationField));
            QCOMPARE(row.setting(slot), kTable[slot].setting);
            // The lookup works backwards too: given a deviation field, the row finds the slot it
            // belongs to.
            QCOMPARE(row.slotOf(row.deviationField(slot)), slot);
            int r, c, rs, cs;
            const QGridLayout* grid = row.layout();
            // getItemPosition writes the row before the column, while QPoint takes x first, hence
            // QPoint(c, r). For slot 1 the mean field is expected at (1, 1) and the deviation
            // field at (1, 2).
            grid->getItemPosition(grid->indexOf(row.meanField(slot)), &r, &c, &rs, &cs);
            QCOMPARE(QPoint(c, r), QPoint(slot, 1));
            grid->getItemPosition(grid->indexOf(row.deviationField(slot)), &r, &c, &rs, &cs);
            QCOMPARE(QPoint(c, r), QPoint(slot, 2));
        }
        // Searching from the page shows that the fields are its descendants, so code that looks
        // controls up by object name can find them.
        QCOMPARE(page.findChild<QLineEdit*>("Edit18"), row.deviationField(1));
        // The announced name is the row name, a space and the button's caption: "Moyenne" and
        // "0.5mm" give "Moyenne 0.5mm".
        QCOMPARE(row.meanField(1)->accessibleName(), QStringLiteral("Moyenne 0.5mm"));
        QCOMPARE(row.deviationField(1)->accessibleName(), QStringLiteral("EcartType 0.5mm"));
        QCOMPARE(row.meanField(0)->palette().color(QPalette::Text), QColor(Qt::blue));
        QCOMPARE(row.deviationField(0)->palette().color(QPalette::Text), QColor(Qt::magenta));
        // A widget that is not part of the row has no slot, and -1 cannot be mistaken for one
        // because slots count from 0.
        QCOMPARE(row.slotOf(&page), -1);

        // Only the mean row name is replaced; the rest of the style keeps its defaults.
        SettingButtonRow::Style style;
        style.meanRowName = QStringLiteral("Moyenne à");
        SettingButtonRow other(&page, {{"B", "5cm", 5, "M", "D"}}, style);
        QCOMPARE(other.meanField(0)->accessibleName(), QStringLiteral("Moyenne à 5cm"));
    }

    // A double-click on a mean field asks to clear its slot; nothing else does.
    void doubleClickAsksToClear() {
        QWidget page;
        SettingButtonRow row(&page, kTable);
        // Showing the page activates its layout. The simulated clicks below land at the centre of
        // each widget, so the widgets need their real geometry first.
        page.show();
        QSignalSpy asked(&row, &SettingButtonRow::meanDoubleClicked);
        QTest::mouseDClick(row.meanField(1), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        // The signal's argument is the slot of the field, here 1.
        QCOMPARE(asked.at(0).at(0).toInt(), 1);
        QTest::mouseClick(row.meanField(2), Qt::LeftButton);
        QTest::mouseDClick(row.deviationField(2), Qt::LeftButton);
        QTest::mouseClick(row.button(2), Qt::LeftButton);
        // The count is still 1 after a single click on a mean field, a double-click on a deviation
        // field and a click on a button.
        QCOMPARE(asked.count(), 1);
    }

    void resultsShownAndCleared() {
        QWidget page;
        SettingButtonRow row(&page, kTable);
        row.showResult(0, QStringLiteral("3200,000"), QStringLiteral("57,000"));
        QCOMPARE(row.meanField(0)->text(), QStringLiteral("3200,000"));
        QCOMPARE(row.deviationField(0)->text(), QStringLiteral("57,000"));
        // The optional text goes to the mean field only; the deviation field is emptied in either
        // case.
        row.clearFields(0, QStringLiteral("N0"));
        QCOMPARE(row.meanField(0)->text(), QStringLiteral("N0"));
        QVERIFY(row.deviationField(0)->text().isEmpty());
        row.showResult(2, QStringLiteral("1"), QStringLiteral("2"));
        row.clearFields(2);
        QVERIFY(row.meanField(2)->text().isEmpty());
        row.showResult(7, QStringLiteral("1"), QStringLiteral("2"));  // no such slot: nothing
    }
};

TAVREL_TEST_MAIN(TestSettingButtonRow)
#include "tst_settingbuttonrow.moc"
