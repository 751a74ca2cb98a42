#pragma once

#include "shell/SharedSettings.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SpinEdit;

/**
 * The menu of the practical session: the title, a short physics text on the decay of
 * caesium-137, one button per experiment, the demonstration, the three numeric settings
 * and "Fin". It holds the shared settings for the whole run of the program, the hidden
 * ones in controls the user never sees.
 */
class TForm3 : public QWidget, public SharedSettings {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    /** The lines of the physics text panel, in order. */
    static const QStringList& physicsText();

    // SharedSettings
    QString runMode() const override;
    void setRunMode(const QString& mode) override;
    QString languageCode() const override;
    void setLanguageCode(const QString& code) override;
    QString userNames() const override;
    int tempo() const override;
    int demoLoops() const override;
    int printerCoefficient() const override;

    /** The demonstration run is playing (the menu then refuses its own buttons). */
    bool isDemoRunning() const { return demoRunning_; }

    /** Opens a new instance of an experiment window class modally, if it exists yet. */
    void openWindow(const QString& className);
    /** "Démonstration (env. 3min)": plays every window that exists, DemoLoops times. */
    void Button5Click();
    /** "Fin": closes the menu, which ends the program. */
    void FinClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildConnections();
    QWidget* buildTitle();
    QWidget* buildButtonColumn();
    QWidget* buildSettings();
    /** Refuses a click during the demonstration or while a window is open over the menu. */
    bool acceptsClicks() const;

    QList<QPushButton*> experimentButtons_;
    QPushButton* Button5 = nullptr;
    QPushButton* Fin = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QLabel* StaticText1 = nullptr;  // RunMode
    QLabel* StaticText2 = nullptr;  // LanguageCode
    QLineEdit* Edit1 = nullptr;     // UserNames
    SpinEdit* SpinEdit1 = nullptr;  // Tempo
    SpinEdit* SpinEdit2 = nullptr;  // DemoLoops
    SpinEdit* SpinEdit3 = nullptr;  // PrinterCoefficient
    bool demoRunning_ = false;
    int openWindows_ = 0;
};
