/*
 * Keeps a non-owning pointer to the installed settings holder; without one, a lazily built
 * standalone set answers.
 */
#include "frame/SharedSettings.h"

namespace {

SharedSettings* installed = nullptr;

StandaloneSettings& standalone() {
    static StandaloneSettings settings;
    return settings;
}

}  // namespace

SharedSettings& sharedSettings() { return installed ? *installed : standalone(); }

void installSharedSettings(SharedSettings* settings) { installed = settings; }
