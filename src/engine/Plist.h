#pragma once
// XML property lists (sprite sheets, particle files): a tree of dictionaries, arrays
// and plain values.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct PlistValue {
    enum class Kind { None, String, Integer, Real, Bool, Array, Dict, Data };
    Kind kind = Kind::None;
    std::string text;  // strings, data (base64 text as written) and dates
    double number = 0;
    bool boolean = false;
    std::vector<PlistValue> array;
    std::map<std::string, PlistValue> dict;

    const PlistValue* find(const std::string& key) const;
    // Lenient readers: a number written as a string reads as a number, and so on.
    double numberOr(const std::string& key, double fallback) const;
    std::string stringOr(const std::string& key, const std::string& fallback) const;
    bool boolOr(const std::string& key, bool fallback) const;
};

std::optional<PlistValue> parsePlist(const std::string& xml, std::string* error = nullptr);

// The brace notation of sprite sheets: "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
std::optional<Vec2> parsePlistPoint(const std::string& text);
std::optional<Rect> parsePlistRect(const std::string& text);

}  // namespace engine
