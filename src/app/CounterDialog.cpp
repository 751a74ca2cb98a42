#include "app/CounterDialog.h"

#include "frame/CountSourceChoice.h"
#include "frame/EventPump.h"
#include "frame/Language.h"
#include "sim/RealTimeCounting.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace {

/** The kinds offered, in the order of the list. */
constexpr CounterSpec::Kind kKinds[] = {CounterSpec::Kind::Gmc, CounterSpec::Kind::RadPro,
                                        CounterSpec::Kind::Pulses, CounterSpec::Kind::Audio};
/** How long "Tester" counts, in s. */
constexpr int kTestSeconds = 5;

}  // namespace

CounterDialog::CounterDialog(const CounterSpec& current, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CounterDialog"));
    setWindowTitle(Language::text("Compteur réel"));
    Kind = new QComboBox(this);
    Kind->setObjectName(QStringLiteral("Kind"));
    Kind->addItem(QStringLiteral("GMC (GQ GMC-300, GMC-320…)"));
    Kind->addItem(QStringLiteral("Rad Pro"));
    Kind->addItem(Language::text("Impulsions sur adaptateur série"));
    // The sound card's "port" is its input's name, empty for the default input.
    Kind->addItem(Language::text("Carte son"));
    for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i)
        if (kKinds[i] == current.kind) Kind->setCurrentIndex(i);
    Port = new QComboBox(this);
    Port->setObjectName(QStringLiteral("Port"));
    Port->setEditable(true);
    Port->setMinimumWidth(260);
    listPorts();
    if (!current.isSimulation()) Port->setEditText(current.port);
    Tester = new QPushButton(Language::text("Tester"), this);
    Tester->setObjectName(QStringLiteral("Tester"));
    Tester->setAutoDefault(false);
    TestOutput = new QPlainTextEdit(this);
    TestOutput->setObjectName(QStringLiteral("TestOutput"));
    TestOutput->setReadOnly(true);
    TestOutput->setMinimumHeight(120);

    auto* form = new QFormLayout;
    auto* kindLabel = new QLabel(Language::text("Type"), this);
    auto* portLabel = new QLabel(Language::text("Port"), this);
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
    layout->addWidget(Tester, 0, Qt::AlignLeft);
    layout->addWidget(TestOutput, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Tester, &QPushButton::clicked, this, &CounterDialog::TesterClick);
}

void CounterDialog::listPorts() {
    const QString typed = Port->currentText();
    Port->clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        Port->addItem(info.systemLocation());
    Port->setEditText(typed);
}

CounterSpec CounterDialog::spec() const {
    return CounterSpec{kKinds[std::max(Kind->currentIndex(), 0)], Port->currentText().trimmed()};
}

void CounterDialog::TesterClick() {
    TestOutput->clear();
    Tester->setEnabled(false);
    try {
        const CounterSpec chosen = spec();
        if (chosen.port.isEmpty() && chosen.kind != CounterSpec::Kind::Audio)
            throw tavrel::CountSourceError("Aucun compteur au port %1 : il ne s'ouvre pas.", "");
        std::unique_ptr<tavrel::CountSource> source = chosen.open();
        TestOutput->appendPlainText(QString::fromStdString(source->description()));
        tavrel::RealTimeCounting counting(1000, source->durationStepMs());
        source->start();
        // Five seconds of the machine's time; the dialog answers meanwhile.
        QDeadlineTimer deadline((kTestSeconds + 2) * 1000);
        std::size_t shown = 0;
        while (shown < static_cast<std::size_t>(kTestSeconds) && !deadline.hasExpired() &&
               isVisible()) {
            counting.add(source->read(5));
            for (; shown < counting.counts().size(); ++shown)
                TestOutput->appendPlainText(Language::text("Seconde %1 : %2 coups")
                                                .arg(shown + 1)
                                                .arg(counting.counts()[shown]));
            EventPump::pump();
        }
        source->stop();
    } catch (const tavrel::CountSourceError& e) {
        TestOutput->appendPlainText(CountSourceChoice::message(e));
    }
    Tester->setEnabled(true);
}
