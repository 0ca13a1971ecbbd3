// The partner wardrobe's picks: a category in the sidebar, a pick with its fly-in,
// landing, grey fade, sparkles, blink and cheer, the no-dress item and the reset.

#include <algorithm>

#include "core/Database.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/SoundWrapper.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "kit/NumberedPath.h"
#include "kit/Sidebar.h"
#include "layers/SpriteLayer.h"
#include "native/CountCenter.h"
#include "scenes/wardrobe/GarmentEffects.h"
#include "scenes/wardrobe/WardrobeLayer.h"
#include "scenes/wardrobe/WardrobePieces.h"

namespace partner_wardrobe {

namespace {

using wardrobe_pieces::restartAt;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An offset listed for the item replaces the category's offset rather than adding to it; the first
// entry with the id wins.
engine::Vec2 sparkleOffset(const WardrobeCategory& c, int itemId) {
    for (const auto& [item, offset] : c.itemSparkleOffsets)
        if (item == itemId) return offset;
    return c.sparkleOffset;
}

}  // namespace

// --- a category in the sidebar ---------------------------------------------------------

void WardrobeLayer::reloadSidebar(const CategoryRow& r) {
    Sidebar* bar = sidebar();
    // Bench position 0 means no category, so the current items stay as they are.
    if (!bar || r.bench == 0) return;
    const WardrobeLook& l = look();
    bar->clear();
    // The item callbacks hold a weak reference, so a tap after the wardrobe is gone does nothing.
    engine::WeakRef<WardrobeLayer> self(this);
    const int bench = r.bench;
    std::optional<std::string> backing;
    if (!l.itemBacking.empty()) backing = l.itemBacking;
    // Items go in from the highest id down to firstId; a lastId below firstId adds none and leaves
    // just the no-dress item.
    for (int id = r.lastId; id >= r.firstId; --id)
        bar->addItem(
            numberedPath(r.iconFormat, id), id,
            [self, bench, id](Layer*, double x, double y) {
                if (WardrobeLayer* w = self.get()) w->itemPicked(bench, id, x, y);
            },
            {}, backing);
    bar->addItem(G::noDress, l.noDressTag, [self, bench](Layer*, double, double) {
        if (WardrobeLayer* w = self.get()) w->noDressPicked(bench);
    });
    bar->scanThroughAnimate(l.sidebarScanDelay, l.sidebarScanSeconds);
    // Purging after the new items are in lets the previous category's unshared pictures go without
    // dropping those just loaded.
    engine::TextureCache::instance().removeUnusedTextures();
}

// --- a pick ---------------------------------------------------------------------------------

void WardrobeLayer::itemPicked(int bench, int itemId, double x, double y) {
    const WardrobeLook& l = look();
    const WardrobeCategory* c = l.category(bench);
    SpriteLayer* partner = model();
    SpriteLayer* g = garmentAt(bench);
    Sidebar* bar = sidebar();
    // Everything is checked before any state changes, so a pick that cannot proceed leaves the
    // sidebar open to taps and the pick count untouched.
    if (!c || !partner || !g || !bar) return;

    // The sidebar drops taps while a pick settles; a pick that comes another way lands
    // the earlier one first.
    completePendingPick();
    // Must follow completePendingPick(), because landing the earlier pick sets isEat back to
    // false.
    bar->isEat = true;
    sidebarSelect = true;
    if (!l.pickSound.empty()) sound::playEffect(l.pickSound);
    garment_effects::replaceAction(partner, x, y, c->format, itemId, g);
    // The sparkle point is worked out at the tap, from the garment layer's measurements before
    // land() swaps its picture.
    std::function<void()> lightUp = sparkleFor(bench, itemId, g);
    // A blink already running is left alone: another pick neither restarts it nor postpones its
    // stop.
    if (engine::ParticleSystem* emitter = blink(); emitter && !emitter->isActive()) {
        emitter->resetSystem();
        engine::WeakRef<engine::ParticleSystem> emitterRef(emitter);
        emitter->scheduleOnce(
            [emitterRef] {
                if (engine::ParticleSystem* e = emitterRef.get()) e->stopSystem();
            },
            l.blinkStop);
    }
    WardrobeRun& r = run();
    // Capping at the list's size keeps the random index in range when cheersDrawn is larger than
    // the list.
    const int drawn = std::min(l.cheersDrawn, static_cast<int>(l.cheers.size()));
    // The count goes up on every pick, even with no cheers to draw from; picks 3, 6, 9 and so on
    // play one. It lives in the run, so it carries over between visits.
    if (++r.itemcount % 3 == 0 && drawn > 0)
        sound::playEffect(l.cheers[engine::Random::instance().range(0, drawn - 1)]);
    LandingStep rules = l.hooks.atTap ? l.hooks.atTap(*this, bench, itemId) : LandingStep{};

    // This call is separate from the pending landing: completePendingPick() does not cancel it.
    if (lightUp)
        if (Layer* bg = background()) bg->scheduleOnce(std::move(lightUp), l.pickSettles);
    pendingPick_ = [this, bench, itemId, rules](bool leavingNow) {
        land(bench, itemId, rules, leavingNow);
    };
    pendingCall_ = partner->scheduleOnce(
        [self = engine::WeakRef<WardrobeLayer>(this)] {
            WardrobeLayer* w = self.get();
            if (!w || !w->pendingPick_) return;
            // The step is moved out and the members cleared before it runs, so a pick started
            // during the landing can store its own step without having it wiped afterwards.
            auto steps = std::move(w->pendingPick_);
            w->pendingPick_ = nullptr;
            w->pendingCall_ = nullptr;
            steps(false);
        },
        l.pickSettles);
}

void WardrobeLayer::completePendingPick() {
    // The old timer has to go, or it would run the next pick's landing. With a settle time of 0.5
    // s, a pick at 0 s and another at 0.3 s, the first timer would land the second pick after only
    // 0.2 s.
    if (engine::Action* call = pendingCall_.get())
        if (SpriteLayer* partner = model()) partner->unschedule(call);
    pendingCall_ = nullptr;
    if (!pendingPick_) return;
    auto steps = std::move(pendingPick_);
    pendingPick_ = nullptr;
    steps(true);
}

void WardrobeLayer::land(int bench, int itemId, const LandingStep& rules, bool leavingNow) {
    const WardrobeLook& l = look();
    const WardrobeCategory* c = l.category(bench);
    // Cleared before the early returns, so the sidebar accepts taps again even if the garment
    // cannot be swapped.
    if (Sidebar* bar = sidebar()) bar->isEat = false;
    SpriteLayer* partner = model();
    if (!c || !partner) return;
    if (contains(l.exclusive, bench)) showExclusive(bench);
    garment_effects::endFlyIn(partner, leavingNow ? "" : l.landingSound);
    SpriteLayer* g = garmentAt(bench);
    if (!g) return;
    g->setSprite(numberedPath(c->format, itemId));
    // Needed when the no-dress item or the default outfit had left this garment hidden.
    g->setVisible(true);
    if (l.fadeOnPick && !leavingNow) partnerFade().setGrayToCurrent(g, l.fadeSeconds, 255);
    // The hook's step comes last, so what it sets on the garment stands over the swap above.
    if (rules) rules(*this);
}

// With exclusive categories 2 and 5, bench 5 shows 5 and hides 2. A bench outside the list would
// hide the whole group, so callers test membership first.
void WardrobeLayer::showExclusive(int bench) {
    for (int other : look().exclusive)
        if (SpriteLayer* g = garmentAt(other)) g->setVisible(other == bench);
}

// --- sparkles ---------------------------------------------------------------------------------

std::function<void()> WardrobeLayer::sparkleFor(int bench, int itemId, SpriteLayer* g) {
    const WardrobeLook& l = look();
    const WardrobeCategory& c = *l.category(bench);
    const engine::Vec2 p = g->getPosition();
    const engine::Size s = g->getContentSize();
    engine::WeakRef<WardrobeLayer> self(this);
    if (c.sparkle == SparkleKind::Cloth) {
        engine::ParticleSystem* cloth = sparkle(l.clothSparkleTag);
        if (!cloth || cloth->isActive()) return {};
        // For a garment at (300, 400) and 200 high, offset (10, 20) and height share (0, 0.5), x
        // is 310 and y is 400 + 40 + 20 + 100 = 560.
        const engine::Vec2 at = {
            p.x + c.sparkleOffset.x + s.height * c.sparkleHeightShare.x,
            p.y + s.height / 5 + c.sparkleOffset.y + s.height * c.sparkleHeightShare.y};
        const int tag = l.clothSparkleTag;
        // The system is looked up again by tag when the call fires, so no pointer is kept across
        // the delay.
        return [self, tag, at] {
            if (WardrobeLayer* w = self.get()) restartAt(w->sparkle(tag), at);
        };
    }
    if (c.sparkle != SparkleKind::Item) return {};
    engine::ParticleSystem* item = sparkle(l.itemSparkleTag);
    if (!item || item->isActive()) return {};
    // Aim at what the picture shows; without a picture, at the garment's middle.
    engine::Vec2 centre{s.width / 2, s.height / 2};
    const std::string path = numberedPath(c.format, itemId);
    engine::RefPtr<engine::Sprite> probe(path.empty() ? nullptr : engine::Sprite::create(path));
    engine::RefPtr<native::CountCenter> counter(native::CountCenter::create());
    if (probe && probe->getTexture() && counter->initWithSprite(probe.get())) {
        centre = counter->getCenter();
        if (l.logCentre) cclog("enter.x is %f,center.y is %f", centre.x, centre.y);
    }
    // The position counts as the layer's centre, so half the size is taken off to reach its
    // corner. At (300, 400), size 100 by 200, centre (50, 150) and offset (0, 10) give (300, 460).
    const engine::Vec2 point =
        p - engine::Vec2(s.width / 2, s.height / 2) + centre + sparkleOffset(c, itemId);
    // The first pair matching both category and item replaces the single sparkle. With point x
    // 300, width 100, leftDx 5 and rightDx -5, the two stand at x 255 and 345.
    for (const WristPair& pair : l.wristPairs) {
        if (pair.bench != bench || !contains(pair.items, itemId)) continue;
        const engine::Vec2 left{point.x - s.width / 2 + pair.leftDx, point.y - pair.leftDown};
        const engine::Vec2 right{point.x + s.width / 2 + pair.rightDx, point.y + pair.rightUp};
        const int leftTag = l.leftWristTag, rightTag = l.rightWristTag;
        return [self, leftTag, rightTag, left, right] {
            WardrobeLayer* w = self.get();
            if (!w) return;
            restartAt(w->sparkle(leftTag), left);
            restartAt(w->sparkle(rightTag), right);
        };
    }
    const int tag = l.itemSparkleTag;
    return [self, tag, point] {
        if (WardrobeLayer* w = self.get()) restartAt(w->sparkle(tag), point);
    };
}

// --- the no-dress item -------------------------------------------------------------------------

void WardrobeLayer::noDressPicked(int bench) {
    const WardrobeLook& l = look();
    const WardrobeCategory* c = l.category(bench);
    SpriteLayer* g = garmentAt(bench);
    if (!c || !g) return;
    // Runs before the no-dress rule, so under Hide the category shown here is hidden again below
    // and the whole group ends up hidden.
    if (contains(l.exclusive, bench)) showExclusive(bench);
    if (c->noDress == NoDressRule::ShowDefault) {
        const CategoryRow r = row(bench);
        // A category without a default id falls back to item 1.
        g->setSprite(numberedPath(c->format, r.defaultId.value_or(1)));
        g->setVisible(true);
    } else {
        g->setVisible(false);
    }
    if (l.hooks.noDress) l.hooks.noDress(*this, bench);
}

// --- the reset ---------------------------------------------------------------------------------

void WardrobeLayer::resetModelCloth(int model) {
    const WardrobeLook& l = look();
    // The reset's visibility flag is the model number.
    keepDefaults(configDefaultTable(l, model, model));
    // Taken from the stored table rather than the argument, since an out-of-range number gives
    // model 1's table. Model 2 reads index 1.
    const int index = default_.model - 1;
    for (int n = 1; n <= l.countCategories(); ++n) {
        // field() counts from 1 and throws if the table holds fewer garments than the look has
        // categories.
        const DefaultGarment& d = default_.field(n);
        if (SpriteLayer* g = garmentAt(n)) {
            // With no picture listed for this model the garment keeps its current one, but its
            // visibility is still reset.
            if (index < static_cast<int>(d.picture.size())) g->setSprite(d.picture[index]);
            g->setVisible(d.visible);
        }
    }
    if (l.hooks.reset) l.hooks.reset(*this);
}

}  // namespace partner_wardrobe
