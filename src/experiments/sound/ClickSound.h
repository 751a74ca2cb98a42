#pragma once

#include "experiments/sound/ClickOutput.h"
#include "experiments/sound/DecayClickModel.h"

#include <QUrl>

/**
 * The loudspeaker's click for each decay: a 6 ms tick sample of the program's resources,
 * played without waiting for it to end. A click while the previous one still sounds starts
 * it again, so that fast decays are heard as a buzz, as on a Geiger counter.
 *
 * The run that issues the clicks is an active wait on the interface thread, so the sound is
 * made on a thread of its own (ClickOutput): a click only stamps its time, and sounds
 * `ClickOutput::kLatencyMs` later with the spacing the decays had. A window's loudspeaker
 * falls silent with the window. Without a sound server (no audio device, none running, a
 * program built without it) a click does nothing and the run goes on silently.
 */
class ClickSound : public tavrel::DecayClick {
public:
    /** Plays through `output`, by default the program's. */
    explicit ClickSound(ClickOutput* output = ClickOutput::program());
    /** Silences the clicks still to come; never waits for the sound output. */
    ~ClickSound() override;
    ClickSound(const ClickSound&) = delete;
    ClickSound& operator=(const ClickSound&) = delete;

    /** Returns at once. */
    void click() override;

    /** Where the sample is: a resource of the program, never a file of the user's. */
    static QUrl sampleUrl();
    /** The sample is decoded and can be played. */
    bool isReady() const;
    /** The output it plays through (nullptr when the sample could not be read). */
    ClickOutput* output() const { return output_; }

private:
    ClickOutput* output_ = nullptr;
};
