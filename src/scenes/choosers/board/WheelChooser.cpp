// The wheel chooser, variant "wheel" of `scene_selection`: the four girls ride a Ferris
// wheel that turns clockwise for ever (a turn in 20 s), each kept upright; a tap on a
// passing girl chooses her and speaks her voice, and 1.3 s after the first tap the
// loading scene leads on to the map with the girl chosen last. Loading the module puts
// its wheel table in place of G::selection, whole. Play never reaches it.

#include "core/ChooserSelectionTables.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "scenes/choosers/board/SelectionVariant.h"

namespace {

cards::CardChooserLook makeLook() {
    cards::CardChooserLook look;
    look.module = module_names::kSceneSelection;
    look.background = {"images/selection/background/1_iphone4.png",
                       "images/selection/background/1_iphone5.png",
                       "images/selection/background/1_ipad.png"};
    look.greeting = "sfx/charactor/1.mp3";
    look.sparkles = {{"particles/starlight.plist", {}}, {"particles/littlestar.plist", {}}};
    look.wheel = cards::WheelLook{};
    look.wheel->table = []() -> const data::Table& { return G::selection; };
    look.clearsShowBannerAd = true;
    return look;
}

const cards::CardChooserLook kLook = makeLook();

const bool registered =
    cards::registerSelectionVariant("wheel", kLook, database::wheelSelectionTable);

}  // namespace
