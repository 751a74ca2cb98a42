/*
 * Builds a fault's full message by putting its argument into the text.
 */
#include "sim/CountSource.h"

namespace tavrel {

namespace {
std::string filled(std::string text, const std::string& argument) {
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, argument);
    return text;
}
}  // namespace

// The base class is built first, so filled() reads both strings before they are moved.
CountSourceError::CountSourceError(std::string text, std::string argument)
    : std::runtime_error(filled(text, argument)),
      text_(std::move(text)),
      argument_(std::move(argument)) {}

}  // namespace tavrel
