// The stand-in recording client: the entry points a recording loads, serving the samples the
// test gave instead of a sound card's.

#include "FakePulseRecordSource.h"

#include <pulse/simple.h>

#include <algorithm>
#include <cstring>

extern "C" {

// One instance serves the test and every stream, so its state lasts from one test to the next
// until reset() is called.
FakePulseRecordSource* tavrelFakePulseRecordSource() {
    static FakePulseRecordSource source;
    return &source;
}

pa_simple* pa_simple_new(const char*, const char*, pa_stream_direction_t direction,
                         const char* device, const char*, const pa_sample_spec* format,
                         const pa_channel_map*, const pa_buffer_attr*, int* error) {
    FakePulseRecordSource& source = *tavrelFakePulseRecordSource();
    std::lock_guard lock(source.mutex);
    // A refused opening returns before anything is counted or recorded.
    if (source.openError != 0) {
        if (error) *error = source.openError;
        return nullptr;
    }
    ++source.opened;
    source.direction = direction;
    source.sampleFormat = format->format;
    source.rate = format->rate;
    source.channels = format->channels;
    source.deviceGiven = device != nullptr;
    source.device = device ? device : "";
    // Opaque to the caller: any non-null address stands for the stream.
    return reinterpret_cast<pa_simple*>(&source);
}

int pa_simple_read(pa_simple*, void* data, size_t bytes, int* error) {
    FakePulseRecordSource& source = *tavrelFakePulseRecordSource();
    std::unique_lock lock(source.mutex);
    auto* out = static_cast<float*>(data);
    std::size_t wanted = bytes / sizeof(float);
    // Fills the whole buffer across several rounds: with 1000 samples wanted and 300 left, it
    // copies 300, then waits for 700 more or fails. Queued samples are served first, even after
    // release().
    while (wanted > 0) {
        if (source.position < source.samples.size()) {
            const std::size_t n = std::min(wanted, source.samples.size() - source.position);
            std::memcpy(out, source.samples.data() + source.position, n * sizeof(float));
            source.position += n;
            out += n;
            wanted -= n;
        } else if ((source.atEnd == FakePulseRecordSource::AtEnd::Fail && source.position > 0) ||
                   source.released) {
            // Fail applies only once something has been played, so a read begun before the test
            // gives samples waits instead. Samples already copied stay consumed.
            if (error) *error = PA_ERR_CONNECTIONTERMINATED;
            return -1;
        } else {
            source.readerWaiting = true;
            source.changed.notify_all();
            // The wait gives up the mutex, which lets play() and release() in; the loop then
            // checks everything again, so a spurious wake-up does no harm.
            source.changed.wait(lock);
            source.readerWaiting = false;
        }
    }
    return 0;
}

// Queued samples survive a flush and are still played.
int pa_simple_flush(pa_simple*, int*) { return 0; }

// The stream is the static source itself, so closing it only counts.
void pa_simple_free(pa_simple*) {
    FakePulseRecordSource& source = *tavrelFakePulseRecordSource();
    std::lock_guard lock(source.mutex);
    ++source.freed;
}

}  // extern "C"
