// The station overlay card chooser `scene_charactor4`: the card chooser's frame with
// its cards placed from G::selection4, a little smaller, and a click that chooses the
// girl and opens the station overlay, whose buttons lead straight to a station. Play
// never reaches it.

#include <vector>

#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/SceneModule.h"
#include "engine/Random.h"
#include "scenes/choosers/board/CardChooserFrame.h"

namespace {

using cards::CardPlace;
using cards::Triple;

struct CardOffset {
    double dx;
    Triple dy;
};

// Card n stands at element 1 of G::selection4's list Charactor<n>, moved by these.
const CardOffset kOffsets[] = {
    {60, {-80, 20, -80}}, {-20, {-80, 20, -80}}, {60, {0, 60, 0}}, {-50, {0, 60, 0}}};

std::vector<CardPlace> selection4Cards() {
    std::vector<CardPlace> places;
    for (int n = 1; n <= 4; ++n) {
        const data::ImageRecord record =
            data::recordOf(G::selection4["Charactor" + std::to_string(n)][1]);
        const CardOffset& offset = kOffsets[n - 1];
        places.push_back(
            {n, 20 + n, record.x + offset.dx, record.y + cards::pick(offset.dy), record.image});
    }
    return places;
}

cards::CardChooserLook makeLook() {
    cards::CardChooserLook look;
    look.module = module_names::kSceneCharactor4;
    look.background = {"images/selection/background/1_iphone4.png",
                       "images/selection/background/1_iphone5.png",
                       "images/selection/background/1_ipad.png"};
    look.buttonZ = 150;
    look.sparkles = {{"particles/starlight.plist", 2.0}, {"particles/littlestar.plist", 4.0}};
    look.cards = selection4Cards;
    look.cardZ = 100;
    look.cardClickInterval = 1;
    look.cardScale = 0.8;
    look.pick = cards::CardPick::OpenStationOverlay;
    return look;
}

const cards::CardChooserLook kLook = makeLook();

const bool registered = shell::registerModule(module_names::kSceneCharactor4, [] {
    // Through the game's random source, so that a run's seed holds.
    engine::Random::instance().seedFromClock();
    // The cards' pictures must be there for the scene to build.
    selection4Cards();
    return std::any(shell::SceneModule{
        [](const shell::SceneArgs&) { return cards::CardChooserFrame::createScene(kLook); }});
});

}  // namespace
