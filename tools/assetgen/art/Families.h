#pragma once
// The family table: which drawer draws a picture of the manifest and with which
// parameters. A manifest line names its family itself (draw=dress cut=a-line ...) or a
// rule of the one table in Families.cpp derives the family and its parameters from the
// line's path and item number; the line's own words win over the rule's. A line that
// neither names nor matches a family is drawn as a labelled box.
//
// Rule words: "%d" is the item number; a value "a|b|c" picks entry (n - 1) mod 3 for
// item n, so lists of coprime lengths give every item of a category its own mix.
// like=PATH takes every parameter of PATH's line that this one does not set (the same
// hair on another canvas); item=PATH draws PATH's item small (an icon), its
// parameters kept as "item.KEY"; layers=PATH,PATH,... draws several pictures as one
// (a dressed figure), their parameters kept as "layer1.KEY", "layer2.KEY", ... and
// layers= their count.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "art/Canvas.h"

namespace art {

struct Family {
    const char* name;
    Drawer draw;
    const char* source;  // the drawer's file: its contents version the drawn pictures
};
const Family* findFamily(const std::string& name);
// The family whose drawer is in that file, if any.
const Family* findFamilyBySource(const std::string& file);

struct Rule {
    const char* pattern;  // a path with one %d, or a whole path
    const char* params;
};
const std::vector<Rule>& familyRules();

// The manifest words of a path (nullptr when the manifest has no such path).
using Lookup = std::function<const std::map<std::string, std::string>*(const std::string&)>;

// The parameters a picture is drawn with; nothing for a labelled box. A broken
// reference or an unknown family is a DrawError.
std::optional<Params> resolvePicture(const std::string& path,
                                     const std::map<std::string, std::string>& own,
                                     const Lookup& lookup);

}  // namespace art
