#pragma once
// The resource paths one fragment of the asset manifest lists, for tests that check a
// played run reported none of them missing.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// The paths of assets/manifest/<fragment>: each line's path runs up to its first
// option (a size, a colour, a shape or key=value); paths may hold spaces.
inline std::vector<std::string> manifestPaths(const std::string& fragment) {
    std::ifstream in(std::filesystem::path(MAKEOVER_SOURCE_DIR) / "assets/manifest" / fragment);
    static const std::regex option(
        R"(\d+x\d+|#[0-9a-fA-F]{6}|[a-z]+=\S+|rounded|ellipse|full|brush|clear)");
    std::vector<std::string> paths;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::string path = line;
        for (size_t space; (space = path.find_last_of(' ')) != std::string::npos;) {
            if (!std::regex_match(path.substr(space + 1), option)) break;
            path.resize(space);
        }
        paths.push_back(path);
    }
    return paths;
}
