#pragma once

#include <cstdint>
#include <functional>

/**
 * The clock a real counter's readings are timed on: a monotonic clock in nanoseconds (pulse
 * times, the silence that says a device is gone, the pace of requests). Tests replace it to
 * make the moments they need; an empty function puts the machine's steady clock back.
 */
namespace CounterClock {

using Source = std::function<std::int64_t()>;

std::int64_t nowNs();
void setSource(Source source);

}  // namespace CounterClock
