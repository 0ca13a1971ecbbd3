#pragma once
// What the two preload list modules share: the lists as written out, before the
// pictures gathered from the data module's tables join them. The live module
// registers as "config_preload"; the earlier one, which nothing loads, as its variant
// "config_preload2".

#include <map>
#include <string>
#include <vector>

#include "core/PreloadLists.h"

namespace config_preload {

constexpr const char* kVariant2 = "config_preload2";

// One list as paths: pictures, sound effects, musics.
struct Paths {
    std::vector<std::string> images, sounds, musics;
};
using PathLists = std::map<std::string, Paths>;

// The live module's written-out lists, keyed "global", "home", "characters",
// "selection", "map", "spa", "makeup", "dress", "show" and "ladybro".
PathLists writtenLists();

// The module's table: every list, each element a list (possibly empty).
shell::PreloadTable toTable(const PathLists& lists);

}  // namespace config_preload
