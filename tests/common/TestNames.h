#pragma once
// Readable names for parameterised tests: a case's own words, with every character
// GoogleTest does not allow in a name turned into '_'.

#include <cctype>
#include <string>

namespace test_names {

inline std::string readable(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// The name generator for cases that carry a `name`.
struct ByCaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return readable(info.param.name);
    }
};

}  // namespace test_names
