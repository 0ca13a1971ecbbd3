/*
 * Describes one wardrobe as data plus a few callbacks and leaves running it to the partner
 * wardrobe. makeLook reads the image records into a WardrobeLook: helpers supply the categories
 * and body pieces, the device-dependent numbers are set in place, and the hooks carry the outfit
 * rules. At a tap the atTap hook prepares the cape's back piece and returns a closure, which
 * changes visibility and z orders when the garment lands. The hooks keep no outfit state of their
 * own; it lives in the wardrobe's sprite layers. createChildLayer uses the same look to draw the
 * partner on a sprite layer.
 */
#include "scenes/wardrobe/ChildWardrobe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "kit/NumberedPath.h"
#include "layers/Layer.h"
#include "layers/SpriteLayer.h"
#include "scenes/wardrobe/LookValues.h"

namespace scene_dress_child {

using partner_wardrobe::LandingStep;
using partner_wardrobe::ModelPiece;
using partner_wardrobe::NoDressRule;
using partner_wardrobe::SparkleKind;
using partner_wardrobe::WardrobeCategory;
using partner_wardrobe::WardrobeLayer;
using partner_wardrobe::WardrobeLook;

namespace {

// Sizes the picture lists of the model pieces only. The four-entry lists in categories() are
// written out by hand, so another partner needs an entry in each of them too.
constexpr int kPartners = 4;
constexpr int kBackgroundZ = 0;

// Tops drawn over the bottom, capes hung behind the body, and the capes that bring a
// back piece (their pieces are capedown 1 to 6 in this order).
const std::vector<int> kTopsOver{2, 7, 8, 12};
// No id is both here and in kCapesWithBack, so after a landing a cape at kCapeBehind never shares
// its z of 9 with a visible back piece.
const std::vector<int> kCapesBehind{3, 8};
const std::vector<int> kCapesWithBack{1, 2, 6, 7, 9, 10};

using partner_wardrobe::listed;
using partner_wardrobe::pick;

// The nine categories in bench order, without what the data module gives.
std::vector<WardrobeCategory> categories() {
    using V = engine::Vec2;
    auto row = [](const char* key, int tag, int z, int last, std::vector<int> defaults,
                  std::vector<bool> shown, NoDressRule noDress, SparkleKind sparkle,
                  engine::Vec2 offset) {
        WardrobeCategory c;
        c.dataKey = key;
        c.tag = tag;
        c.z = z;
        c.lastId = last;
        c.defaultId = std::move(defaults);
        c.shownAtStart = std::move(shown);
        c.noDress = noDress;
        c.sparkle = sparkle;
        c.sparkleOffset = offset;
        return c;
    };
    // Slot p - 1 belongs to partner p. Top and bottom use evenOnes and the dress oddOnes, so
    // partners 2 and 4 start in the pair and partners 1 and 3 in the dress, never in both.
    const std::vector<bool> always{true, true, true, true}, evenOnes{false, true, false, true},
        oddOnes{true, false, true, false}, butFirst{false, true, true, true};
    const NoDressRule hide = NoDressRule::Hide, restore = NoDressRule::ShowDefault;
    const SparkleKind cloth = SparkleKind::Cloth, item = SparkleKind::Item;
    // The cloth sparkle stands a little left and, on the iPad, lower; the item
    // sparkle lower on the iPad, before each category's own offset.
    const V clothBase = pick(V(0, 0), V(-25, 0), V(-15, -30));
    const V itemBase = pick(V(0, 0), V(0, 0), V(0, -30));
    // Only x differs from clothBase, and only on the iPad: (-15, -30) plus (-20, 0) gives (-35,
    // -30).
    const V lower = clothBase + pick(V(0, 0), V(0, 0), V(-20, 0));
    // Bottom and dress can share z 103 because wearTopOrDress never leaves both visible. The top's
    // two z values, 102 and 104, lie on either side of it.
    std::vector<WardrobeCategory> list{
        row("top", 11, kTopUnder, 15, {1, 10, 1, 9}, evenOnes, restore, cloth, clothBase),
        row("bottom", 12, 103, 15, {1, 13, 1, 10}, evenOnes, restore, cloth, lower),
        row("dress", 13, 103, 15, {6, 1, 11, 1}, oddOnes, restore, cloth, lower),
        row("capeon", 14, kCapeFront, 15, {1, 2, 3, 12}, butFirst, hide, cloth, lower),
        row("tail", 15, 100, 15, {7, 6, 3, 2}, always, restore, cloth,
            clothBase + pick(V(0, 0), V(40, -300), V(0, -380))),
        row("headwear", 16, 101, 15, {8, 9, 5, 15}, always, hide, item,
            itemBase + pick(V(0, 0), V(0, 30), V(-30, -30))),
        row("necklace", 17, 1105, 16, {11, 1, 5, 1}, oddOnes, hide, item,
            itemBase + pick(V(0, 0), V(-20, 30), V(-20, 0))),
        row("gloves", 18, 102, 16, {1, 3, 15, 1}, always, hide, item,
            itemBase + pick(V(0, 0), V(10, 20), V(-20, 0))),
        row("handstuff", 19, 119, 15, {1, 4, 11, 3}, always, hide, item,
            itemBase + pick(V(0, 0), V(0, 50), V(-20, 30))),
    };
    // Partner 3's default cape hangs behind the body.
    list[kCape - 1].zByModel = {kCapeFront, kCapeFront, kCapeBehind, kCapeFront};
    // Bench positions start at 1 and the list at 0, hence the minus one. The rows must stay in the
    // order of the Bench enum, or these settings reach the wrong category.
    list[kTop - 1].xShift = 1;
    list[kGloves - 1].yShift = 2;
    return list;
}

engine::Vec2 placeOf(const data::Table& record) {
    return {record.number("x"), record.number("y")};
}

// The hair and the body before the garments, the hidden cape back piece after them.
std::vector<ModelPiece> pieces(const data::Table& child) {
    auto perPartner = [](const std::string& format) {
        std::vector<std::string> pictures;
        for (int p = 1; p <= kPartners; ++p) pictures.push_back(numberedPath(format, p));
        return pictures;
    };
    const data::Table& capeDown = child["clothes_layer"]["capedown"][1];
    std::vector<ModelPiece> list;
    list.push_back({kTagHair, 20, placeOf(child["hair"][1]),
                    perPartner(child["hair"][1].text("format")), true, false});
    // At z 10 the body covers the back piece and a cape hung behind, both at 9, and lies under the
    // hair at 20 and the remaining garments, which start at 100.
    list.push_back({kTagBody, 10, placeOf(child["model"][1]),
                    perPartner(child["model"][1].text("format")), true, false});
    // Record 1 gives the place for all six back pieces, since atTap later sets a new picture but
    // no position. Each partner gets the same picture here.
    list.push_back({kTagCapeDown, 9, placeOf(capeDown),
                    std::vector<std::string>(kPartners, capeDown.text("image")), false, true});
    return list;
}

// Takes a bench position, while showBackPiece looks its layer up by tag. Like the two helpers
// below, it does nothing when the layer is not there.
void setZ(WardrobeLayer& w, int bench, int z) {
    if (SpriteLayer* g = w.garmentAt(bench)) g->setLocalZOrder(z);
}

void show(WardrobeLayer& w, int bench, bool visible) {
    if (SpriteLayer* g = w.garmentAt(bench)) g->setVisible(visible);
}

void showBackPiece(WardrobeLayer& w, bool visible) {
    if (SpriteLayer* back = w.garment(kTagCapeDown)) back->setVisible(visible);
}

// A dress takes the top and the bottom off; a top or a bottom takes the dress off and
// puts both on (the other with the picture it had).
void wearTopOrDress(WardrobeLayer& w, int bench) {
    // Callers must pass only top, bottom or dress: any other position would count as not a dress,
    // and so take the dress off and show the pair.
    const bool dress = bench == kDress;
    show(w, kDress, dress);
    show(w, kTop, !dress);
    show(w, kBottom, !dress);
}

// At the tap a cape with a back piece hides the piece and gives it its picture; the
// landing applies the outfit rules, the z orders and shows or hides the piece.
LandingStep atTap(const std::vector<std::string>& backPieces, WardrobeLayer& w, int bench,
                  int item) {
    // Stays empty for other categories and for capes without a back piece; that emptiness becomes
    // hasBack, which decides at the landing whether the piece is shown.
    std::string back;
    if (bench == kCape) {
        const auto at = std::find(kCapesWithBack.begin(), kCapesWithBack.end(), item);
        if (at != kCapesWithBack.end()) {
            // Cape 6 is third in the list, so n is 2 and backPieces[2] is the picture of capedown
            // record 3: the vector counts from 0, the records from 1.
            const size_t n = static_cast<size_t>(at - kCapesWithBack.begin());
            if (n < backPieces.size()) back = backPieces[n];
            if (SpriteLayer* piece = w.garment(kTagCapeDown)) {
                piece->setSprite(back);
                // Hidden until the landing, so the new back piece does not appear before its cape.
                // A cape outside the list skips this block, and the piece worn before stays until
                // the landing hides it.
                piece->setVisible(false);
            }
        }
    }
    // Captures by value because the closure runs after atTap has returned and its locals are gone;
    // the wardrobe is handed in again at that moment.
    return [bench, item, hasBack = !back.empty()](WardrobeLayer& wardrobe) {
        if (bench == kTop || bench == kBottom || bench == kDress) wearTopOrDress(wardrobe, bench);
        // Top 7 is listed and goes to 104, over the bottom at 103; top 1 is not and goes to 102,
        // under it.
        if (bench == kTop) setZ(wardrobe, kTop, listed(kTopsOver, item) ? kTopOver : kTopUnder);
        if (bench == kCape) {
            setZ(wardrobe, kCape, listed(kCapesBehind, item) ? kCapeBehind : kCapeFront);
            showBackPiece(wardrobe, hasBack);
        }
    };
}

void noDress(WardrobeLayer& w, int bench) {
    // The dress row is no exception: its rule is ShowDefault, so here the dress is shown and the
    // top and bottom are hidden, just as after picking a dress.
    if (bench == kTop || bench == kBottom || bench == kDress) wearTopOrDress(w, bench);
    if (bench == kCape) showBackPiece(w, false);
    // kTopUnder suits the default tops 1, 10, 1 and 9, none of which is in kTopsOver.
    setZ(w, kTop, kTopUnder);
}

// The bedroom: the animation's first movement, behind the partner.
void buildBackground(WardrobeLayer&, Layer* background) {
    // Has to come before create, which finds the armature by name in the loaded data. The exit
    // hook removes the data again under the same json path.
    engine::ArmatureDataManager::instance().addArmatureFileInfo(kBackgroundTexture,
                                                                kBackgroundSheet, kBackgroundJson);
    engine::Armature* room = engine::Armature::create(kBackground);
    if (!room) return;
    room->setPosition(G::iOSValue2(320.0, 384.0), G::iOSValue(480.0, 568.0, 512.0));
    room->getAnimation()->playWithIndex(0);
    background->addChild(room, kBackgroundZ);
}

}  // namespace

std::shared_ptr<const WardrobeLook> makeLook() {
    using V = engine::Vec2;
    // Order matters in places below: the categories must exist before their records are read, the
    // sparkle tags before the sparkle list, and the cheers before their count.
    auto look = std::make_shared<WardrobeLook>();
    WardrobeLook& l = *look;
    l.name = kModule;
    l.dataKey = "dresschild";
    const data::Table& child = database::images[l.dataKey];
    l.models = kPartners;
    l.categories = categories();
    for (WardrobeCategory& c : l.categories) {
        // Record 1 alone serves the whole category: one place and one numbered path format for all
        // its ids.
        const data::Table& record = child["clothes_layer"][c.dataKey][1];
        c.at = placeOf(record);
        c.format = record.text("format");
    }
    // Every icon key is its picture key but the cape's.
    const char* iconKeys[] = {"top",      "bottom",   "dress",  "cape",     "tail",
                              "headwear", "necklace", "gloves", "handstuff"};
    // Pairs keys and categories by index, so iconKeys needs the order of categories() and at least
    // as many entries. The cape is read from "capeon" for its picture and "cape" for its icon.
    for (int n = 0; n < l.countCategories(); ++n)
        l.categories[n].iconFormat = child["icon"][iconKeys[n]][1].text("format");
    l.pieces = pieces(child);

    l.modelTag = l.modelZ = 10001;
    l.modelOffset = pick(V(-10, 15), V(5, 20), V(-20, -60));
    l.modelScale = G::iOSValue(1.0, 1.1, 1.0);

    const data::Table& barRecord = child["dressother"][11];
    l.bars.benchBar = "images/dresschild/dressother/downbar.png";
    l.bars.sidebarBar = "images/dresschild/dressother/sidebar.png";
    l.bars.showBenchButton = "images/dresschild/dressother/30.png";
    l.bars.benchBarAt = {barRecord.number("x"), barRecord.number("y") - 10};
    l.bars.sidebarBarAt = pick(V(533, 94), V(533, 234), V(597, 174));
    l.bars.showBenchButtonAt = pick(V(7, 137), V(7, 157), V(11, 167));
    l.blink =
        G::iOSValue2<std::string>("particles/dressblink.plist", "particles/dressblink-ipad.plist");

    l.bench = &ConfigBenchTable::createDressChildBench;
    l.benchWidthTerm = G::iOSValue(-40.0, 0.0, 0.0);
    l.benchHeight = G::iOSValue2(231.0, 263.0);
    l.benchXTerm = G::iOSValue(20.0, 0.0, 0.0);
    l.benchYTerm = G::iOSValue(-95.0, -83.0, -75.0);
    l.scanDelay = 0.5;
    l.scanSeconds = 0.5;

    l.sidebarView =
        G::iOSValue(engine::Size(141, 510), engine::Size(141, 380), engine::Size(170, 390));
    l.sidebarAt = pick(V(569.5, 366.5), V(569.5, 516.5), V(569.5, 442.5));
    l.sidebarSounds = true;  // the sidebar plays the tap sound itself
    l.pickSound.clear();
    l.sidebarSkipsWhenThere = false;

    l.sidebarBarTerm = 17;
    l.sidebarTerm = 40;
    l.benchExtraHeight = 150;
    l.benchBarTerm = G::iOSValue(-94.0, -91.0, -94.0);
    l.benchTerm = G::iOSValue(-81.0, -66.0, -47.5);

    l.music = "sfx/bgs/girlbedroom.mp3";
    l.beginSound = "sfx/man/1.mp3";
    l.touchesOffFor = 1.7;

    l.fadeOnPick = false;
    l.logCentre = false;
    l.sparkleStart = {G::canvasCenter.x, G::canvasOrigin.y + G::iOSValue(0.0, 120.0, 0.0)};
    l.itemSparkleTag = 888901;
    l.clothSparkleTag = 888911;
    l.sparkles = {{"particles/add/strangle.plist", l.itemSparkleTag, 10011},
                  {"particles/add/strangle_cloth.plist", l.clothSparkleTag, 10011}};
    for (int n : {1, 2, 3, 12, 5, 6, 7, 8, 9, 10, 11})
        l.cheers.push_back("sfx/common/" + std::to_string(n) + ".mp3");
    // Taken from the list, which has eleven entries as it skips 4, so the count follows when a
    // cheer is added or removed.
    l.cheersDrawn = static_cast<int>(l.cheers.size());

    l.mapAdKind = "FULLAD";

    // Read once here and copied into the atTap hook, which outlives this function. Each id added
    // to kCapesWithBack needs a capedown record at the matching position.
    std::vector<std::string> backPieces;
    for (size_t n = 1; n <= kCapesWithBack.size(); ++n)
        backPieces.push_back(child["clothes_layer"]["capedown"][static_cast<int>(n)].text("image"));
    l.hooks.chooseModel = [](WardrobeLayer&) { return G::partnerId; };
    l.hooks.atTap = [backPieces](WardrobeLayer& w, int bench, int item) {
        return atTap(backPieces, w, bench, item);
    };
    l.hooks.noDress = &noDress;
    l.hooks.reset = [](WardrobeLayer& w) {
        setZ(w, kTop, kTopUnder);
        showBackPiece(w, false);
    };
    l.hooks.buildBackground = &buildBackground;
    l.hooks.exit = [](WardrobeLayer&) {
        engine::ArmatureDataManager::instance().removeArmatureFileInfo(kBackgroundJson);
    };
    return look;
}

// Builds a complete look for this one table, so every call reads the image records again.
partner_wardrobe::DefaultOutfit configDefaultTable(int partnerId) {
    return partner_wardrobe::configDefaultTable(*makeLook(), partnerId);
}

void createChildLayer(SpriteLayer* layer) {
    WardrobeLayer* running = partner_wardrobe::runningWardrobe();
    // The running wardrobe may be a different one, whose look and defaults do not describe this
    // child. Only a matching name lets its tables be used; otherwise a new look is built.
    if (running && running->look().name == kModule) {
        partner_wardrobe::createModelLayer(running->look(), running->defaults(), layer);
        return;
    }
    std::shared_ptr<const WardrobeLook> look = makeLook();
    partner_wardrobe::createModelLayer(
        *look, partner_wardrobe::configDefaultTable(*look, G::partnerId), layer);
}

namespace {

// makeLook is called inside the lambda, not during static initialization, so the data module and
// the device class are not read before the module is loaded.
const bool registered = shell::registerModule(
    kModule, [] { return std::any(partner_wardrobe::wardrobeModule(makeLook())); });

}  // namespace

}  // namespace scene_dress_child
