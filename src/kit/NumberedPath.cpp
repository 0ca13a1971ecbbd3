/*
 * Walks the pattern once, copying plain characters and writing the next number at each
 * placeholder; the first fault ends the walk through refuse, so the caller gets a complete path or
 * none.
 */
#include "kit/NumberedPath.h"

#include <vector>

#include "engine/Log.h"

namespace {

std::optional<std::string> refuse(const std::string& pattern, const char* why) {
    engine::logf("++++++[path] pattern \"%s\" refused: %s ++++++", pattern.c_str(), why);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fillPathPattern(const std::string& pattern,
                                           std::initializer_list<long long> numbers) {
    const std::vector<long long> values(numbers);
    size_t used = 0;
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        if (i + 1 >= pattern.size()) return refuse(pattern, "a lone % at the end");
        // Steps onto the conversion character, which the loop's own increment then passes:
        // "a%%b%d" with 7 gives "a%b7".
        const char conversion = pattern[++i];
        if (conversion == '%') {
            out += '%';
            continue;
        }
        if (conversion != 'd' && conversion != 's')
            return refuse(pattern, "only %d and %s take a number");
        if (used >= values.size()) return refuse(pattern, "more placeholders than numbers");
        out += std::to_string(values[used++]);
    }
    // Without this check a pattern lacking a placeholder would give every numbered item the same
    // path.
    if (used < values.size()) return refuse(pattern, "fewer placeholders than numbers");
    return out;
}

std::string numberedPath(const std::string& format, int number) {
    return fillPathPattern(format, {number}).value_or("");
}
