#include "experiments/sound/ClickOutput.h"

#include "experiments/sound/ClickMixer.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <optional>

#ifdef TAVREL_HAVE_PULSE
#include <pulse/simple.h>

#include <dlfcn.h>
#endif

// The resources of a static library are registered by hand, once, outside any namespace.
static void registerSoundResources() { Q_INIT_RESOURCE(sound); }

namespace {

constexpr auto kKeepConnected = std::chrono::seconds(10);
constexpr auto kRetryAfter = std::chrono::seconds(5);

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
            pcmMono16 = littleEndian(bytes, body, 2) == 1 &&
                        littleEndian(bytes, body + 2, 2) == 1 &&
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

#ifdef TAVREL_HAVE_PULSE
/**
 * The entry points of the PulseAudio simple client. The library is loaded when the first
 * click is to be heard, not at start: it brings a dozen codec libraries with it, which
 * every start of the program would otherwise wait for although most sessions never open
 * the sound illustration. Loaded once and never unloaded (the output thread may be inside
 * it until the program ends).
 */
struct PulseClient {
    decltype(&pa_simple_new) create = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_free) free = nullptr;

    /** The client of `library`; nothing when it cannot be loaded, and the clicks are silent. */
    static std::optional<PulseClient> load(const char* library) {
        void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle) return std::nullopt;
        PulseClient client;
        client.create = reinterpret_cast<decltype(create)>(dlsym(handle, "pa_simple_new"));
        client.write = reinterpret_cast<decltype(write)>(dlsym(handle, "pa_simple_write"));
        client.free = reinterpret_cast<decltype(free)>(dlsym(handle, "pa_simple_free"));
        if (!client.create || !client.write || !client.free) return std::nullopt;
        return client;
    }
};
#endif

/**
 * The sound server: PulseAudio, or PipeWire through its PulseAudio service. The stream asks
 * for a short target length so that a click is heard soon after it is issued.
 */
class ServerSink : public ClickSink {
public:
    explicit ServerSink(const char* library) : library_(library) {}
    ~ServerSink() override { close(); }

    bool open(int rate) override {
#ifdef TAVREL_HAVE_PULSE
        if (!client_) client_ = loadedClient();
        if (!client_) return false;  // no client library: silent
        const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(rate), 1};
        const auto bytes = [rate](int ms) {
            return std::uint32_t(std::int64_t(rate) * ms / 1000 * 2);
        };
        pa_buffer_attr attributes{};
        attributes.maxlength = std::uint32_t(-1);
        attributes.tlength = bytes(ClickOutput::kLatencyMs - 2 * ClickOutput::kBlockMs);
        attributes.prebuf =
            bytes(ClickOutput::kBlockMs);  // after a silence, play at the first block
        attributes.minreq = bytes(ClickOutput::kBlockMs);
        attributes.fragsize = std::uint32_t(-1);
        int error = 0;
        stream_ = client_->create(nullptr, "Tavrel", PA_STREAM_PLAYBACK, nullptr, "Compteur Geiger",
                                  &format, nullptr, &attributes, &error);
        return stream_ != nullptr;
#else
        (void)rate;
        return false;
#endif
    }

    bool write(const std::int16_t* samples, std::size_t count) override {
#ifdef TAVREL_HAVE_PULSE
        int error = 0;
        if (stream_ && client_->write(stream_, samples, count * sizeof(std::int16_t), &error) >= 0)
            return true;
        close();
#else
        (void)samples;
        (void)count;
#endif
        return false;
    }

    void close() override {
#ifdef TAVREL_HAVE_PULSE
        if (stream_) client_->free(stream_);
        stream_ = nullptr;
#endif
    }

private:
#ifdef TAVREL_HAVE_PULSE
    /** The client of the library this sink was made for, loaded at its first use. */
    std::optional<PulseClient> loadedClient() const {
        if (std::strcmp(library_, ClickOutput::kServerLibrary) != 0)
            return PulseClient::load(library_);
        static const std::optional<PulseClient> program =
            PulseClient::load(ClickOutput::kServerLibrary);
        return program;
    }
    std::optional<PulseClient> client_;
    pa_simple* stream_ = nullptr;
#endif
    const char* const library_;
};

}  // namespace

ClickOutput::ClickOutput(std::vector<std::int16_t> sample, int rate,
                         std::unique_ptr<ClickSink> sink)
    : sample_(std::move(sample)), rate_(rate), sink_(std::move(sink)) {}

ClickOutput::~ClickOutput() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

ClickOutput* ClickOutput::program() {
    // Never destroyed: its thread may be held in a write by the server until the very end.
    static ClickOutput* const output = []() -> ClickOutput* {
        registerSoundResources();
        QFile file(QStringLiteral(":/sound/click.wav"));
        int rate = 0;
        std::vector<std::int16_t> sample;
        if (file.open(QIODevice::ReadOnly)) sample = readWave(file.readAll(), rate);
        if (sample.empty()) return nullptr;
        return new ClickOutput(std::move(sample), rate, serverSink());
    }();
    return output;
}

std::unique_ptr<ClickSink> ClickOutput::serverSink(const char* library) {
    return std::make_unique<ServerSink>(library);
}

void ClickOutput::click(Clock::time_point at) {
    {
        std::lock_guard lock(mutex_);
        if (Clock::now() < unavailableUntil_ || stopping_) return;
        clicks_.push_back(at);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ClickOutput::silence() {
    std::lock_guard lock(mutex_);
    clicks_.clear();
    silenced_ = true;
}

void ClickOutput::run() {
    bool connected = false;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            const auto woken = [this] { return stopping_ || !clicks_.empty(); };
            if (connected && !wake_.wait_for(lock, kKeepConnected, woken)) {
                lock.unlock();
                sink_->close();
                connected = false;
                continue;
            }
            wake_.wait(lock, woken);
            if (stopping_) break;
            silenced_ = false;
        }
        if (!connected && !(connected = sink_->open(rate_))) {
            // Nothing to play to: this burst is silent, and the ones of the next seconds.
            std::lock_guard lock(mutex_);
            clicks_.clear();
            unavailableUntil_ = Clock::now() + kRetryAfter;
            continue;
        }
        connected = playBurst();  // a sink gone away is opened again at the next burst
    }
    if (connected) sink_->close();
}

bool ClickOutput::playBurst() {
    ClickMixer mixer(sample_);
    const std::size_t block = std::size_t(rate_) * kBlockMs / 1000;
    std::vector<std::int16_t> samples(block);
    // The first click of the burst sounds the latency after the burst starts; the others
    // keep their spacing from it.
    Clock::time_point anchor;
    {
        std::lock_guard lock(mutex_);
        if (clicks_.empty()) return true;
        anchor = clicks_.front();
    }
    const std::int64_t anchorPosition = std::int64_t(rate_) * kLatencyMs / 1000;
    std::int64_t quiet = 0;
    while (quiet < std::int64_t(rate_) * kTailMs / 1000) {
        {
            std::lock_guard lock(mutex_);
            if (silenced_ || stopping_) return true;
            for (const Clock::time_point at : clicks_) {
                const auto since =
                    std::chrono::duration_cast<std::chrono::microseconds>(at - anchor);
                mixer.schedule(anchorPosition + since.count() * rate_ / 1'000'000);
            }
            clicks_.clear();
        }
        mixer.render(samples.data(), samples.size());
        if (!sink_->write(samples.data(), samples.size())) return false;
        quiet = mixer.silent() ? quiet + std::int64_t(block) : 0;
    }
    return true;
}
