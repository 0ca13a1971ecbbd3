#include "art/Versions.h"

#include <set>

#include "art/Families.h"

namespace art {

namespace {

// Every file no family names as its drawer: what all the drawers share.
std::string sharedVersion() {
    // The family table and this file only say what is drawn; a change to them changes
    // the parameters, which key the pictures themselves.
    std::set<std::string> drawers = {"Pictures.cpp", "Families.cpp", "Versions.cpp"};
    for (const auto& [file, hash] : sourceHashes())
        if (findFamilyBySource(file)) drawers.insert(file);
    std::string version;
    for (const auto& [file, hash] : sourceHashes())
        if (!drawers.count(file)) version += hash;
    return version;
}

std::string hashOf(const std::string& file) {
    auto it = sourceHashes().find(file);
    return it == sourceHashes().end() ? std::string() : it->second;
}

}  // namespace

std::string familyVersion(const std::string& family) {
    static const std::string shared = sharedVersion();
    if (family.empty()) return hashOf("Pictures.cpp");
    const Family* f = findFamily(family);
    return f ? shared + hashOf(f->source) : shared;
}

std::string pictureVersion(const Params& params) {
    std::string version = familyVersion(params.text("draw"));
    for (const auto& [key, value] : params.values())
        if (key.size() > 5 && key.compare(key.size() - 5, 5, ".draw") == 0)
            version += "\n" + key + "=" + familyVersion(value);
    return version;
}

}  // namespace art
