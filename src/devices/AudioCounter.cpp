/*
 * Counts pulses heard on the sound card. The constructor opens the stream and starts a thread that
 * runs record() until the destructor ends it or the recording fails; start() and stop() only
 * switch whether its buffers reach the detector. The thread leaves pulses, covered time and missed
 * crossings in members guarded by mutex_, and read() collects them. A failure is noted by the
 * thread and thrown from read(), on the caller's side.
 */
#include "devices/AudioCounter.h"

#include <chrono>
#include <optional>

#ifdef TAVREL_HAVE_PULSE
#include <dlfcn.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#endif

namespace {

const char* kNoRecording = QT_TRANSLATE_NOOP(
    "Tavrel",
    "La carte son (%1) ne peut pas enregistrer : pas de serveur de son, ou pas d'entrée.");
const char* kRecordingLost = QT_TRANSLATE_NOOP("Tavrel", "La carte son (%1) n'enregistre plus.");

#ifdef TAVREL_HAVE_PULSE
/** The entry points of the simple client for recording; loaded once, never unloaded. */
struct RecordingClient {
    decltype(&pa_simple_new) create = nullptr;
    decltype(&pa_simple_read) read = nullptr;
    decltype(&pa_simple_free) free = nullptr;

    // The outcome is settled once for the process: a library that is absent, or lacks one of the
    // three functions, stays unavailable for later calls too.
    static const std::optional<RecordingClient>& loaded() {
        static const std::optional<RecordingClient> client =
            []() -> std::optional<RecordingClient> {
            void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!handle) return std::nullopt;
            RecordingClient c;
            c.create = reinterpret_cast<decltype(create)>(dlsym(handle, "pa_simple_new"));
            c.read = reinterpret_cast<decltype(read)>(dlsym(handle, "pa_simple_read"));
            c.free = reinterpret_cast<decltype(free)>(dlsym(handle, "pa_simple_free"));
            if (!c.create || !c.read || !c.free) return std::nullopt;
            return c;
        }();
        return client;
    }
};
#endif

}  // namespace

AudioCounter::AudioCounter(const QString& source, const ClickDetector::Settings& settings)
    : source_(source), detector_([&] {
          // The caller's sample rate is replaced by the recording's. Indexes are turned into times
          // with kSampleRate, so the detector must measure its hold-off at the same rate.
          ClickDetector::Settings s = settings;
          s.sampleRate = kSampleRate;
          return s;
      }()) {
    const std::string name =
        source_.isEmpty() ? std::string("entrée par défaut") : source_.toStdString();
#ifdef TAVREL_HAVE_PULSE
    const auto& client = RecordingClient::loaded();
    if (!client) throw tavrel::CountSourceError(kNoRecording, name);
    const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, kSampleRate, 1};
    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    // Asks the server for fragments of 240 samples, 960 bytes; left to its default, it may deliver
    // larger ones, and pulses would arrive later.
    attributes.fragsize = kBufferSamples * sizeof(float);
    int error = 0;
    const QByteArray device = source_.toUtf8();
    stream_ = client->create(nullptr, "Tavrel", PA_STREAM_RECORD,
                             source_.isEmpty() ? nullptr : device.constData(), "Compteur", &format,
                             nullptr, &attributes, &error);
    if (!stream_) throw tavrel::CountSourceError(kNoRecording, name);
    // Started last, because record() reads from stream_ at once.
    thread_ = std::thread([this] { record(); });
#else
    throw tavrel::CountSourceError(kNoRecording, name);
#endif
}

AudioCounter::~AudioCounter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The thread ends after the buffer it is reading (5 ms of a live input).
    if (thread_.joinable()) thread_.join();
#ifdef TAVREL_HAVE_PULSE
    // Freed only after the join, since the thread reads from this stream.
    if (stream_) RecordingClient::loaded()->free(static_cast<pa_simple*>(stream_));
#endif
}

std::string AudioCounter::description() const {
    return (QStringLiteral("Carte son — ") +
            (source_.isEmpty() ? QStringLiteral("entrée par défaut") : source_))
        .toStdString();
}

void AudioCounter::start() {
    // The buffer being read may begin up to 5 ms before this start: the count's time starts
    // with the first sample of the next buffer the thread takes. A recording that failed stays
    // failed: its next read says so.
    std::lock_guard lock(mutex_);
    // A new detector restarts the sample index at 0, armed and with no hold-off left over from the
    // previous count.
    detector_ = ClickDetector(detector_.settings());
    pulses_.clear();
    coveredNs_ = 0;
    missedSeen_ = missed_ = 0;
    counting_ = true;
}

void AudioCounter::record() {
#ifdef TAVREL_HAVE_PULSE
    std::vector<float> buffer(kBufferSamples);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        // The blocking read runs without the lock, so that start(), stop(), read() and the live
        // view need not wait for a buffer to fill.
        int error = 0;
        if (RecordingClient::loaded()->read(static_cast<pa_simple*>(stream_), buffer.data(),
                                            buffer.size() * sizeof(float), &error) < 0) {
            std::lock_guard lock(mutex_);
            failed_ = true;
            arrived_.notify_all();
            return;
        }
        std::lock_guard lock(mutex_);
        recent_.insert(recent_.end(), buffer.begin(), buffer.end());
        if (recent_.size() > static_cast<std::size_t>(kRecentSamples))
            recent_.erase(recent_.begin(), recent_.end() - kRecentSamples);
        if (!counting_) continue;
        const std::vector<std::int64_t> clicks = detector_.process(buffer);
        // Sample 48 becomes 48 × 1,000,000,000 / 48,000 = 1,000,000 ns. Multiplying first matters:
        // a sample lasts 20,833.3 ns, and a rounded length would add its error at every sample.
        for (const std::int64_t c : clicks) pulses_.push_back(c * 1'000'000'000LL / kSampleRate);
        coveredNs_ = detector_.samplesSeen() * 1'000'000'000LL / kSampleRate;
        missed_ = detector_.missed();
        arrived_.notify_all();
    }
#endif
}

tavrel::CountReading AudioCounter::read(int maxWaitMs) {
    std::unique_lock lock(mutex_);
    // Each counted buffer wakes this wait, but only a pulse or a failure ends it early. On a quiet
    // input it lasts the full time, then gives no pulses but an up-to-date covered time, so
    // silence is measured too. A negative wait counts as zero.
    arrived_.wait_for(lock, std::chrono::milliseconds(std::max(maxWaitMs, 0)),
                      [this] { return !pulses_.empty() || failed_; });
    // The pulses heard before the recording ended are given first; the fault comes after.
    if (failed_ && pulses_.empty())
        throw tavrel::CountSourceError(kRecordingLost, source_.isEmpty()
                                                           ? std::string("entrée par défaut")
                                                           : source_.toStdString());
    tavrel::CountReading reading;
    reading.pulseTimesNs.swap(pulses_);
    reading.coveredNs = coveredNs_;
    // missed_ is a running total since start(), so it is compared with its value at the last
    // reading: only a reading with new crossings inside the hold-off is marked.
    reading.beyondResolution = missed_ > missedSeen_;
    missedSeen_ = missed_;
    return reading;
}

std::vector<float> AudioCounter::recentSignal() const {
    std::lock_guard lock(mutex_);
    return recent_;
}

// The recording itself goes on. Pulses already found stay for a later read(), until the next
// start() clears them.
void AudioCounter::stop() {
    std::lock_guard lock(mutex_);
    counting_ = false;
}
