/*
 * Checks the radio group, stop button, drawn pictures and Greek label through their public calls
 * and through simulated mouse, key and accessibility input. Each test builds its own widget on the
 * stack, so no state passes between tests and their order does not matter. Tests that need real
 * geometry or focus show the widget first and wait for its window. The picture and letter tests
 * are table driven: Qt Test runs the function ending in _data first, then the test body once for
 * each row.
 */
#include "widgets/Pictures.h"
#include "widgets/RadioGroup.h"
#include "widgets/StopPicture.h"
#include "widgets/SymbolLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

/** The radio group, the stop picture and the pictures drawn in code. */
class TestControls : public QObject {
    Q_OBJECT

private slots:
    void radioGroupDescribesItself();
    void radioGroupLaysItemsOutInColumns();
    void radioGroupReportsSelections();
    void radioGroupArrowKeysMoveTheChoice();
    void stopPictureAnswersTheMouseAndScreenReadersNotKeys();
    void picturesAreDrawnAtTheAskedSize_data();
    void picturesAreDrawnAtTheAskedSize();
    void symbolLettersReadAsGreek_data();
    void symbolLettersReadAsGreek();
};

// Five entries, so valid indexes run from 0 to 4 and the tests use 5 as the first index out of
// range.
static const QStringList kDistances = {"3", "4.25", "6", "8.5", "12"};

void TestControls::radioGroupDescribesItself() {
    RadioGroup group("RadioGroup1", "Distance en cm", kDistances, 5, 0);
    QCOMPARE(group.objectName(), QStringLiteral("RadioGroup1"));
    QCOMPARE(group.title(), QStringLiteral("Distance en cm"));
    QCOMPARE(group.accessibleName(), QStringLiteral("Distance en cm"));
    QCOMPARE(group.count(), 5);
    QCOMPARE(group.itemIndex(), 0);
    QCOMPARE(group.currentText(), QStringLiteral("3"));
    QCOMPARE(group.itemText(3), QStringLiteral("8.5"));
    // Reading past the end gives an empty string or a null button, while the setter below returns
    // false for 5 and for -1.
    QCOMPARE(group.itemText(5), QString());
    QVERIFY(group.button(5) == nullptr);

    QVERIFY(group.setItemText(1, "4,25"));
    QCOMPARE(group.button(1)->text(), QStringLiteral("4,25"));
    QVERIFY(!group.setItemText(5, "x"));
    QVERIFY(!group.setItemText(-1, "x"));
}

void TestControls::radioGroupLaysItemsOutInColumns() {
    // Five items in two columns: three down the first column, two down the second.
    RadioGroup group("RadioGroup3", "Choix", kDistances, 2, -1);
    // The positions compared below come from the layout, which is sure to have been applied only
    // once the window is shown.
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    auto pos = [&](int i) { return group.button(i)->geometry().topLeft(); };
    QCOMPARE(pos(1).x(), pos(0).x());
    QVERIFY(pos(1).y() > pos(0).y());
    QVERIFY(pos(2).y() > pos(1).y());
    QVERIFY(pos(3).x() > pos(0).x());
    // Items fill column by column: 0, 1 and 2 go down the first, then 3 and 4 start again at the
    // top of the second, level with 0 and 1.
    QCOMPARE(pos(3).y(), pos(0).y());
    QCOMPARE(pos(4).y(), pos(1).y());
    QCOMPARE(group.itemIndex(), -1);
    QCOMPARE(group.currentText(), QString());
}

void TestControls::radioGroupReportsSelections() {
    // Starts on "non", so the click on button 0 is a real change of choice.
    RadioGroup group("RadioGroup2", "Tracé temps réel", {"oui", "non"}, 2, 1);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy clicked(&group, &RadioGroup::itemClicked);

    QTest::mouseClick(group.button(0), Qt::LeftButton);
    QCOMPARE(group.itemIndex(), 0);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);

    // Setting the index from code emits itemClicked just as a click does, so the count goes from 1
    // to 2.
    group.setItemIndex(1);
    QCOMPARE(group.currentText(), QStringLiteral("non"));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 1);
    QVERIFY(!group.button(0)->isChecked());

    // Clearing the choice with -1 emits nothing, so the count stays at 2.
    group.setItemIndex(-1);
    QCOMPARE(group.itemIndex(), -1);
    QCOMPARE(clicked.size(), 2);
}

void TestControls::radioGroupArrowKeysMoveTheChoice() {
    RadioGroup group("RadioGroup1", "Distance en cm", kDistances, 5, 0);
    group.show();
    group.activateWindow();
    // Keyboard focus is given only to widgets in the active window, so the test waits for it
    // before setting focus.
    QVERIFY(QTest::qWaitForWindowActive(&group));
    QSignalSpy clicked(&group, &RadioGroup::itemClicked);
    group.button(0)->setFocus();
    QTRY_VERIFY(group.button(0)->hasFocus());

    // The focus moves along with the choice, so each key goes to whichever button holds it now,
    // not always to button 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(group.itemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(group.itemIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(group.itemIndex(), 1);
    QVERIFY(group.button(1)->hasFocus());
    // One signal for each arrow key: 1, 2, then back to 1.
    QCOMPARE(clicked.size(), 3);
    QCOMPARE(clicked.last().at(0).toInt(), 1);
}

void TestControls::stopPictureAnswersTheMouseAndScreenReadersNotKeys() {
    const QString hint = QStringLiteral("Arret d'urgence et sortie du programme");
    StopPicture stop(hint);
    stop.show();
    stop.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&stop));
    QCOMPARE(stop.accessibleName(), hint);
    QCOMPARE(stop.toolTip(), hint);
    QVERIFY(stop.text().isEmpty());
    QVERIFY(!stop.icon().isNull());
    QCOMPARE(stop.focusPolicy(), Qt::NoFocus);

    // Even with the focus forced on it, no key presses it.
    QSignalSpy clicked(&stop, &QAbstractButton::clicked);
    // NoFocus only bars focus by tabbing or clicking; an explicit setFocus still works.
    stop.setFocus();
    QTRY_VERIFY(stop.hasFocus());
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_A})
        QTest::keyClick(&stop, key);
    QCOMPARE(clicked.size(), 0);
    QTest::mouseClick(&stop, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // A screen reader's press action.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&stop);
    QVERIFY(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The accessible press may finish later through the event loop, so this waits for the second
    // click instead of comparing at once.
    QTRY_COMPARE(clicked.size(), 2);
}

void TestControls::picturesAreDrawnAtTheAskedSize_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("centre");  // the dominant colour expected at the centre

    QTest::addRow("stop sign") << Pictures::stopSign(40) << QSize(40, 40) << QColor(Qt::red);
    QTest::addRow("large stop sign")
        << Pictures::stopSign(200) << QSize(200, 200) << QColor(Qt::red);
    QTest::addRow("logo") << Pictures::logo(100) << QSize(100, 100) << QColor(Qt::black);
    QTest::addRow("banner") << Pictures::banner() << QSize(640, 90) << QColor(Qt::blue);
}

void TestControls::picturesAreDrawnAtTheAskedSize() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QFETCH(QColor, centre);
    QCOMPARE(picture.size(), size);
    const QImage image = picture.toImage();
    // The stop sign and the logo leave their corners transparent; the banner fills its box.
    QCOMPARE(image.pixelColor(0, 0).alpha() == 0, centre != Qt::blue);
    // Samples a box reaching a twentieth of the size each way from the centre. For 40 by 40 that
    // is -2 to 2 both ways: 25 samples, of which at least 13 must match.
    int matching = 0, samples = 0;
    for (int dy = -size.height() / 20; dy <= size.height() / 20; ++dy) {
        for (int dx = -size.width() / 20; dx <= size.width() / 20; ++dx) {
            const QColor c = image.pixelColor(size.width() / 2 + dx, size.height() / 2 + dy);
            ++samples;
            // This test and the one for near-white below exclude each other, since green cannot be
            // under 100 and over 200, so no sample counts twice.
            if (centre == Qt::red && c.red() > 150 && c.green() < 100 && c.blue() < 100) ++matching;
            if (centre == Qt::red && c.red() > 200 && c.green() > 200 && c.blue() > 200)
                ++matching;  // the letters
            // A fully transparent pixel also reads as black, so the alpha check keeps an empty
            // centre from passing.
            if (centre == Qt::black && c.lightness() < 60 && c.alpha() == 255) ++matching;
            if (centre == Qt::blue && c.blue() > c.red()) ++matching;
        }
    }
    QVERIFY2(matching > samples / 2, qPrintable(QString("%1 of %2").arg(matching).arg(samples)));
}

// The Symbol font draws Greek letters for the Latin keys that type them, following the Greek
// keyboard: the whole alphabet both ways, and the few keys that give variant letters.
void TestControls::symbolLettersReadAsGreek_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("greek");

    QTest::addRow("r") << "r" << u"ρ"_qs;
    QTest::addRow("D") << "D" << u"Δ"_qs;
    QTest::addRow("small letters")
        << "abcdefghijklmnopqrstuvwxyz" << u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ"_qs;
    // The cases do not always pair up: j gives ϕ but J gives ϑ, and v gives ϖ but V gives ς.
    QTest::addRow("capital letters")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"_qs;
    QTest::addRow("other characters kept") << "r^2 = 0,5 (Dt)" << u"ρ^2 = 0,5 (Δτ)"_qs;
    QTest::addRow("empty") << ""
                           << "";
}

void TestControls::symbolLettersReadAsGreek() {
    QFETCH(QString, symbol);
    QFETCH(QString, greek);
    QCOMPARE(SymbolLabel::greekFromSymbol(symbol), greek);

    // Starts with other text, so the empty row also shows that setting an empty string replaces
    // what was there.
    SymbolLabel label(QStringLiteral("Label7"), QStringLiteral("x"));
    QCOMPARE(label.objectName(), QStringLiteral("Label7"));
    label.setSymbolText(symbol);
    QCOMPARE(label.text(), greek);
    // The label hands back the Latin letters it was given, not the Greek ones it displays.
    QCOMPARE(label.symbolText(), symbol);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
