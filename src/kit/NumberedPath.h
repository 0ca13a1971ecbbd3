#pragma once
// Picture paths of numbered items are printf patterns from the data module
// ("images/dress/bg/%d.png"; the makeup station's paint pictures take a shape number
// and a colour number). They are never handed to printf: this one checked
// substitution fills them. "%d" and "%s" each take the next number, written in
// decimal; "%%" stands for "%". Anything else (another conversion, a flag or a width,
// a lone "%" at the end, more or fewer placeholders than numbers) is refused with a
// log line.

#include <initializer_list>
#include <optional>
#include <string>

// The filled path, or nothing when the pattern is refused.
std::optional<std::string> fillPathPattern(const std::string& pattern,
                                           std::initializer_list<long long> numbers);

// A pattern with one number; "" when refused (no picture is made from it).
std::string numberedPath(const std::string& format, int number);
