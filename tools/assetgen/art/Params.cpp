/*
 * Reads typed values out of a map of text: each getter looks its key up, falls back or throws when
 * it is absent, and throws DrawError when the text does not convert.
 */
#include "art/Params.h"

#include <cstdlib>

namespace art {

std::string Params::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

double Params::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    // The whole text must be a number: "12px" stops at the p and an empty value converts nothing,
    // so both throw.
    if (end == it->second.c_str() || *end != '\0')
        throw DrawError(key + "=" + it->second + " is not a number");
    return v;
}

int Params::integer(const std::string& key, int fallback) const {
    // The cast drops the fraction towards zero: 2.9 gives 2, and -2.9 gives -2.
    return static_cast<int>(number(key, fallback));
}

Rgb Params::colour(const std::string& key, const Rgb& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto c = parseColour(it->second)) return *c;
    throw DrawError(key + "=" + it->second + " is neither #rrggbb nor a palette colour");
}

Rgb Params::colour(const std::string& key) const {
    if (!has(key)) throw DrawError("the picture needs " + key + "=COLOUR");
    // The empty fallback is never used, as has() has just found the key.
    return colour(key, {});
}

std::string Params::choice(const std::string& key, std::initializer_list<const char*> words) const {
    // The list needs at least one word, since its first is the default.
    const std::string v = text(key, *words.begin());
    std::string all;
    for (const char* w : words) {
        if (v == w) return v;
        all += std::string(all.empty() ? "" : ", ") + w;
    }
    throw DrawError(key + "=" + v + " is none of " + all);
}

Params Params::under(const std::string& prefix) const {
    std::map<std::string, std::string> inner;
    // The dot is part of the match: for "item", the key "item.draw" becomes "draw", while "items"
    // and a bare "item" are left out.
    const std::string p = prefix + ".";
    for (const auto& [k, v] : values_)
        if (k.compare(0, p.size(), p) == 0) inner[k.substr(p.size())] = v;
    return Params(std::move(inner));
}

std::string Params::canonical() const {
    std::string out;
    // std::map iterates in key order, so the order of setting does not show.
    for (const auto& [k, v] : values_) out += (out.empty() ? "" : " ") + k + "=" + v;
    return out;
}

}  // namespace art
