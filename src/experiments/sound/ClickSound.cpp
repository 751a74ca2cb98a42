/*
 * Stamps each click with the current time for an output it does not own, or drops it when that is
 * null.
 */
#include "experiments/sound/ClickSound.h"

#include "experiments/sound/ClickOutput.h"

ClickSound::ClickSound(ClickOutput* output) : output_(output) {}

ClickSound::~ClickSound() {
    if (output_) output_->silence();
}

bool ClickSound::isReady() const { return output_ != nullptr; }

QUrl ClickSound::sampleUrl() { return QUrl(QStringLiteral("qrc:/sound/click.wav")); }

void ClickSound::click() {
    if (output_) output_->click(ClickOutput::Clock::now());
}
