/*
 * Turns manifest text into Resource records, reading each line from its right end. parseManifest
 * cuts off one token at a time and takeOption stores it in the record; the first token that is no
 * option ends the peeling, and what remains is the path. Option values stay text until option() or
 * number() looks them up with the caller's fallback.
 */
#include "Manifest.h"

#include <cstdlib>
#include <regex>
#include <sstream>

namespace assetgen {

bool isShapeWord(const std::string& word) {
    return word == "rounded" || word == "ellipse" || word == "full" || word == "brush" ||
           word == "clear";
}

std::string Resource::option(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

double Resource::number(const std::string& key, double fallback) const {
    auto it = options.find(key);
    if (it == options.end()) return fallback;
    char* end = nullptr;
    // Reads as much of the value as is a number: "0.5s" gives 0.5, while "fast" gives the
    // fallback.
    double v = std::strtod(it->second.c_str(), &end);
    return end == it->second.c_str() ? fallback : v;
}

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Takes option tokens off the end of the line; false when a token is malformed.
bool takeOption(const std::string& token, Resource& r) {
    static const std::regex size(R"((\d+)x(\d+))");
    static const std::regex colour(R"(#([0-9a-fA-F]{6}))");
    static const std::regex keyValue(R"(([a-z]+)=(\S+))");
    std::smatch m;
    if (std::regex_match(token, m, size)) {
        r.width = std::stoi(m[1]);
        r.height = std::stoi(m[2]);
    } else if (std::regex_match(token, m, colour)) {
        // The six digits are one number with red on top: #ff8000 gives 255, 128, 0.
        long v = std::strtol(m[1].str().c_str(), nullptr, 16);
        r.colour = Colour{static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                          static_cast<int>(v & 0xff)};
    } else if (isShapeWord(token)) {
        r.shape = token;
    } else if (std::regex_match(token, m, keyValue)) {
        // Tokens arrive right to left, so of a repeated key the leftmost value stays: "life=1
        // life=2" ends as 1.
        r.options[m[1]] = m[2];
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<Resource> parseManifest(const std::string& text, const std::string& fileName,
                                    std::vector<std::string>& errors) {
    std::vector<Resource> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string s = trim(line);
        if (s.empty() || s[0] == '#') continue;
        Resource r;
        r.source = fileName + ":" + std::to_string(number);
        // Peel option tokens off the right while they parse as options.
        while (true) {
            size_t space = s.find_last_of(" \t");
            // The first word of a line is never tried as an option, so a line holding just "clear"
            // is a path.
            if (space == std::string::npos) break;
            std::string token = s.substr(space + 1);
            // With "ui/my button.png 64x32 #ff0000" the colour and the size come off, then
            // "button.png" stops the loop and the path keeps its space.
            if (!takeOption(token, r)) break;
            s = trim(s.substr(0, space));
        }
        r.path = s;
        // Two dots are refused anywhere, even inside a name such as "a..b.png". The line is
        // reported and skipped, and parsing goes on with the next.
        if (r.path.empty() || r.path[0] == '/' || r.path.find("..") != std::string::npos) {
            errors.push_back(r.source + ": not a relative resource path: \"" + line + "\"");
            continue;
        }
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace assetgen
