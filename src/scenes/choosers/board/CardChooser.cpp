// The card chooser, variant "cards" of `scene_selection`: four girl cards in a 2 x 2
// grid; a press chooses that girl 0.7 s later (the bounce, then half a second), she
// speaks and the loading scene leads on to the map (to the spa under layout version 1).
// Loading the module puts its card table in place of G::selection, whole. Play never
// reaches it.

#include <vector>

#include "core/ChooserSelectionTables.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "scenes/choosers/board/SelectionVariant.h"

namespace {

std::vector<cards::CardPlace> cardTableCards() {
    std::vector<cards::CardPlace> places;
    for (int n = 1; n <= 4; ++n) {
        const data::ImageRecord record = data::recordOf(G::selection["_" + std::to_string(n)]);
        places.push_back({n, 20 + n, record.x, record.y, record.image});
    }
    return places;
}

cards::CardChooserLook makeLook() {
    cards::CardChooserLook look;
    look.module = module_names::kSceneSelection;
    look.background = {"images/background/1_iphone4.png", "images/background/1_iphone5.png",
                       "images/background/1_ipad.png"};
    look.greeting = "sfx/homess/1.mp3";
    look.sparkles = {{"particles/starlight.plist", {}}, {"particles/littlestar.plist", {}}};
    look.cards = cardTableCards;
    return look;
}

const cards::CardChooserLook kLook = makeLook();

const bool registered =
    cards::registerSelectionVariant("cards", kLook, database::cardSelectionTable);

}  // namespace
