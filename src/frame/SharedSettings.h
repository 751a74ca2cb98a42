#pragma once

#include <QString>

/**
 * The settings every window reads: held by the menu for the whole run of the program.
 * Before a menu exists (window tests) a standalone set with the initial values answers.
 */
class SharedSettings {
public:
    virtual ~SharedSettings() = default;

    /** "non" in normal use, "demo" while the demonstration runs. */
    virtual QString runMode() const = 0;
    virtual void setRunMode(const QString& mode) = 0;
    /** "FR": selects the caption set the windows apply. */
    virtual QString languageCode() const = 0;
    virtual void setLanguageCode(const QString& code) = 0;
    /**
     * The students' names, as typed in the menu's field "Noms" (empty until typed): the
     * session stamp ends with them, so that what a window shows, a print and a proposed file
     * name carry them.
     */
    virtual QString userNames() const = 0;
    virtual void setUserNames(const QString& names) = 0;
    /** Pause multiplier of the demonstration, 1..10. */
    virtual int tempo() const = 0;
    /** Passes of the demonstration, 1..10. */
    virtual int demoLoops() const = 0;
    /** Shown and editable; no print reads it. */
    virtual int printerCoefficient() const = 0;

    bool isDemo() const { return runMode() == QLatin1String("demo"); }
};

/** The settings in force: the menu's when it exists, else the standalone set. */
SharedSettings& sharedSettings();

/** Installs (or, with nullptr, removes) the holder of the settings. */
void installSharedSettings(SharedSettings* settings);

/** A holder with plain values; the initial values of the menu. */
class StandaloneSettings : public SharedSettings {
public:
    QString runMode() const override { return runMode_; }
    void setRunMode(const QString& mode) override { runMode_ = mode; }
    QString languageCode() const override { return languageCode_; }
    void setLanguageCode(const QString& code) override { languageCode_ = code; }
    QString userNames() const override { return userNames_; }
    void setUserNames(const QString& names) override { userNames_ = names; }
    int tempo() const override { return tempo_; }
    int demoLoops() const override { return demoLoops_; }
    int printerCoefficient() const override { return printerCoefficient_; }

    void setTempo(int tempo) { tempo_ = tempo; }
    void setDemoLoops(int loops) { demoLoops_ = loops; }

private:
    QString runMode_ = QStringLiteral("non");
    QString languageCode_ = QStringLiteral("FR");
    QString userNames_;
    int tempo_ = 1;
    int demoLoops_ = 1;
    int printerCoefficient_ = 5;
};
