#pragma once
// A picture's parameters: the key=value words of its manifest line and of its family
// rule, read by the drawers. A value a drawer cannot use is a DrawError, which fails
// the build with the line that asked for it.

#include <map>
#include <stdexcept>
#include <string>

#include "art/Colour.h"

namespace art {

class DrawError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Params {
  public:
    Params() = default;
    explicit Params(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    bool has(const std::string& key) const { return values_.count(key) > 0; }
    std::string text(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    int integer(const std::string& key, int fallback) const;
    Rgb colour(const std::string& key, const Rgb& fallback) const;
    Rgb colour(const std::string& key) const;  // required
    // One of the given words; the first when the key is absent.
    std::string choice(const std::string& key, std::initializer_list<const char*> words) const;

    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    void setIfAbsent(const std::string& key, const std::string& value) {
        values_.emplace(key, value);
    }
    const std::map<std::string, std::string>& values() const { return values_; }
    // The parameters whose keys start with "prefix.", without it (an icon's item).
    Params under(const std::string& prefix) const;
    // "key=value ..." in key order: the same parameters always give the same text.
    std::string canonical() const;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace art
