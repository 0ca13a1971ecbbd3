#pragma once
// Lenient field readers for the animation files: a missing or mistyped field reads
// as the fallback.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

inline double jsonNumber(const nlohmann::json& j, const char* key, double fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

inline std::string jsonString(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace engine
