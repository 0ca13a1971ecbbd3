/*
 * Describes one male partner's wardrobe as data and hooks for the shared partner wardrobe to run.
 * makeLook gathers categories, body pieces, places, sounds and particles from constants and the
 * data module, then attaches the hooks. Two things go beyond plain garment swaps: a front piece
 * that some capes bring, and three handstuff items that turn into a bobbing animation. atTap does
 * its work in two stages, some at the tap and the rest in the step it returns for the landing. The
 * hooks share the running animation through a handle kept in the wardrobe's run state.
 */
#include "scenes/wardrobe/ManWardrobe.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/ModuleRegistry.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "kit/NumberedPath.h"
#include "layers/SpriteLayer.h"
#include "scenes/figure/ManLayer.h"
#include "scenes/wardrobe/LookValues.h"

namespace scene_dress_man {

using partner_wardrobe::LandingStep;
using partner_wardrobe::ModelPiece;
using partner_wardrobe::NoDressRule;
using partner_wardrobe::SparkleKind;
using partner_wardrobe::WardrobeCategory;
using partner_wardrobe::WardrobeLayer;
using partner_wardrobe::WardrobeLook;

namespace {

constexpr int kModels = 2;

// Capes that bring a front piece.
const std::vector<int> kCapeOn{1, 2, 5, 6, 8, 9, 10, 12};
// Filled with the cape's item number, so it needs a picture for each id in kCapeOn.
constexpr const char* kCapeOnFormat = "images/dressman/clothes_layer/capeon/%d.png";

// A handstuff item that comes alive: its animation and the tag it stands under.
struct LiveHandstuff {
    int item;
    const char* name;
    int tag;
};
// Entries are found by item number, so their order is free. Landing steps keep pointers to these
// entries, which stay valid because the table is static.
const std::array<LiveHandstuff, 3> kLiveHandstuff{{
    {9, "partner1", kTagPartner1},
    {7, "partner2", kTagPartner2},
    {13, "partner3", kTagPartner3},
}};
// The same z as the handstuff garment in categories(), so the animation is layered where the
// picture was.
constexpr int kHandstuffZ = 104;
// Time for one direction; a full rise and fall takes 6 seconds.
constexpr double kBobSeconds = 3.0;
constexpr double kBobHeight = 5;

// The running handstuff animation's bob, kept for the run in the module's state. It is
// held weakly and dropped whenever the partner leaves the scene (hand-over, exit,
// reset), so a later visit's pick never reaches an animation that has gone.
struct HandstuffHandle {
    engine::WeakRef<engine::Action> bob;
    engine::WeakRef<engine::Node> animation;
};

// The run's own slot starts without a handle, so the first call, or one that finds another type
// there, puts in an empty handle. The reference points into that slot and must not be kept once
// the slot is given a new value.
HandstuffHandle& handle(WardrobeLayer& w) {
    std::any& own = w.run().own;
    if (!std::any_cast<HandstuffHandle>(&own)) own = HandstuffHandle{};
    return *std::any_cast<HandstuffHandle>(&own);
}

// Null means an ordinary item that stays a still picture.
const LiveHandstuff* liveHandstuff(int item) {
    for (const LiveHandstuff& live : kLiveHandstuff)
        if (live.item == item) return &live;
    return nullptr;
}

using partner_wardrobe::listed;
using partner_wardrobe::pick;

// His seven categories in bench order, without what the data module gives.
std::vector<WardrobeCategory> categories() {
    using V = engine::Vec2;
    const auto row = &partner_wardrobe::categoryRow;
    const std::vector<bool> always{true, true}, never{false, false};
    const NoDressRule hide = NoDressRule::Hide, restore = NoDressRule::ShowDefault;
    const SparkleKind cloth = SparkleKind::Cloth, item = SparkleKind::Item;
    // The order must follow the Bench positions, because rows are reached as list[position - 1].
    // The z orders set the layering: the top at 108 covers the shoes at 106 and the bottom at 105,
    // while the cape at 3 lies below the body at 10.
    std::vector<WardrobeCategory> list{
        row("top", 11, 108, 15, {10, 5}, always, restore, cloth,
            pick(V(0, 0), V(-40, 0), V(-80, -20))),
        row("bottom", 12, 105, 15, {5, 11}, always, restore, cloth,
            pick(V(0, 0), V(-40, 0), V(-100, -20))),
        // The cape hangs behind the body.
        row("capedown", 13, 3, 12, {5, 6}, never, hide, cloth,
            pick(V(0, 0), V(-60, 0), V(-100, -20))),
        row("shoes", 14, 106, 16, {5, 1}, always, hide, cloth,
            pick(V(0, 0), V(10, -80), V(-40, -90))),
        row("handstuff", 15, 104, 16, {9, 1}, always, hide, item,
            pick(V(0, 0), V(-40, 40), V(-50, -20))),
        row("accessory", 16, 109, 14, {2, 2}, {false, true}, hide, item,
            pick(V(0, 0), V(-10, 35), V(-50, -10))),
        row("headwear", 17, 101, 16, {15, 2}, always, hide, item,
            pick(V(-10, -40), V(-20, 50), V(-70, 0))),
    };
    // The live handstuff items aim their sparkle elsewhere.
    const engine::Vec2 live = pick(V(0, 0), V(20, 40), V(-50, -20));
    // Only the iPhone 5 place differs from the category's own offset: (20, 40) instead of (-40,
    // 40). The other two device classes repeat the category's values.
    for (const LiveHandstuff& h : kLiveHandstuff)
        list[kHandstuff - 1].itemSparkleOffsets.push_back({h.item, live});
    return list;
}

// The hair and the body before the garments, the front cape piece after them.
std::vector<ModelPiece> pieces(const data::Table& man) {
    auto at = [](const data::Table& record) {
        return engine::Vec2(record.number("x"), record.number("y"));
    };
    const data::Table& hair = man["hair"][1];
    const data::Table& model = man["model"];
    const data::Table& capeOn = man["clothes_layer"]["capeon"];
    std::vector<std::string> hairs, bodies;
    // Model numbers start at 1. The hair pictures come from one pattern filled with the number,
    // while each body has its own record with a full image path.
    for (int m = 1; m <= kModels; ++m) {
        hairs.push_back(numberedPath(hair.text("format"), m));
        bodies.push_back(model[m].text("image"));
    }
    std::vector<ModelPiece> list;
    // Hair and body take their places from record 1, so both models share them and differ only in
    // the pictures.
    list.push_back({kTagHair, 33, at(hair), hairs, true, false});
    list.push_back({kTagBody, 10, at(model[1]), bodies, true, false});
    // Both models start with the same picture, taken from record 3, and with the place of record
    // 1. The landing step in atTap sets the picked cape's own picture before it shows the piece.
    // At z 109 the piece lies over the top at 108.
    list.push_back({kTagCapeOn, 109, at(capeOn[1]),
                    std::vector<std::string>(kModels, capeOn[3].text("image")), false, true});
    return list;
}

void hideCapeOn(WardrobeLayer& w) {
    if (SpriteLayer* front = w.garment(kTagCapeOn)) front->setVisible(false);
}

// Stops and forgets a running handstuff animation, and takes every one off the model.
void removeHandstuffAnimation(WardrobeLayer& w) {
    // This is a reference into the run state, so clearing it below clears the stored handle too.
    HandstuffHandle& h = handle(w);
    if (engine::Action* bob = h.bob.get())
        if (engine::Node* animation = h.animation.get()) animation->stopAction(bob);
    const bool wasRunning = h.bob.get() != nullptr;
    h = HandstuffHandle{};
    if (wasRunning)
        if (SpriteLayer* g = w.garmentAt(kHandstuff)) g->setScale(1.0);
    // Removal goes by tag, not through the handle, because a hand-over or exit empties the handle
    // without taking the animation off the model.
    if (SpriteLayer* partner = w.model())
        for (const LiveHandstuff& live : kLiveHandstuff) partner->removeChildByTag(live.tag);
}

// Handstuff item `live` comes alive in place of its picture, bobbing for ever.
void startHandstuffAnimation(WardrobeLayer& w, const LiveHandstuff& live) {
    SpriteLayer* partner = w.model();
    if (!partner) return;
    if (SpriteLayer* g = w.garmentAt(kHandstuff)) g->setVisible(false);
    // For item 7 this gives images/animation/partner2/partner2, to which the load below adds
    // 0.png, 0.plist and .ExportJson.
    const std::string folder = std::string("images/animation/") + live.name + "/" + live.name;
    // The files must be registered before the armature is created, since create looks its data up
    // by name.
    engine::ArmatureDataManager::instance().addArmatureFileInfo(
        folder + "0.png", folder + "0.plist", folder + ".ExportJson");
    engine::Armature* animation = engine::Armature::create(live.name);
    if (!animation) return;
    partner->addChild(animation, kHandstuffZ, live.tag);
    animation->setPosition(G::iOSValue2(460.0, 520.0), 700);
    animation->setScale(1);
    animation->getAnimation()->playWithIndex(0);
    // The two moves cancel out, 5 up and then 5 down, so the animation returns to its starting
    // height and does not drift however long it repeats.
    engine::Action* bob = animation->runAction(engine::RepeatForever::create(
        engine::Sequence::createWith(engine::MoveBy::create(kBobSeconds, {0, kBobHeight}),
                                     engine::MoveBy::create(kBobSeconds, {0, -kBobHeight}))));
    // The model owns the animation as its child; the handle only watches it and the bob, and keeps
    // neither alive.
    handle(w) = HandstuffHandle{bob, animation};
}

// At the tap: a handstuff pick first takes a running animation away; the landing shows
// or hides the front cape piece and brings a live handstuff item to life.
LandingStep atTap(WardrobeLayer& w, int bench, int item) {
    // This happens at the tap for live and ordinary items alike, so an old animation is gone
    // before the landing can start a new one. Picking the same live item again removes it and
    // starts it afresh.
    if (bench == kHandstuff) removeHandstuffAnimation(w);
    if (bench == kCape) {
        // The item is captured by value because the step runs after atTap has returned. Cape 5,
        // for example, is listed and shows capeon/5.png, while cape 3 is not and hides the front
        // piece.
        return [item](WardrobeLayer& wardrobe) {
            SpriteLayer* front = wardrobe.garment(kTagCapeOn);
            if (!front) return;
            if (listed(kCapeOn, item)) {
                front->setSprite(numberedPath(kCapeOnFormat, item));
                front->setVisible(true);
            } else {
                front->setVisible(false);
            }
        };
    }
    // An empty step means that the landing needs nothing beyond the shared garment change.
    if (bench != kHandstuff) return {};
    const LiveHandstuff* live = liveHandstuff(item);
    if (!live) return {};
    return [live](WardrobeLayer& wardrobe) { startHandstuffAnimation(wardrobe, *live); };
}

}  // namespace

// Partner 2 gives model 1 and partner 4 gives model 2. Another number keeps the model passed in,
// so partner 3 after a visit with model 2 still gives 2.
int modelIDChange(int partnerId, int previous) {
    cclog("!!!!!!!!!!!!!!!!!!!!!!__G__partnerId=%d", partnerId);
    if (partnerId == 2) return 1;
    if (partnerId == 4) return 2;
    return previous;
}

// Each call builds a new look from the data module and the current device class, so both must be
// ready before it is called.
std::shared_ptr<const WardrobeLook> makeLook() {
    using V = engine::Vec2;
    auto look = std::make_shared<WardrobeLook>();
    WardrobeLook& l = *look;
    l.name = kModule;
    l.dataKey = "dressman";
    const data::Table& man = database::images[l.dataKey];
    l.background = data::recordOf(G::background["dressupMan"]).image;
    l.models = kModels;
    l.categories = categories();
    // This completes the rows from the data module, so dataKey and categories have to be set
    // first.
    partner_wardrobe::readCategoryData(l);
    l.pieces = pieces(man);

    l.modelTag = l.modelZ = 1000;
    l.modelOffset = pick(V(-30, 45), V(5, 40), V(-50, -45));
    l.modelScale = G::iOSValue(0.95, 1.13, 1.13);

    l.bars.benchBar = "images/dressman/dressother/downbar.png";
    l.bars.sidebarBar = "images/dressman/dressother/sidebg.png";
    l.bars.showBenchButton = "images/dressman/dressother/30.png";
    l.bars.benchBarAt = pick(V(-64, 0), V(-64, 0), V(0, 0));
    l.bars.sidebarBarAt = pick(V(533, 94), V(533, 284), V(597, 224));
    l.bars.showBenchButtonAt = pick(V(7, 147), V(7, 147), V(11, 147));
    l.blink =
        G::iOSValue2<std::string>("particles/dressblink.plist", "particles/dressblink-ipad.plist");

    // A plain bench: no wheels, no horse, no carriage sound; it scans in 0.5 s.
    l.bench = &ConfigBenchTable::createDressManBench;
    l.benchHeight = G::iOSValue2(231.0, 263.0);
    l.benchYTerm = G::iOSValue(-95.0, -95.0, -85.0);
    l.scanDelay = 0.5;
    l.scanSeconds = 0.5;
    partner_wardrobe::EntryParticles starlight;
    starlight.file = "particles/starlight.plist";
    starlight.tag = 2200;
    starlight.z = 0;
    starlight.at = {G::visibleCenter.x + 600, G::iOSValue(836.0, 1000.0, 900.0)};
    l.starlight = starlight;

    l.sidebarView =
        G::iOSValue(engine::Size(141, 510), engine::Size(141, 380), engine::Size(160, 310));
    l.sidebarAt = pick(V(569.5, 456.5), V(569.5, 536.5), V(569.5, 477.5));
    // The sidebar sounds every tap it passes on itself, the no-dress item's too.
    l.sidebarSounds = true;
    l.pickSound.clear();

    l.sidebarBarTerm = 17;
    l.sidebarTerm = 30;
    l.benchTerm = G::iOSValue(-81.0, -141.0, -115.0);
    l.touchesOffFor = 1.7;

    l.logCentre = false;
    l.sparkleStart = {G::canvasCenter.x, G::canvasOrigin.y + G::iOSValue(0.0, 120.0, 0.0)};
    l.itemSparkleTag = 88890;
    l.clothSparkleTag = 88891;
    l.leftWristTag = 121213;
    l.rightWristTag = 121314;
    // The tags are copied out of the look here, so they must be assigned before this list. The
    // wrist emitters reuse the item sparkle's file but have their own tags and a much higher z.
    l.sparkles = {{"particles/strangle.plist", l.itemSparkleTag, 1001},
                  {"particles/dressParticle.plist", l.clothSparkleTag, 1001},
                  {"particles/strangle.plist", l.leftWristTag, 100001},
                  {"particles/strangle.plist", l.rightWristTag, 100001}};
    partner_wardrobe::WristPair wrists;
    wrists.bench = kAccessory;
    wrists.items = {1, 2};
    wrists.leftDx = 80;
    wrists.rightDx = -60;
    wrists.leftDown = G::iOSValue(120.0, 100.0, 100.0);
    wrists.rightUp = G::iOSValue(130.0, 100.0, 100.0);
    l.wristPairs = {wrists};
    // Ten cheers are listed; the last is never drawn.
    for (int n = 1; n <= 10; ++n) l.cheers.push_back("sfx/common/" + std::to_string(n) + ".mp3");
    l.cheersDrawn = 9;

    // The choice is stored in the run as well as returned, so it becomes the previous model for
    // the next partner number that names none.
    l.hooks.chooseModel = [](WardrobeLayer& w) {
        w.run().model = modelIDChange(G::partnerId, w.run().model);
        return w.run().model;
    };
    l.hooks.atTap = &atTap;
    // The front cape piece and the animation stand under their own tags, apart from the category's
    // garment, so taking the garment off needs this extra step to remove them too.
    l.hooks.noDress = [](WardrobeLayer& w, int bench) {
        if (bench == kCape) hideCapeOn(w);
        if (bench == kHandstuff) removeHandstuffAnimation(w);
    };
    // A reset can come while either extra is showing, and neither is one of the seven category
    // garments, so both are put away here.
    l.hooks.reset = [](WardrobeLayer& w) {
        hideCapeOn(w);
        removeHandstuffAnimation(w);
    };
    // The handle goes whenever the partner leaves the scene.
    l.hooks.handOver = [](WardrobeLayer& w) { handle(w) = HandstuffHandle{}; };
    // This copies the hook just set, so it must come after that assignment.
    l.hooks.exit = l.hooks.handOver;
    return look;
}

partner_wardrobe::DefaultOutfit configDefaultTable(int model) {
    return partner_wardrobe::configDefaultTable(*makeLook(), model);
}

void createManLayer(SpriteLayer* layer) {
    partner_wardrobe::createPartnerLayer(kModule, &makeLook, 1, layer);
}

namespace {

// The look is built inside the loader and not while statics are initialised, because makeLook
// reads the database. Loading also puts this partner's layer builder in force.
const bool registered = shell::registerModule(kModule, [] {
    man_layer::putInForce(&createManLayer);
    return std::any(partner_wardrobe::wardrobeModule(makeLook()));
});

}  // namespace

}  // namespace scene_dress_man
