// A stand-in for the sound server's simple client library: the entry points the click
// output loads, which record what they are given instead of playing it. A stream opens at
// once and every write succeeds without waiting, as on a server with room to spare.

#include "FakePulseRecord.h"

#include <cstring>

namespace {

/** The type of a function's sixth parameter. */
template <class>
struct SixthParameter;
template <class R, class A1, class A2, class A3, class A4, class A5, class A6, class... Rest>
struct SixthParameter<R(A1, A2, A3, A4, A5, A6, Rest...)> {
    using type = A6;
};

/** The stream's sample format, as the client library's own declaration types it. */
using SampleFormat = SixthParameter<decltype(pa_simple_new)>::type;

}  // namespace

extern "C" {

FakePulseRecord* tavrelFakePulseRecord() {
    static FakePulseRecord record;
    return &record;
}

pa_simple* pa_simple_new(const char*, const char*, pa_stream_direction_t, const char*, const char*,
                         SampleFormat format, const pa_channel_map*,
                         const pa_buffer_attr* attributes, int*) {
    FakePulseRecord& record = *tavrelFakePulseRecord();
    {
        std::lock_guard lock(record.mutex);
        ++record.opened;
        record.sampleFormat = format->format;
        record.rate = format->rate;
        record.channels = format->channels;
        if (attributes) record.attributes = *attributes;
    }
    record.called.notify_all();
    // Opaque to the caller: any non-null address stands for the stream.
    return reinterpret_cast<pa_simple*>(&record);
}

int pa_simple_write(pa_simple*, const void* data, size_t bytes, int*) {
    FakePulseRecord& record = *tavrelFakePulseRecord();
    {
        std::lock_guard lock(record.mutex);
        record.writeSizes.push_back(bytes);
        const auto* first = static_cast<const std::uint8_t*>(data);
        record.bytes.insert(record.bytes.end(), first, first + bytes);
    }
    record.called.notify_all();
    return 0;
}

void pa_simple_free(pa_simple*) {
    FakePulseRecord& record = *tavrelFakePulseRecord();
    {
        std::lock_guard lock(record.mutex);
        ++record.freed;
    }
    record.called.notify_all();
}

}  // extern "C"
