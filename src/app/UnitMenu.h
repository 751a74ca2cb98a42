#pragma once

#include "app/WindowTable.h"
#include "frame/SharedSettings.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class ExperimentWindow;
class SessionKeeper;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class SpinEdit;

/**
 * The menu of the practical session: the title, a short physics text on the decay of
 * caesium-137, one button per experiment, the demonstration, the students' names, the
 * three numeric settings and "Fin". It holds the shared settings for the whole run of the
 * program, the hidden ones in controls the user never sees. It knows the experiment windows
 * only through the table it is given: one button per entry, and the demonstration in the
 * table's order.
 */
class TForm3 : public QWidget, public SharedSettings {
    Q_OBJECT
public:
    /** How the menu comes on screen. */
    enum class Opening {
        /** Built hidden; the caller shows it. */
        Hidden,
        /**
         * Shown maximised on its screen once it is whole and in its language: the window
         * the screen first receives already has its title, every control in place and
         * every text in the language, however long the desktop then takes to let the
         * program paint.
         */
        ShownMaximised,
    };

    /**
     * The menu in the language `languageCode` (French when empty), from its first frame on
     * screen when it opens ShownMaximised.
     */
    explicit TForm3(const WindowTable& windows = windowTable(), QWidget* parent = nullptr,
                    Opening opening = Opening::Hidden, const QString& languageCode = {});
    ~TForm3() override;

    /** The lines of the physics text panel, in order. */
    static const QStringList& physicsText();

    // SharedSettings
    QString runMode() const override;
    void setRunMode(const QString& mode) override;
    QString languageCode() const override;
    void setLanguageCode(const QString& code) override;
    QString userNames() const override;
    /** Writes the field "Noms" (a restored session); userNamesChanged() follows. */
    void setUserNames(const QString& names) override;
    int tempo() const override;
    int demoLoops() const override;
    int printerCoefficient() const override;

    /** The longest names the field "Noms" takes, in characters. */
    static constexpr int kUserNamesMaxLength = 60;

    /** The demonstration run is playing (the menu then refuses its own buttons). */
    bool isDemoRunning() const { return demoRunning_; }

    /** Opens a new instance of an experiment window class modally, if it exists yet. */
    void openWindow(const QString& className);
    /** The instance of the class created last, while it exists. */
    QPointer<ExperimentWindow> currentInstance(const QString& className) const;
    /** "Démonstration (env. 3min)": plays every window that exists, DemoLoops times. */
    void Button5Click();
    /** "Fin": closes the menu, which ends the program, and the session cleanly. */
    void FinClick();
    /**
     * The class's session the menu saves, opens and closes (not owned); the field "Noms"
     * shows the session's names when it has none of its own, and its names go to the session.
     */
    void setSessionKeeper(SessionKeeper* keeper);
    /** "Enregistrer la séance…": a copy of the session in a file of the user's. */
    void ButtonSaveClick();
    /** "Ouvrir une séance…": a saved session becomes the current one. */
    void ButtonOpenClick();
    /** "Simulation (césium 137)": the counting windows count from the simulation again. */
    void RadioSimulationClick();
    /**
     * "Compteur réel…": the dialog of the counter; accepted, the counting windows count from
     * it (kept for the next starts); cancelled, the choice stays as it was.
     */
    void RadioCompteurClick();

signals:
    /** The names in the field "Noms" changed, typed or written by setUserNames(). */
    void userNamesChanged(const QString& names);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildConnections();
    QWidget* buildTitle();
    QWidget* buildButtonColumn();
    /** The physics text, never narrower than its longest line. */
    QPlainTextEdit* buildPhysicsPanel();
    /** The physics panel's minimum size, from the lines it shows now. */
    void fitPhysicsPanel();
    QWidget* buildSettings();
    /** The field "Noms" under its label, at the end of `column`. */
    void buildNamesField(QBoxLayout* column);
    /** "Enregistrer la séance…" and "Ouvrir une séance…", one above the other. */
    void buildSessionButtons(QBoxLayout* column);
    /** The row "Source des comptages": the simulation or a real counter, and which. */
    void buildCountSource(QBoxLayout* column);
    /** The row shows the source chosen now. */
    void showCountSource();
    /** The session's names in the field "Noms" when it has none. */
    void showSessionNames();
    /** Refuses a click during the demonstration or while a window is open over the menu. */
    bool acceptsClicks() const;
    /**
     * A new instance of the class, recorded as its current instance; nullptr when the
     * window is not part of the program yet.
     */
    ExperimentWindow* createWindow(const WindowEntry& entry);
    const WindowEntry* entry(const QString& className) const;

    WindowTable windows_;
    /** What the menu shows, inside the scroll area that fills the window. */
    QWidget* page_ = nullptr;
    QHash<QString, QPointer<ExperimentWindow>> currentInstances_;

    QList<QPushButton*> experimentButtons_;
    QPushButton* Button5 = nullptr;
    QPushButton* Fin = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonOpen = nullptr;
    QGroupBox* SourceComptages = nullptr;
    QRadioButton* RadioSimulation = nullptr;
    QRadioButton* RadioCompteur = nullptr;
    QLabel* CompteurChoisi = nullptr;
    SessionKeeper* session_ = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QLabel* StaticText1 = nullptr;  // RunMode
    QLabel* StaticText2 = nullptr;  // LanguageCode
    QLineEdit* Edit1 = nullptr;     // UserNames, the field "Noms"
    SpinEdit* SpinEdit1 = nullptr;  // Tempo
    SpinEdit* SpinEdit2 = nullptr;  // DemoLoops
    SpinEdit* SpinEdit3 = nullptr;  // PrinterCoefficient
    bool demoRunning_ = false;
    int openWindows_ = 0;
};
