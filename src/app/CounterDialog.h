#pragma once

#include "counter/CounterSpec.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

/**
 * "Compteur réel…": which counter, at which port (the ports found, or a path typed: a
 * pseudo-terminal of the emulator works too), and "Tester", which counts from it for five
 * seconds and shows the counts of each second, or the fault met.
 */
class CounterDialog : public QDialog {
    Q_OBJECT
public:
    explicit CounterDialog(const CounterSpec& current, QWidget* parent = nullptr);

    /** The counter as the fields say. */
    CounterSpec spec() const;
    /** "Tester": five seconds of counts, one line a second, in the dialog's text. */
    void TesterClick();

    QComboBox* Kind = nullptr;
    QComboBox* Port = nullptr;
    QPushButton* Tester = nullptr;
    QPlainTextEdit* TestOutput = nullptr;

private:
    /** The ports the system lists, refreshed, the text typed kept. */
    void listPorts();
};
