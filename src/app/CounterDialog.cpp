/*
 * Builds the fields for choosing a counter and reads the choice back from them: address() and
 * clickSettings() work it out from the widgets at each call, so no second copy can go stale. The
 * constructor fills the fields from the address given and from CountSourceChoice, then connects
 * the signals. TesterClick opens the counter the fields describe and counts in a loop on the
 * calling thread, pumping events between reads so that the dialog still answers. showSignal draws
 * both the idle view, without samples, and the live one. The rows of Kind must stay in the order
 * of kKinds.
 */
#include "app/CounterDialog.h"

#include "devices/AudioCounter.h"
#include "widgets/ChartPanel.h"
#include "widgets/ChartSeries.h"

#include "frame/CountSourceChoice.h"
#include "frame/EventPump.h"
#include "frame/Language.h"
#include "sim/RealTimeCounting.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

/** The kinds offered, in the order of the list. */
constexpr CounterAddress::Kind kKinds[] = {CounterAddress::Kind::Gmc, CounterAddress::Kind::RadPro,
                                           CounterAddress::Kind::Pulses,
                                           CounterAddress::Kind::Audio};
/** How long "Tester" counts, in s. */
constexpr int kTestSeconds = 5;

}  // namespace

CounterDialog::CounterDialog(const CounterAddress& current, QWidget* parent) : QDialog(parent) {
    const ClickDetector::Settings clicks = CountSourceChoice::clickSettings();
    setObjectName(QStringLiteral("CounterDialog"));
    setWindowTitle(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Compteur réel")));
    Kind = new QComboBox(this);
    Kind->setObjectName(QStringLiteral("Kind"));
    Kind->addItem(QStringLiteral("GMC (GQ GMC-300, GMC-320…)"));
    Kind->addItem(QStringLiteral("Rad Pro"));
    Kind->addItem(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Impulsions sur adaptateur série")));
    // The sound card's "port" is its input's name, empty for the default input.
    Kind->addItem(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Carte son")));
    // Row i stands for kKinds[i]. A kind that is not in the array leaves row 0 selected, the one a
    // combo box takes when its first item is added.
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
        if (kKinds[i] == current.kind) Kind->setCurrentIndex(i);
    Port = new QComboBox(this);
    Port->setObjectName(QStringLiteral("Port"));
    Port->setEditable(true);
    Port->setMinimumWidth(260);
    // Must come before the port is set: listPorts puts back the text it found, here empty, so the
    // field does not start on the first port listed. A simulation leaves it empty.
    listPorts();
    if (!current.isSimulation()) Port->setEditText(current.port);
    Tester = new QPushButton(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Tester")), this);
    Tester->setObjectName(QStringLiteral("Tester"));
    Tester->setAutoDefault(false);
    TestOutput = new QPlainTextEdit(this);
    TestOutput->setObjectName(QStringLiteral("TestOutput"));
    TestOutput->setReadOnly(true);
    TestOutput->setMinimumHeight(120);

    SoundCard = new QGroupBox(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Carte son")), this);
    SoundCard->setObjectName(QStringLiteral("SoundCard"));
    Threshold = new QDoubleSpinBox(SoundCard);
    Threshold->setObjectName(QStringLiteral("Threshold"));
    Threshold->setRange(0.01, 1.0);
    Threshold->setSingleStep(0.05);
    Threshold->setDecimals(2);
    Threshold->setValue(clicks.threshold);
    Polarity = new QComboBox(SoundCard);
    Polarity->setObjectName(QStringLiteral("Polarity"));
    Polarity->addItem(Language::text(QT_TRANSLATE_NOOP("Tavrel", "positive")));
    Polarity->addItem(Language::text(QT_TRANSLATE_NOOP("Tavrel", "négative")));
    // Row 1 is negative; clickSettings() and showSignal() test for the same index.
    Polarity->setCurrentIndex(clicks.polarity == ClickDetector::Polarity::Negative ? 1 : 0);
    HoldOff = new QSpinBox(SoundCard);
    HoldOff->setObjectName(QStringLiteral("HoldOff"));
    // The range has to precede the value: a QSpinBox starts with a maximum of 99, so a hold-off of
    // 500 set first would be cut to 99.
    HoldOff->setRange(20, 20000);
    HoldOff->setSingleStep(50);
    HoldOff->setSuffix(QStringLiteral(" µs"));
    HoldOff->setValue(static_cast<int>(clicks.holdOffUs));
    Signal = new ChartPanel(SoundCard);
    Signal->setObjectName(QStringLiteral("Signal"));
    Signal->setTitleLines(
        {Language::text(QT_TRANSLATE_NOOP("Tavrel", "Signal des 50 dernières ms"))});
    // Fixed axes: 0 to 50 ms matches the two ends of the threshold line in showSignal, and -1 to 1
    // is the full scale the threshold is a fraction of.
    Signal->setAxisRange(ChartPanel::Axis::Bottom, 0, 50);
    Signal->setAxisRange(ChartPanel::Axis::Left, -1, 1);
    Signal->setMinimumHeight(160);
    signalSeries_ =
        Signal->addSeries(QStringLiteral("SignalSeries"),
                          {.kind = SeriesKind::FastLine,
                           .title = Language::text(QT_TRANSLATE_NOOP("Tavrel", "Signal")),
                           .color = Qt::blue});
    thresholdSeries_ =
        Signal->addSeries(QStringLiteral("ThresholdSeries"),
                          {.kind = SeriesKind::Line,
                           .title = Language::text(QT_TRANSLATE_NOOP("Tavrel", "Seuil")),
                           .color = Qt::red});
    auto* sound = new QFormLayout(SoundCard);
    // Translates the label here, so callers pass the French literal inside QT_TRANSLATE_NOOP,
    // which marks it for extraction and leaves it unchanged.
    const auto soundRow = [&](const char* french, QWidget* field) {
        auto* label = new QLabel(Language::text(french), SoundCard);
        label->setBuddy(field);
        field->setAccessibleName(label->text());
        sound->addRow(label, field);
    };
    soundRow(QT_TRANSLATE_NOOP("Tavrel", "Seuil (fraction de la pleine échelle)"), Threshold);
    soundRow(QT_TRANSLATE_NOOP("Tavrel", "Polarité des clics"), Polarity);
    soundRow(QT_TRANSLATE_NOOP("Tavrel", "Temps mort après un clic"), HoldOff);
    sound->addRow(Signal);
    // Draws the threshold line before any test has run. It needs both series, Threshold and
    // Polarity to exist already.
    showSignal({});

    auto* form = new QFormLayout;
    auto* kindLabel = new QLabel(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Type")), this);
    auto* portLabel = new QLabel(Language::text(QT_TRANSLATE_NOOP("Tavrel", "Port")), this);
    kindLabel->setBuddy(Kind);
    portLabel->setBuddy(Port);
    Kind->setAccessibleName(kindLabel->text());
    Port->setAccessibleName(portLabel->text());
    TestOutput->setAccessibleName(Tester->text());
    form->addRow(kindLabel, Kind);
    form->addRow(portLabel, Port);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(SoundCard);
    layout->addWidget(Tester, 0, Qt::AlignLeft);
    layout->addWidget(TestOutput, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Tester, &QPushButton::clicked, this, &CounterDialog::TesterClick);
    // Connected after the rows are filled and selected, so those steps do not trigger it; the call
    // at the end of the constructor sets the first state.
    connect(Kind, &QComboBox::currentIndexChanged, this, &CounterDialog::showKindFields);
    connect(Threshold, &QDoubleSpinBox::valueChanged, this, [this] { showSignal({}); });
    showKindFields();
}

void CounterDialog::showKindFields() {
    SoundCard->setVisible(address().kind == CounterAddress::Kind::Audio);
}

ClickDetector::Settings CounterDialog::clickSettings() const {
    ClickDetector::Settings s;
    s.threshold = static_cast<float>(Threshold->value());
    s.polarity = Polarity->currentIndex() == 1 ? ClickDetector::Polarity::Negative
                                               : ClickDetector::Polarity::Positive;
    s.holdOffUs = HoldOff->value();
    return s;
}

void CounterDialog::showSignal(const std::vector<float>& samples) {
    signalSeries_->clear();
    // Sample i lies at i * msPerSample, the first one at 0 ms. Writing 1000.0 keeps the division
    // in floating point even for an integer rate.
    const double msPerSample = 1000.0 / AudioCounter::kSampleRate;
    for (std::size_t i = 0; i < samples.size(); ++i)
        signalSeries_->addXY(static_cast<double>(i) * msPerSample, samples[i]);
    // The threshold on the side the clicks go.
    const double level = Polarity->currentIndex() == 1 ? -Threshold->value() : Threshold->value();
    // Two points make the line. Clearing first keeps repeated calls from piling up points, as one
    // comes after each read during a test.
    thresholdSeries_->clear();
    thresholdSeries_->addXY(0, level);
    thresholdSeries_->addXY(50, level);
}

void CounterDialog::listPorts() {
    // Read before clear(), which empties the edit text; adding the first port would then put that
    // port's name there.
    const QString typed = Port->currentText();
    Port->clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        Port->addItem(info.systemLocation());
    Port->setEditText(typed);
}

CounterAddress CounterDialog::address() const {
    // currentIndex() is -1 when no row is selected; max() turns that into row 0 instead of reading
    // before the array. A port of spaces alone becomes empty, which TesterClick refuses except for
    // the sound card.
    return CounterAddress{kKinds[std::max(Kind->currentIndex(), 0)], Port->currentText().trimmed()};
}

void CounterDialog::TesterClick() {
    TestOutput->clear();
    // The loop below pumps events, so a second click could otherwise start another test inside
    // this one.
    Tester->setEnabled(false);
    try {
        const CounterAddress chosen = address();
        if (chosen.port.isEmpty() && chosen.kind != CounterAddress::Kind::Audio)
            throw tavrel::CountSourceError(
                QT_TRANSLATE_NOOP("Tavrel", "Aucun compteur au port %1 : il ne s'ouvre pas."), "");
        // Owned inside the try block: if a later call throws, unwinding destroys the source before
        // the message is shown.
        std::unique_ptr<tavrel::CountSource> source = chosen.open(clickSettings());
        // Null for the other kinds of counter, which have no signal to draw.
        auto* soundCard = dynamic_cast<AudioCounter*>(source.get());
        TestOutput->appendPlainText(QString::fromStdString(source->description()));
        tavrel::RealTimeCounting counting(1000, source->durationStepMs());
        source->start();
        // Five seconds of the machine's time; the dialog answers meanwhile.
        QDeadlineTimer deadline((kTestSeconds + 2) * 1000);
        // Seconds already printed. The loop ends once five are shown, when the 7 s deadline passes
        // (5 + 2, for a counter that delivers too little), or when the dialog is hidden.
        std::size_t shown = 0;
        while (shown < static_cast<std::size_t>(kTestSeconds) && !deadline.hasExpired() &&
               isVisible()) {
            // One read may complete no second or several: with shown at 2 and four counts
            // available, the inner loop prints seconds 3 and 4.
            counting.add(source->read(5));
            for (; shown < counting.counts().size(); ++shown)
                TestOutput->appendPlainText(
                    Language::text(QT_TRANSLATE_NOOP("Tavrel", "Seconde %1 : %2 coups"))
                        .arg(shown + 1)
                        .arg(counting.counts()[shown]));
            if (soundCard) showSignal(soundCard->recentSignal());
            // Lets the window repaint and be closed; closing it makes isVisible() false and ends
            // the loop.
            EventPump::pump();
        }
        source->stop();
    } catch (const tavrel::CountSourceError& e) {
        // The seconds printed before the fault stay, and the message goes below them.
        TestOutput->appendPlainText(CountSourceChoice::message(e));
    }
    // Reached after a normal end and after a caught CountSourceError alike.
    Tester->setEnabled(true);
}
