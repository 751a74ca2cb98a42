#include "experiments/sound/ClickSound.h"

#include <QSoundEffect>

// The resources of a static library are registered by hand, once, outside any namespace.
static void registerSoundResources() { Q_INIT_RESOURCE(sound); }

ClickSound::ClickSound(QObject* parent) : QObject(parent) {
    static const bool registered = (registerSoundResources(), true);
    (void)registered;
    effect_ = new QSoundEffect(this);
    // Loading is asynchronous: the sample is decoded while the window is being laid out,
    // well before the first click of a run.
    effect_->setSource(sampleUrl());
}

ClickSound::~ClickSound() = default;

QUrl ClickSound::sampleUrl() { return QUrl(QStringLiteral("qrc:/sound/click.wav")); }

bool ClickSound::isReady() const { return effect_->status() == QSoundEffect::Ready; }

void ClickSound::click() {
    // play() returns at once; a sample still loading is played when it is ready, and a
    // sound output that failed plays nothing.
    if (effect_->status() != QSoundEffect::Error) effect_->play();
}
