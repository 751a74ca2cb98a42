// The form kit the experiment windows are built from: controls with their names, fields
// laid out and named by their labels and buttons (also after a caption set relabels them),
// the Greek-letter label under its caption set, the red warning memo, and reals shown with
// the locale's decimal separator. The program runs here under a French locale (decimal
// comma), set before the application starts.

#include "TestSupport.h"
#include "frame/Accessibility.h"
#include "frame/CaptionSet.h"
#include "frame/FormKit.h"
#include "frame/WarningMemo.h"
#include "widgets/SymbolLabel.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

/** The name a screen reader announces for the control. */
QString spokenName(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

/** Where a widget sits in a grid: (row, column), or (-1, -1) when it is not in it. */
QPair<int, int> cell(QGridLayout* grid, QWidget* widget) {
    const int index = grid->indexOf(widget);
    if (index < 0) return {-1, -1};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

}  // namespace

class TestFormKit : public QObject {
    Q_OBJECT

private slots:
    void controlsCarryTheirNames();
    void labelledRowsNameTheirFields();
    void fieldsUnderButtonsTakeRowAndButton();
    void greekLetterLabelUnderItsCaptionSet_data();
    void greekLetterLabelUnderItsCaptionSet();
    void warningMemoHiddenUntilShown();
    void realsUseTheLocaleSeparator_data();
    void realsUseTheLocaleSeparator();
};

void TestFormKit::controlsCarryTheirNames() {
    QWidget window;
    QLabel* plain = FormKit::label("Total", QStringLiteral("Total"), &window);
    QLabel* red = FormKit::redBoldLabel("Nb_de_mesures", QStringLiteral("Nb de mesures"), &window);
    QLabel* large = FormKit::redBoldLabel("Label5", QStringLiteral("Mesure en cours"), &window, 6);
    QLineEdit* field = FormKit::field("Edit2M", &window);
    QPushButton* button = FormKit::button("Activite", QStringLiteral("Départ"), &window);

    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Total")), plain);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Nb_de_mesures")), red);
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Edit2M")), field);
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Activite")), button);
    QCOMPARE(button->text(), QStringLiteral("Départ"));
    QCOMPARE(spokenName(button), QStringLiteral("Départ"));
    QCOMPARE(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    QVERIFY(!plain->font().bold());
    QCOMPARE(plain->palette().color(QPalette::WindowText),
             window.palette().color(QPalette::WindowText));
    for (QLabel* label : {red, large}) {
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    }
    QCOMPARE(red->font().pointSize(), window.font().pointSize());
    QCOMPARE(large->font().pointSize(), window.font().pointSize() + 6);
}

// Each field sits to the right of its label and takes the label's text as its name; a
// caption set that relabels the label renames the field.
void TestFormKit::labelledRowsNameTheirFields() {
    QWidget window;
    QLabel* mean = FormKit::label("Moyenne_", QStringLiteral("Moyenne"), &window);
    QLineEdit* meanField = FormKit::field("Edit2M", &window);
    QLabel* total = FormKit::label("Total", QStringLiteral("Total"), &window);
    QLineEdit* totalField = FormKit::field("Edit4T", &window);
    QGridLayout* grid = FormKit::labelledRows({{mean, meanField}, {total, totalField}});
    window.setLayout(grid);

    QCOMPARE(cell(grid, mean), qMakePair(0, 0));
    QCOMPARE(cell(grid, meanField), qMakePair(0, 1));
    QCOMPARE(cell(grid, total), qMakePair(1, 0));
    QCOMPARE(cell(grid, totalField), qMakePair(1, 1));
    QCOMPARE(grid->columnStretch(1), 1);
    QCOMPARE(mean->buddy(), meanField);
    QCOMPARE(spokenName(meanField), QStringLiteral("Moyenne"));
    QCOMPARE(spokenName(totalField), QStringLiteral("Total"));

    const CaptionSet set{"FR", {{"Moyenne_", CaptionProperty::Caption, 0, "Moyenne en µs"}}};
    QCOMPARE(applyCaptionSet(&window, set), QStringList{});
    QCOMPARE(spokenName(meanField), QStringLiteral("Moyenne en µs"));
    QCOMPARE(spokenName(totalField), QStringLiteral("Total"));
}

// A field under a button takes its row's name and the button's caption, whether the row is
// named by a text or by a label, and both follow a caption set.
void TestFormKit::fieldsUnderButtonsTakeRowAndButton() {
    QWidget window;
    QPushButton* b0 = FormKit::button("Button0", QStringLiteral("0mm"), &window);
    QPushButton* b5 = FormKit::button("Button5", QStringLiteral("0.5mm"), &window);
    QLineEdit* mean0 = FormKit::field("Edit0", &window);
    QLineEdit* mean5 = FormKit::field("Edit5", &window);
    QLineEdit* sd5 = FormKit::field("Edit18", &window);
    QLabel* sdLabel = FormKit::label("Label8", QStringLiteral("EcartType"), &window);
    QGridLayout* grid = FormKit::fieldsUnderButtons(
        {b0, b5}, {{QStringLiteral("Moyenne"), {mean0, mean5}}, {sdLabel, {nullptr, sd5}}});
    window.setLayout(grid);

    QCOMPARE(cell(grid, b0), qMakePair(0, 0));
    QCOMPARE(cell(grid, b5), qMakePair(0, 1));
    QCOMPARE(cell(grid, mean0), qMakePair(1, 0));
    QCOMPARE(cell(grid, mean5), qMakePair(1, 1));
    QCOMPARE(cell(grid, sd5), qMakePair(2, 1));
    QCOMPARE(spokenName(mean0), QStringLiteral("Moyenne 0mm"));
    QCOMPARE(spokenName(mean5), QStringLiteral("Moyenne 0.5mm"));
    QCOMPARE(spokenName(sd5), QStringLiteral("EcartType 0.5mm"));

    const CaptionSet set{"FR",
                         {{"Button5", CaptionProperty::Caption, 0, "0,5 mm"},
                          {"Label8", CaptionProperty::Caption, 0, "Ecart"}}};
    QCOMPARE(applyCaptionSet(&window, set), QStringList{});
    QCOMPARE(spokenName(mean0), QStringLiteral("Moyenne 0mm"));
    QCOMPARE(spokenName(mean5), QStringLiteral("Moyenne 0,5 mm"));
    QCOMPARE(spokenName(sd5), QStringLiteral("Ecart 0,5 mm"));
}

// The caption sets write the Symbol font's Latin letter where the window shows a Greek one:
// the label reads the Greek letter on screen and for screen readers, and so do the fields
// it names, alone ("ρ") or followed by another label ("ρ^2").
void TestFormKit::greekLetterLabelUnderItsCaptionSet_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");

    QTest::addRow("r of the squared correlation") << "x"
                                                  << "r" << u"ρ"_qs;
    QTest::addRow("D of pendant Δt") << "x"
                                     << "D" << u"Δ"_qs;
    QTest::addRow("the design's letter kept") << "r"
                                              << "r" << u"ρ"_qs;
}

void TestFormKit::greekLetterLabelUnderItsCaptionSet() {
    QFETCH(QString, design);
    QFETCH(QString, written);
    QFETCH(QString, shown);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    SymbolLabel* letter = FormKit::symbolLabel("Label10", design, &window);
    QLabel* square = FormKit::label("Label12", QStringLiteral("^2"), &window);
    QLineEdit* alone = FormKit::field("Edit33", &window);
    QLineEdit* squared = FormKit::field("Edit2", &window);
    for (QWidget* w : std::initializer_list<QWidget*>{letter, square, alone, squared})
        layout->addWidget(w);
    Accessibility::nameByLabel(letter, alone);
    Accessibility::nameByLabels({letter, square}, squared);

    const QByteArray text = written.toUtf8();  // the row points into it
    const CaptionSet set{"FR", {{"Label10", CaptionProperty::Caption, 0, text.constData()}}};
    QCOMPARE(applyCaptionSet(&window, set), QStringList{});
    QCOMPARE(letter->text(), shown);
    QCOMPARE(letter->symbolText(), written);
    QCOMPARE(spokenName(letter), shown);
    QCOMPARE(spokenName(alone), shown);
    QCOMPARE(spokenName(squared), shown + QStringLiteral("^2"));
    // The window's caption read-back compares what is shown with what the set means.
    QCOMPARE(TestSupport::captionMismatches(&window, set), QStringList{});
}

// The memo of a refused plot: hidden with its design lines until shown, read-only, red and
// bold; a caption set replaces its lines one by one and screen readers read it as one text.
void TestFormKit::warningMemoHiddenUntilShown() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = FormKit::field("Edit1", &window);
    layout->addWidget(field);
    Accessibility::nameByParts(field, {QStringLiteral("Temps")});
    WarningMemo* memo = FormKit::warningMemo(
        "Memo1", {QStringLiteral("Il faut "), QStringLiteral("au "), QStringLiteral("moins ")},
        &window);
    layout->addWidget(memo);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.findChild<WarningMemo*>(QStringLiteral("Memo1")), memo);
    QVERIFY(!memo->isVisible());
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->blockCount(), 3);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::red));
    QVERIFY(memo->font().bold());

    const CaptionSet set{"FR", {{"Memo1", CaptionProperty::MemoLine, 3, "moins deux points"}}};
    QCOMPARE(applyCaptionSet(&window, set), QStringList{});
    QCOMPARE(memo->blockCount(), 3);
    QVERIFY(!memo->isVisible());

    memo->showWarning();
    QTRY_VERIFY(memo->isVisible());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Il faut \nau \nmoins deux points"));
    QCOMPARE(spokenName(memo), QStringLiteral("Il faut au moins deux points"));
    // Every line fits without scrolling.
    QVERIFY(memo->height() >= memo->sizeHint().height());
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
    QCOMPARE(Accessibility::problems(&window), QStringList{});

    memo->setEmphasis(8, true);
    QVERIFY(memo->font().underline());
    QCOMPARE(memo->font().pointSize(), window.font().pointSize() + 8);
}

void TestFormKit::realsUseTheLocaleSeparator_data() {
    QTest::addColumn<bool>("general");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("shown");

    QTest::addRow("fixed(10, 3)") << false << 1.41421356 << 10 << 3 << "1,414";
    QTest::addRow("fixed(12, 2) of a time") << false << 0.125 << 12 << 2 << "0,13";
    QTest::addRow("fixed(12, 0) of a total") << false << 802.0 << 12 << 0 << "802";
    QTest::addRow("general(12, 3)") << true << 2.005 << 12 << 3 << "2,005";
    QTest::addRow("general(2, 0) tie away from zero") << true << 125.0 << 2 << 0 << "1,3E+2";
    QTest::addRow("general conversion, p") << true << 0.023 << 15 << 0 << "0,023";
}

void TestFormKit::realsUseTheLocaleSeparator() {
    QFETCH(bool, general);
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, shown);

    QCOMPARE(FormKit::decimalSeparator(), QStringLiteral(","));
    const tavrel::Real v = value;
    QCOMPARE(
        general ? FormKit::general(v, precision, digits) : FormKit::fixed(v, precision, digits),
        shown);
    if (general && precision == 15 && digits == 0) QCOMPARE(FormKit::general(v), shown);
}

int main(int argc, char** argv) {
    // The user's locale decides the separator: a French user reads a decimal comma.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication application(argc, argv);
    TestFormKit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formkit.moc"
