#pragma once

// Reads a fuzzer's bytes front to back. Past the end every read gives zero bytes, so any
// input, even an empty one, decodes to some case: the mutator never wastes a run on a
// rejected input, and a seed written by hand stays readable (fields in order, little-endian).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "sim/Real.h"

namespace tavrel::fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    template <typename T>
    T integer() {
        using U = std::make_unsigned_t<T>;
        U u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(U{byte()} << (8 * i));
        return static_cast<T>(u);
    }

    /** Up to maxLength bytes, the length in the first byte. */
    std::string text(std::size_t maxLength) {
        const std::size_t length = byte() % (maxLength + 1);
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s.push_back(static_cast<char>(byte()));
        return s;
    }

    /**
     * A real of any kind. The first byte picks how the rest is read:
     *   0  an x87 extended pattern (8 bytes significand, 2 bytes sign and exponent), the
     *      explicit integer bit made consistent with the exponent: the unnormal and
     *      pseudo-denormal encodings are no values any arithmetic produces
     *   1  a double (8 bytes): the range and the rounding of 64-bit sums
     *   2  int32 / 2^shift (4 bytes, 1 byte): short decimals, exact ties such as 2.5 or 0.125
     *   3  one of the special values below (1 byte index)
     *   4  int32 × 10^e (4 bytes, 1 signed byte e in −128..127): decimal magnitudes far
     *      from 1 without the rounding noise of a binary pattern only just above them
     */
    Real real() {
        switch (byte() % 5) {
            case 0: {
                std::uint64_t significand = integer<std::uint64_t>();
                std::uint16_t signExponent = integer<std::uint16_t>();
                if ((signExponent & 0x7FFF) == 0) {
                    significand &= ~(std::uint64_t{1} << 63);
                } else {
                    significand |= std::uint64_t{1} << 63;
                }
                unsigned char bytes[sizeof(Real)] = {};
                std::memcpy(bytes, &significand, 8);
                std::memcpy(bytes + 8, &signExponent, 2);
                Real r;
                std::memcpy(&r, bytes, sizeof r);
                return r;
            }
            case 1: {
                const std::uint64_t bits = integer<std::uint64_t>();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return d;
            }
            case 2: {
                const auto n = integer<std::int32_t>();
                return std::ldexp(static_cast<Real>(n), -(byte() % 64));
            }
            case 3: {
                const std::uint8_t index = byte();
                return kSpecial[index % (sizeof kSpecial / sizeof kSpecial[0])];
            }
            default: {
                const auto n = integer<std::int32_t>();
                const auto e = static_cast<std::int8_t>(byte());
                return static_cast<Real>(n) * std::pow(10.0L, static_cast<Real>(e));
            }
        }
    }

private:
    using Limits = std::numeric_limits<Real>;
    // clang-format off
    static constexpr Real kSpecial[] = {
        0.0L, -0.0L, Limits::quiet_NaN(), -Limits::quiet_NaN(), Limits::infinity(),
        -Limits::infinity(), Limits::min(), Limits::denorm_min(), -Limits::denorm_min(),
        Limits::max(), -Limits::max(), Limits::epsilon(),
        static_cast<Real>(std::numeric_limits<double>::max()),
        static_cast<Real>(std::numeric_limits<double>::min()),
        static_cast<Real>(std::numeric_limits<double>::denorm_min()),
        1.0L, -1.0L, 0.5L, 2.5L, 0.00001L, 0.000009999999999999999999L, 9.5L, 99.95L,
        999999999.5L, 0.05L, 1e18L, 1e19L, 9.999999999999999999e17L, 0x1p63L, 0x1p64L};
    // clang-format on

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace tavrel::fuzz
