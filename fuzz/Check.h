#pragma once

// What a fuzz target does when a property fails: says what and on which case, then aborts,
// which libFuzzer reports as a crash and keeps the input as an artifact.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "sim/FloatError.h"

namespace tavrel::fuzz {

[[noreturn]] inline void fail(const std::string& what, const std::string& context) {
    std::fprintf(stderr, "\nPROPERTY FAILED: %s\n  case: %s\n", what.c_str(), context.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool ok, const std::string& what, const std::string& context) {
    if (!ok) fail(what, context);
}

/** A FloatError must carry the text of its own kind, one of the four the user can see. */
inline void checkFloatError(const FloatError& e, const std::string& context) {
    check(std::string(e.what()) == FloatError::text(e.kind()),
          std::string("FloatError text '") + e.what() + "' is not the text of its kind", context);
}

/**
 * Runs body: no value when it returns, the kind of the FloatError it throws otherwise. Any
 * other exception escaping the core is a fault, and so is a FloatError with a wrong text.
 */
template <typename F>
std::optional<FloatError::Kind> floatErrorOf(F&& body, const std::string& context) {
    try {
        body();
    } catch (const FloatError& e) {
        checkFloatError(e, context);
        return e.kind();
    } catch (const std::exception& e) {
        fail(std::string("exception other than FloatError: ") + e.what(), context);
    } catch (...) {
        fail("exception of unknown type", context);
    }
    return std::nullopt;
}

inline std::string show(long double x) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return buffer;
}

}  // namespace tavrel::fuzz
