#pragma once
// Registers a chooser of the card family as a variant of `scene_selection` whose loading
// puts the chooser's own table in place of G::selection, whole.

#include <string>

#include "core/DataTable.h"
#include "scenes/choosers/board/CardChooserLook.h"

namespace cards {

// For a static initializer; `look` must live for the program.
bool registerSelectionVariant(const std::string& variant, const CardChooserLook& look,
                              data::Table (*table)());

}  // namespace cards
