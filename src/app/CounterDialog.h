#pragma once

#include "devices/ClickDetector.h"
#include "devices/CounterAddress.h"

#include <QDialog>

class ChartPanel;
class ChartSeries;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QSpinBox;
class QPlainTextEdit;
class QPushButton;

/**
 * "Compteur réel…": which counter, at which port (the ports found, or a path typed: a
 * pseudo-terminal of the emulator works too), and "Tester", which counts from it for five
 * seconds and shows the counts of each second, or the fault met. For the sound card: the
 * threshold, the polarity and the hold-off of its clicks, and, while it tests, a view of the
 * last 50 ms of signal with the threshold line.
 */
class CounterDialog : public QDialog {
    Q_OBJECT
public:
    explicit CounterDialog(const CounterAddress& current, QWidget* parent = nullptr);

    /** The counter as the fields say. */
    CounterAddress address() const;
    /** The sound card's click settings as the fields say. */
    ClickDetector::Settings clickSettings() const;
    /** "Tester": five seconds of counts, one line a second, in the dialog's text. */
    void TesterClick();

    QComboBox* Kind = nullptr;
    QComboBox* Port = nullptr;
    QPushButton* Tester = nullptr;
    QPlainTextEdit* TestOutput = nullptr;
    QGroupBox* SoundCard = nullptr;
    QDoubleSpinBox* Threshold = nullptr;
    QComboBox* Polarity = nullptr;
    QSpinBox* HoldOff = nullptr;
    ChartPanel* Signal = nullptr;

private:
    /** The sound card's fields shown only for the sound card. */
    void showKindFields();
    /** The live view: `samples` (the last 50 ms) and the threshold line. */
    void showSignal(const std::vector<float>& samples);

    ChartSeries* signalSeries_ = nullptr;
    ChartSeries* thresholdSeries_ = nullptr;
    /** The ports the system lists, refreshed, the text typed kept. */
    void listPorts();
};
