// The girl's item picks: loading a category into the sidebar, a pick with its fly-in,
// swap, layering rules, sparkles, grey fade and cheer, and the no-dress item.

#include <optional>
#include <vector>

#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/SoundWrapper.h"
#include "core/World.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "kit/NumberedPath.h"
#include "kit/Sidebar.h"
#include "kit/SidebarSlide.h"
#include "layers/SpriteLayer.h"
#include "native/CountCenter.h"
#include "scenes/figure/ModelBuilder.h"
#include "scenes/figure/Wardrobe.h"
#include "scenes/wardrobe/DressStation.h"
#include "scenes/wardrobe/GarmentEffects.h"
#include "scenes/wardrobe/WardrobePieces.h"

namespace scene_dress {

namespace {

using wardrobe_pieces::restartAt;

// The girl's own rules, by item id.
const std::vector<int> kBraceletBehindShortDress{4, 5};
// Long dresses in this list put the bracelet at 130; other long dresses put it at 106, which
// differs from the 103 used with short dresses.
const std::vector<int> kBraceletBeforeLongDress{5, 8, 26};
const std::vector<int> kCapesWithBackPiece{1, 5, 6, 8, 9, 10, 11, 12, 13, 16};
const std::vector<int> kBraceletsWithWristSparkles{1, 3, 7, 9, 10, 16};
constexpr int kBraceletBehindZ = 103, kBraceletBeforeLongZ = 130, kBraceletBehindLongZ = 106;
// These tags name particle systems that are direct children of the background layer, which is
// where sparkle() looks them up.
constexpr int kTagItemSparkle = 88890, kTagLeftEar = 88893, kTagRightEar = 88894;
constexpr int kTagClothSparkle = 88891, kTagFirstWrist = 121213, kTagSecondWrist = 121314;

// Sparkle and cloth offsets per bench position (iPhone 4 / iPhone 5 / iPad).
engine::Vec2 pointOffset(int bench) {
    using V = engine::Vec2;
    // On iPhone 4 the offset is zero for every bench, so a sparkle lands exactly on the measured
    // point. A long dress on iPad moves it 20 left and 100 up.
    switch (bench) {
        case kShortDress:
            return G::iOSValue(V(0, 0), V(-10, 30), V(0, -20));
        case kLongDress:
            return G::iOSValue(V(0, 0), V(-20, 120), V(-20, 100));
        case kCape:
            return G::iOSValue(V(0, 0), V(-40, 100), V(-40, 0));
        case kShoes:
            return G::iOSValue(V(0, 0), V(0, 120), V(0, 0));
        case kHeadwear:
            return G::iOSValue(V(0, 0), V(-30, 40), V(-30, -60));
        case kEarrings:
            return G::iOSValue(V(0, 0), V(30, 35), V(-30, -70));
        case kNecklace:
            return G::iOSValue(V(0, 0), V(-30, 35), V(-25, -60));
        case kBracelet:
            return G::iOSValue(V(0, 0), V(5, 45), V(5, -30));
        case kHandItems:
            return G::iOSValue(V(0, 0), V(0, 30), V(-30, -70));
        default:
            return {0, 0};
    }
}

bool isDress(int bench) {
    return bench == kShortDress || bench == kLongDress;
}
// Tests a range, so it relies on the bench constants from kShortDress to kShoes being consecutive;
// a bench inserted between them would count as cloth and get the cloth sparkle.
bool isCloth(int bench) {
    return bench >= kShortDress && bench <= kShoes;
}

// The picks counted for the cheer run on across visits; made at the first pick of a
// game, with the wardrobe's sounds.
std::optional<station_sidebar::PickCheer> cheer;
// The world reset empties the optional, so the next pick builds a fresh counter and itemCount()
// reads 0 until then.
const bool reset = G::registerWorldReset(G::WorldPart::Scenes, [] { cheer.reset(); });

engine::ParticleSystem* sparkle(engine::Node* background, int tag) {
    return background ? dynamic_cast<engine::ParticleSystem*>(background->getChildByTag(tag))
                      : nullptr;
}

// The centre of what the item's picture shows, in the picture's own coordinates.
engine::Vec2 visibleCentre(const std::string& path) {
    // The picture is loaded again just to be measured, and both helpers are released on return. If
    // it cannot be loaded or measured the result is (0, 0), which callers then treat as the
    // picture's lower left corner.
    engine::RefPtr<engine::Sprite> probe(engine::Sprite::create(path));
    engine::RefPtr<native::CountCenter> counter(native::CountCenter::create());
    if (!probe || !counter->initWithSprite(probe.get())) return {0, 0};
    return counter->getCenter();
}

void setZ(engine::Node* layer, int z) {
    if (layer) layer->setLocalZOrder(z);
}

}  // namespace

int itemCount() {
    return cheer ? cheer->count : 0;
}

// --- a category in the sidebar ---------------------------------------------------------

void DressLayer::reloadSidebar(const CategoryRow& r) {
    // A row with bench 0 stands for a bench outside the wardrobe's table, and the column is then
    // left as it was.
    Sidebar* bar = sidebar();
    if (!bar || r.bench == 0) return;
    bar->clear();
    // The item handlers live in the sidebar, so they hold the station weakly and do nothing once
    // it is gone.
    engine::WeakRef<DressLayer> self(this);
    const int bench = r.bench;
    // Items go in from the highest id down to the lowest, both ends included: ids 1 to 3 are added
    // as 3, 2, 1, followed by the no-dress item.
    for (int id = r.lastId; id >= r.firstId; --id)
        bar->addItem(
            numberedPath(r.iconFormat, id), id,
            [self, bench, id](Layer*, double x, double y) {
                if (DressLayer* station = self.get()) station->itemPicked(bench, id, x, y);
            },
            {}, look_.itemBackground);
    bar->addItem(G::noDress, look_.noDressTag, [self, bench](Layer*, double, double) {
        if (DressLayer* station = self.get()) station->noDressPicked(bench);
    });
    bar->scanThroughAnimate(look_.sidebarScanDelay, look_.sidebarScanSeconds);
    // Purging comes after the new icons are added, so a texture that both the old and the new
    // category use is still in use here and need not be loaded again.
    engine::TextureCache::instance().removeUnusedTextures();
}

// --- a pick ---------------------------------------------------------------------------------

void DressLayer::itemPicked(int bench, int itemId, double x, double y) {
    // A pick runs in two stages. This one records the choice, starts the flight and the sparkles
    // and locks the sidebar; settlePick() then changes the garment's picture and the layering once
    // look_.pickSettles has passed.
    const CategoryRow r = row(bench);
    SpriteLayer* girl = model();
    SpriteLayer* g = garment(r.tag);
    Sidebar* bar = sidebar();
    if (!girl || !g || !bar) return;
    const wardrobe::Wardrobe& w = wardrobe::girl();

    // The sidebar lets no second pick through while one settles; one that comes another
    // way finishes the first.
    completePendingPick(false);
    // This has to follow completePendingPick(), because settling the earlier pick sets isEat back
    // to false and would undo the lock for the new one.
    bar->isEat = true;
    // Earrings and headwear are recorded at once rather than when the pick settles;
    // wearCarriedPicks() reads these two globals to dress the girl on a later entry.
    if (bench == kEarrings) G::Earring = itemId;
    if (bench == kHeadwear) G::Head = itemId;
    garment_effects::replaceAction(girl, x, y, r.format, itemId, g);

    if (!isCloth(bench)) {
        // The item emitter decides for all accessories, although earrings and some bracelets go on
        // to light other emitters. While it is still active, a new accessory pick lights nothing.
        if (engine::ParticleSystem* item = sparkle(background(), kTagItemSparkle);
            item && !item->isActive())
            lightSparkle(bench, itemId, g);
    } else if (engine::ParticleSystem* cloth = sparkle(background(), kTagClothSparkle);
               cloth && !cloth->isActive()) {
        // Cloth benches share one emitter, and a pick made while it still runs leaves the current
        // sparkle where it is.
        lightClothSparkle(bench, g);
    }
    // An emitter that is already running is left to finish, so quick picks neither restart it nor
    // queue a second stop.
    if (engine::ParticleSystem* emitter = pickEmitter(); emitter && !emitter->isActive()) {
        emitter->resetSystem();
        emitter->scheduleOnce([emitter] { emitter->stopSystem(); }, look_.emitterStop);
    }
    // The counter is made on demand with this wardrobe's sounds. Picking the same item twice
    // counts twice, while the no-dress item does not pass through here and so is not counted.
    if (!cheer) cheer.emplace(w.randsound);
    cheer->countPick();

    // The swap and the rules run half a second later on the girl; a station left before
    // then runs them at once.
    pendingPick_ = [this, bench, itemId](bool leavingNow) {
        settlePick(bench, itemId, leavingNow);
    };
    // The delay is scheduled on the girl, and completePendingPick() must therefore unschedule it
    // from her too. The steps stay in pendingPick_ rather than in this call, so whichever of the
    // two comes first takes them and the other finds nothing.
    pendingCall_ = girl->scheduleOnce(
        [self = engine::WeakRef<DressLayer>(this)] {
            DressLayer* station = self.get();
            if (!station || !station->pendingPick_) return;
            // The steps are moved out and the member cleared before they run, so a call to
            // completePendingPick() made from inside them could not run the same pick twice.
            auto steps = std::move(station->pendingPick_);
            station->pendingPick_ = nullptr;
            steps(false);
        },
        look_.pickSettles);
}

// Runs a waiting pick at once and cancels its timer. With nothing waiting it returns without
// effect, so it may be called repeatedly, as happens when toShow() or toMap() is followed by
// classOnExit().
void DressLayer::completePendingPick(bool leavingNow) {
    if (engine::Action* call = pendingCall_.get())
        if (SpriteLayer* girl = model()) girl->unschedule(call);
    pendingCall_ = nullptr;
    if (!pendingPick_) return;
    auto steps = std::move(pendingPick_);
    pendingPick_ = nullptr;
    steps(leavingNow);
}

void DressLayer::settlePick(int bench, int itemId, bool leavingNow) {
    const CategoryRow r = row(bench);
    SpriteLayer* girl = model();
    // The sidebar is released before the check for the girl, so that it does not stay locked if
    // she is gone when the pick settles.
    if (Sidebar* bar = sidebar()) bar->isEat = false;
    if (!girl) return;
    const wardrobe::Wardrobe& w = wardrobe::girl();
    SpriteLayer* shortDress = garment(w.tagOf("cloth1"));
    SpriteLayer* longDress = garment(w.tagOf("cloth2"));
    SpriteLayer* bracelet = garment(w.tagOf("cloth8"));

    // One dress at a time.
    if (isDress(bench)) {
        // Both dress layers are set from the same bench number, so choosing a long dress hides the
        // short one in the same step and the reverse.
        if (shortDress) shortDress->setVisible(bench == kShortDress);
        if (longDress) longDress->setVisible(bench == kLongDress);
    }
    garment_effects::endFlyIn(girl, leavingNow ? "" : w.landing);
    SpriteLayer* g = garment(r.tag);
    if (!g) return;
    g->setSprite(numberedPath(r.format, itemId));
    g->setVisible(true);
    // Short dresses, long dresses and capes fade in from grey. A pick settled because the station
    // is being left skips the fade, since no time remains for it to play.
    if (!leavingNow && bench <= kCape) garment_effects::setGrayToCurrent(g, 1, 255);
    if (bench == kShortDress && model_builder::isValueInTable(itemId, kBraceletBehindShortDress))
        setZ(bracelet, kBraceletBehindZ);
    // The hair's z is worked out again after a dress, and only when a hair pick exists; otherwise
    // it keeps the z it has.
    if (isDress(bench) && G::Hair)
        setZ(garment(wardrobe::kTagHair), wardrobe::hairZ(G::Hair, characterId_));
    // Long dress 8 is in the list and puts the bracelet at 130, in front; long dress 7 is not and
    // puts it at 106.
    if (bench == kLongDress)
        setZ(bracelet, model_builder::isValueInTable(itemId, kBraceletBeforeLongDress)
                           ? kBraceletBeforeLongZ
                           : kBraceletBehindLongZ);
    // A cape may have a second picture on a layer of its own. Cape 5 shows its numbered back
    // piece, while cape 2 hides the layer so that the piece of the previous cape does not stay
    // behind.
    if (bench == kCape) {
        if (SpriteLayer* back = garment(wardrobe::kTagCapeDown)) {
            if (model_builder::isValueInTable(itemId, kCapesWithBackPiece)) {
                back->setSprite(numberedPath(look_.capeDown, itemId));
                back->setVisible(true);
            } else {
                back->setVisible(false);
            }
        }
    }
}

// --- sparkles ---------------------------------------------------------------------------------

void DressLayer::lightSparkle(int bench, int itemId, SpriteLayer* g) {
    // Needs a background layer. itemPicked() meets this by calling here only after it has found an
    // emitter on that layer.
    const CategoryRow r = row(bench);
    const engine::Size s = g->getContentSize();
    const engine::Vec2 c = visibleCentre(numberedPath(r.format, itemId));
    // Steps from the garment's middle to its lower left corner, then to the centre of what the
    // picture shows. A garment at (300, 400) sized 200 by 100 with a visible centre of (120, 40)
    // gives (320, 390) before the bench offset.
    const engine::Vec2 q =
        g->getPosition() - engine::Vec2(s.width / 2, s.height / 2) + c + pointOffset(bench);
    Layer* bg = background();
    engine::WeakRef<Layer> bgRef(bg);
    std::function<void()> start;
    if (bench == kEarrings) {
        // Insets for the two ears. On iPhone 5, with q.x at 320 and a garment 100 wide, the left
        // sparkle goes to 320 - 50 - 40 = 230 and the right one to 320 + 50 - 70 = 300.
        const double left = G::iOSValue(50.0, 40.0, -10.0), right = G::iOSValue(70.0, 70.0, 20.0);
        start = [bgRef, q, s, left, right] {
            restartAt(sparkle(bgRef.get(), kTagLeftEar), {q.x - s.width / 2 - left, q.y});
            restartAt(sparkle(bgRef.get(), kTagRightEar), {q.x + s.width / 2 - right, q.y});
        };
    } else if (bench == kBracelet &&
               model_builder::isValueInTable(itemId, kBraceletsWithWristSparkles)) {
        // Listed bracelets light two points on opposite sides and heights. On iPad, with q at
        // (320, 390) and a width of 100, they are (330, 280) and (250, 490).
        const double down = G::iOSValue(120.0, 110.0, 110.0), up = G::iOSValue(130.0, 90.0, 100.0);
        start = [bgRef, q, s, down, up] {
            restartAt(sparkle(bgRef.get(), kTagFirstWrist), {q.x - s.width / 2 + 60, q.y - down});
            restartAt(sparkle(bgRef.get(), kTagSecondWrist), {q.x + s.width / 2 - 120, q.y + up});
        };
    } else {
        start = [bgRef, q] { restartAt(sparkle(bgRef.get(), kTagItemSparkle), q); };
    }
    // Waits the same time as the pick, so the sparkle starts when the new picture appears. The
    // closure carries finished positions and a weak reference to the background.
    bg->scheduleOnce(std::move(start), look_.pickSettles);
}

void DressLayer::lightClothSparkle(int bench, SpriteLayer* g) {
    // Cloth uses the garment's own position plus the bench offset, without measuring what the
    // picture shows.
    const engine::Vec2 at = g->getPosition() + pointOffset(bench);
    Layer* bg = background();
    engine::WeakRef<Layer> bgRef(bg);
    const double stopAfter = look_.clothSparkleStop;
    bg->scheduleOnce(
        [bgRef, at, stopAfter] {
            Layer* layer = bgRef.get();
            engine::ParticleSystem* cloth = sparkle(layer, kTagClothSparkle);
            if (!cloth) return;
            restartAt(cloth, at);
            engine::WeakRef<engine::ParticleSystem> clothRef(cloth);
            // The stop is timed from the start of the sparkle, not from the pick: with the default
            // times it comes 0.5 + 2 = 2.5 seconds after the tap. The emitter is held weakly
            // across that wait.
            layer->scheduleOnce(
                [clothRef] {
                    if (engine::ParticleSystem* system = clothRef.get()) system->stopSystem();
                },
                stopAfter);
        },
        look_.pickSettles);
}

// --- the no-dress item -------------------------------------------------------------------------

void DressLayer::noDressPicked(int bench) {
    const CategoryRow r = row(bench);
    SpriteLayer* girl = model();
    SpriteLayer* g = garment(r.tag);
    if (!girl || !g) return;
    const wardrobe::Wardrobe& w = wardrobe::girl();
    // A dress category with a default number goes back to its default dress instead of being
    // hidden, so the girl is not left bare. Categories without one take the other branch and are
    // hidden.
    if (isDress(bench) && r.defaultId) {
        engine::WeakRef<DressLayer> self(this);
        // The scheduler runs this with no delay, and it finds the station and both dress layers
        // afresh at that point, then leaves visible the one whose category was tapped.
        girl->scheduleOnce(
            [self, bench] {
                DressLayer* station = self.get();
                if (!station) return;
                const wardrobe::Wardrobe& wr = wardrobe::girl();
                if (SpriteLayer* s = station->garment(wr.tagOf("cloth1")))
                    s->setVisible(bench == kShortDress);
                if (SpriteLayer* l = station->garment(wr.tagOf("cloth2")))
                    l->setVisible(bench == kLongDress);
            },
            0);
        g->setSprite(numberedPath(r.format, *r.defaultId));
        g->setVisible(true);
        setZ(garment(w.tagOf("cloth8")), kBraceletBehindZ);
    } else {
        // Clearing the carried pick matters as much as hiding the layer, because
        // wearCarriedPicks() would otherwise put the item back on at the next entry.
        if (bench == kEarrings) G::Earring.reset();
        if (bench == kHeadwear) G::Head.reset();
        if (bench == kCape)
            if (SpriteLayer* back = garment(wardrobe::kTagCapeDown)) back->setVisible(false);
        g->setVisible(false);
    }
    // Runs for every category, not just dresses, and returns the short dress to the z the wardrobe
    // gives this character.
    setZ(garment(w.tagOf("cloth1")), w.zOf("cloth1", characterId_));
}

}  // namespace scene_dress
