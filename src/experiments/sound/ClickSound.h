#pragma once

#include "experiments/sound/DecayClickModel.h"

#include <QObject>
#include <QUrl>

class QSoundEffect;

/**
 * The loudspeaker's click for each decay: a 6 ms tick sample of the program's resources,
 * played through the sound output with low latency and without waiting for it to end. A
 * click while the previous one still sounds starts it again, so that fast decays are
 * heard as a buzz, as on a Geiger counter. Without a sound output (no audio device, no
 * sound server) a click does nothing and the run goes on silently.
 */
class ClickSound : public QObject, public tavrel::DecayClick {
    Q_OBJECT
public:
    explicit ClickSound(QObject* parent = nullptr);
    ~ClickSound() override;

    void click() override;

    /** Where the sample is: a resource of the program, never a file of the user's. */
    static QUrl sampleUrl();
    /** The sample is decoded and can be played. */
    bool isReady() const;

private:
    QSoundEffect* effect_ = nullptr;
};
