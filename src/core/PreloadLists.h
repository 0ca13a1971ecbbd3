#pragma once
// The table of the preload lists module (`config_preload`): one preload list per kind
// of scene change, each the pictures, sound effects and musics to have in memory
// before the next scene is built.

#include <map>
#include <string>

#include "core/LoadResources.h"
#include "core/ModuleNames.h"

namespace shell {

constexpr const char* kPreloadListsModule = module_names::kConfigPreload;

struct PreloadList {
    G::PreloadArg images;
    G::PreloadArg sounds;
    G::PreloadArg musics;
};

struct PreloadTable {
    std::map<std::string, PreloadList> lists;
    // The named list; an empty one (nothing to preload) when there is none.
    const PreloadList& operator[](const std::string& name) const {
        static const PreloadList none;
        auto found = lists.find(name);
        return found == lists.end() ? none : found->second;
    }
};

}  // namespace shell
