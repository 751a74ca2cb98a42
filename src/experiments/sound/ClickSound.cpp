#include "experiments/sound/ClickSound.h"

#include "experiments/sound/ClickMixer.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#ifdef TAVREL_HAVE_PULSE
#include <pulse/error.h>
#include <pulse/simple.h>
#endif

// The resources of a static library are registered by hand, once, outside any namespace.
static void registerSoundResources() { Q_INIT_RESOURCE(sound); }

namespace {

using Clock = std::chrono::steady_clock;

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | quint8(bytes[at + i]);
    return value;
}

/** The samples of a 16-bit mono PCM wave, and its rate; nothing when it is anything else. */
std::vector<std::int16_t> readWave(const QByteArray& bytes, int& rate) {
    rate = 0;
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") return {};
    bool pcmMono16 = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = littleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (size > bytes.size() - body) return {};
        if (id == "fmt " && size >= 16) {
            pcmMono16 = littleEndian(bytes, body, 2) == 1 && littleEndian(bytes, body + 2, 2) == 1 &&
                        littleEndian(bytes, body + 14, 2) == 16;
            rate = int(littleEndian(bytes, body + 4, 4));
        } else if (id == "data") {
            if (!pcmMono16 || rate <= 0) break;
            std::vector<std::int16_t> samples(std::size_t(size / 2));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = std::int16_t(littleEndian(bytes, body + qsizetype(2 * i), 2));
            return samples;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    rate = 0;
    return {};
}

}  // namespace

/**
 * The output thread. It sleeps until a click comes, then streams to the sound server for as
 * long as clicks follow each other (and a short silence after the last, so that a run's
 * clicks make one stream), then sleeps again. The server paces it: a write blocks while the
 * server holds the stream's whole target length.
 */
class ClickSound::Output {
public:
    Output(std::vector<std::int16_t> sample, int rate) : mixer_(std::move(sample)), rate_(rate) {}

    ~Output() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    void click(Clock::time_point at) {
        {
            std::lock_guard lock(mutex_);
            if (unavailable_) return;
            clicks_.push_back(at);
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        wake_.notify_one();
    }

private:
    static constexpr int kBlockMs = 5;
    static constexpr int kTargetMs = ClickSound::kLatencyMs - 2 * kBlockMs;
    static constexpr int kTailMs = 250;

    void run() {
#ifdef TAVREL_HAVE_PULSE
        pa_simple* stream = open();
        if (!stream) {
            std::lock_guard lock(mutex_);
            unavailable_ = true;
            clicks_.clear();
            return;
        }
        const std::size_t block = std::size_t(rate_) * kBlockMs / 1000;
        std::vector<std::int16_t> samples(block);
        for (;;) {
            Clock::time_point anchor;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !clicks_.empty(); });
                if (stop_) break;
                anchor = clicks_.front();
            }
            // The first click of a burst sounds the latency after it was issued; the others
            // keep their spacing from it.
            const std::int64_t anchorPosition = mixer_.position() + std::int64_t(rate_) * ClickSound::kLatencyMs / 1000;
            std::int64_t quiet = 0;
            bool failed = false;
            while (quiet < std::int64_t(rate_) * kTailMs / 1000) {
                {
                    std::lock_guard lock(mutex_);
                    if (stop_) break;
                    for (const Clock::time_point at : clicks_) {
                        const auto since = std::chrono::duration_cast<std::chrono::microseconds>(at - anchor);
                        mixer_.schedule(anchorPosition + since.count() * rate_ / 1'000'000);
                    }
                    clicks_.clear();
                }
                mixer_.render(samples.data(), samples.size());
                int error = 0;
                if (pa_simple_write(stream, samples.data(), samples.size() * sizeof(std::int16_t), &error) < 0) {
                    failed = true;
                    break;
                }
                quiet = mixer_.silent() ? quiet + std::int64_t(block) : 0;
            }
            if (failed) {
                // The server went away: the rest of the program's clicks are silent.
                std::lock_guard lock(mutex_);
                unavailable_ = true;
                clicks_.clear();
                break;
            }
        }
        pa_simple_free(stream);
#else
        std::lock_guard lock(mutex_);
        unavailable_ = true;
        clicks_.clear();
#endif
    }

#ifdef TAVREL_HAVE_PULSE
    pa_simple* open() const {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, std::uint32_t(rate_), 1};
        const auto bytes = [this](int ms) { return std::uint32_t(std::int64_t(rate_) * ms / 1000 * 2); };
        pa_buffer_attr attributes{};
        attributes.maxlength = std::uint32_t(-1);
        attributes.tlength = bytes(kTargetMs);
        attributes.prebuf = bytes(kBlockMs);  // after a silence, play as soon as a block is there
        attributes.minreq = bytes(kBlockMs);
        attributes.fragsize = std::uint32_t(-1);
        int error = 0;
        return pa_simple_new(nullptr, "Tavrel", PA_STREAM_PLAYBACK, nullptr, "Compteur Geiger", &spec,
                             nullptr, &attributes, &error);
    }
#endif

    ClickMixer mixer_;  // the output thread's alone
    const int rate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Clock::time_point> clicks_;
    bool stop_ = false;
    bool unavailable_ = false;
    std::thread thread_;
};

ClickSound::ClickSound() {
    static const bool registered = (registerSoundResources(), true);
    (void)registered;
    QFile file(QStringLiteral(":/sound/click.wav"));
    if (file.open(QIODevice::ReadOnly)) sample_ = readWave(file.readAll(), sampleRate_);
    if (isReady()) output_ = std::make_unique<Output>(sample_, sampleRate_);
}

ClickSound::~ClickSound() = default;

QUrl ClickSound::sampleUrl() { return QUrl(QStringLiteral("qrc:/sound/click.wav")); }

void ClickSound::click() {
    if (output_) output_->click(Clock::now());
}
