/*
 * Describes one partner wardrobe as data plus a few hooks, which the shared partner_wardrobe code
 * runs. makeLook gathers the categories, model pieces, bars, animation, particles and sounds into
 * a single look, reading the database, the device pickers and the canvas as it goes, so those must
 * be loaded first. Each tap goes through atTap, which settles the layering at once and returns a
 * step to be run at the landing. The hooks share the last accessory, kept in the wardrobe's run
 * state, and the cape's under-piece, found by its tag.
 */
#include "scenes/wardrobe/WomanWardrobe.h"

#include <algorithm>
#include <vector>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "kit/NumberedPath.h"
#include "layers/SpriteLayer.h"
#include "scenes/wardrobe/LookValues.h"

namespace scene_dress_woman {

using partner_wardrobe::LandingStep;
using partner_wardrobe::ModelPiece;
using partner_wardrobe::NoDressRule;
using partner_wardrobe::SparkleKind;
using partner_wardrobe::WardrobeCategory;
using partner_wardrobe::WardrobeLayer;
using partner_wardrobe::WardrobeLook;

namespace {

// Sizes the model count and the picture lists in pieces(). The four-element lists in categories()
// are written out by hand and have to be extended along with it.
constexpr int kPartners = 4;

// Accessories drawn over the dresses, and capes that bring an under-piece.
const std::vector<int> kHandLowToTop{2, 3, 4, 5, 7, 8, 9, 11, 12, 15};
// Item numbers of the cape category. Each one listed needs a picture of the same number under
// capedown, because atTap builds the path from it.
const std::vector<int> kCapeDown{2, 5, 8, 9, 11, 12, 13, 14};
constexpr const char* kCapeDownFormat = "images/dresswoman/clothes_layer/capedown/%d.png";

// An absent value counts as not listed, so a dress tapped before any accessory was picked leaves
// the accessory at its under z.
bool listed(const std::vector<int>& list, std::optional<int> value) {
    return value && std::find(list.begin(), list.end(), *value) != list.end();
}

using partner_wardrobe::pick;

// Her eight categories in bench order, without what the data module gives.
std::vector<WardrobeCategory> categories() {
    using V = engine::Vec2;
    const auto row = &partner_wardrobe::categoryRow;
    // One flag for each partner. The flags of the two dresses are opposites in every position, in
    // keeping with their being exclusive: the long dress has true for partners 1 and 4, the short
    // dress for 2 and 3.
    const std::vector<bool> always{true, true, true, true}, never{false, false, false, false};
    const NoDressRule hide = NoDressRule::Hide, restore = NoDressRule::ShowDefault;
    const SparkleKind cloth = SparkleKind::Cloth, item = SparkleKind::Item;
    // The order must follow the Bench enum, since the hooks compare bench numbers and the shift
    // below indexes by kLongDress - 1. The tags follow it too: 10 plus the bench position, so the
    // cape at position 3 has tag 13.
    std::vector<WardrobeCategory> list{
        row("long_dress", 11, 108, 15, {12, 1, 5, 15}, {true, false, false, true}, restore, cloth,
            pick(V(0, 0), V(-50, 0), V(-20, -40))),
        row("short_dress", 12, 108, 15, {1, 12, 4, 5}, {false, true, true, false}, restore, cloth,
            pick(V(0, 0), V(-50, 0), V(-30, -40))),
        row("cape", 13, 121, 15, {4, 5, 6, 6}, never, hide, cloth,
            pick(V(0, 0), V(-50, 0), V(-40, -40))),
        row("shoes", 14, 105, 16, {1, 5, 2, 12}, always, hide, item,
            pick(V(0, 0), V(-60, -50), V(-40, -60))),
        row("headwear", 15, 109, 16, {10, 14, 12, 3}, always, hide, item,
            pick(V(0, 0), V(-60, 40), V(-50, -40))),
        row("necklace", 16, 120, 16, {11, 1, 13, 4}, always, hide, item,
            pick(V(0, 0), V(-40, 40), V(-40, -60))),
        row("accessory", 17, 106, 16, {10, 5, 1, 6}, always, hide, item,
            pick(V(0, 0), V(-60, 40), V(-40, 0))),
        row("handstuff", 18, 127, 16, {4, 12, 9, 2}, always, hide, item,
            pick(V(0, 0), V(-60, 20), V(-40, -40))),
    };
    // The long dress stands one point right of its record.
    list[kLongDress - 1].xShift = 1;
    return list;
}

// The body, the hair and the two pieces under the garments.
std::vector<ModelPiece> pieces(const data::Table& woman) {
    // Gives a list with one entry per partner whatever the count, so partner p is at index p - 1.
    // With a count of 3 the entries are pictures 1, 2 and 3, then an empty string.
    auto perPartner = [](const std::string& format, int count) {
        std::vector<std::string> pictures;
        for (int p = 1; p <= kPartners; ++p)
            pictures.push_back(p <= count ? numberedPath(format, p) : std::string());
        return pictures;
    };
    auto at = [](const data::Table& record) {
        return engine::Vec2(record.number("x"), record.number("y"));
    };
    const data::Table& capeDown = woman["clothes_layer"]["capedown"][1];
    std::vector<ModelPiece> list;
    list.push_back({kTagHair, 105, at(woman["hair"][1]),
                    perPartner(woman["hair"][1].text("format"), kPartners), true, false});
    list.push_back({kTagBody, 10, at(woman["model"][1]),
                    perPartner(woman["model"][1].text("format"), kPartners), true, false});
    // The under-piece depends on the cape and not on the partner, so all four entries hold the
    // same starting picture; atTap replaces it when a listed cape lands.
    const std::string capeDownPicture = capeDown.text("image");
    list.push_back({kTagCapeDown, 100, at(capeDown),
                    std::vector<std::string>(kPartners, capeDownPicture), false, true});
    // Partner 4 wears her hair up: her lower hair piece is an empty layer.
    list.push_back({kTagHairDown, 99, at(woman["hairdown"][1]),
                    perPartner(woman["hairdown"][1].text("format"), 3), true, true});
    return list;
}

// Does nothing when the bench has no garment layer.
void setZ(WardrobeLayer& w, int bench, int z) {
    if (SpriteLayer* g = w.garmentAt(bench)) g->setLocalZOrder(z);
}

// At the tap: the last accessory is remembered and the accessory's z decided; the
// landing applies it and the cape's under-piece.
LandingStep atTap(WardrobeLayer& w, int bench, int item) {
    // Must come before the z is worked out, so that a tapped accessory is judged by its own number
    // and not by the previous one.
    if (bench == kAccessory) w.run().lastAccessory = item;
    const bool movesAccessory = bench == kAccessory || bench == kLongDress || bench == kShortDress;
    // The dresses lie at z 108, between the two values. Accessory 7 is listed and goes to 110,
    // over the dress; accessory 6 is not and goes to 106, under it. A dress tap repeats the choice
    // from the remembered accessory.
    const int accessoryZ =
        listed(kHandLowToTop, w.run().lastAccessory) ? kAccessoryOver : kAccessoryUnder;
    // Everything is captured by value, so a later tap cannot change what this landing applies. The
    // wardrobe is handed in again at the landing instead of being captured by reference.
    return [bench, item, movesAccessory, accessoryZ](WardrobeLayer& wardrobe) {
        if (movesAccessory) setZ(wardrobe, kAccessory, accessoryZ);
        if (bench != kCape) return;
        if (SpriteLayer* under = wardrobe.garment(kTagCapeDown)) {
            // Cape 5 is listed and shows capedown/5.png. Cape 4 is not, so the piece left by an
            // earlier cape has to be hidden.
            if (listed(kCapeDown, item)) {
                under->setSprite(numberedPath(kCapeDownFormat, item));
                under->setVisible(true);
            } else {
                under->setVisible(false);
            }
        }
    };
}

// Serves both as the reset hook and for taking the cape off. The under-piece is a separate layer,
// so hiding the cape alone would leave it showing.
void hideCapeDown(WardrobeLayer& w) {
    if (SpriteLayer* under = w.garment(kTagCapeDown)) under->setVisible(false);
}

}  // namespace

std::shared_ptr<const WardrobeLook> makeLook() {
    using V = engine::Vec2;
    // A fresh look is made on each call. Device picks and canvas positions are fixed at this
    // moment, so a look built earlier does not follow a later change of either.
    auto look = std::make_shared<WardrobeLook>();
    WardrobeLook& l = *look;
    l.name = kModule;
    l.dataKey = "dresswoman";
    const data::Table& woman = database::images[l.dataKey];
    l.background = data::recordOf(G::background["dressupWoman"]).image;
    l.models = kPartners;
    l.categories = categories();
    // Runs after dataKey and categories are set, because it works on the look itself and completes
    // the rows that categories() left without their data.
    partner_wardrobe::readCategoryData(l);
    l.pieces = pieces(woman);
    l.exclusive = {kLongDress, kShortDress};

    l.modelTag = l.modelZ = 10001;
    l.modelOffset = pick(V(-10, 15), V(-40, 20), V(-40, -35));
    l.modelScale = G::iOSValue(0.86, 1.05, 0.95);

    l.bars.benchBar = "images/dresswoman/dressother/downbar.png";
    l.bars.sidebarBar = "images/dresswoman/dressother/sidebg.png";
    l.bars.showBenchButton = "images/dresswoman/dressother/30.png";
    l.bars.benchBarAt = pick(V(-64, 0), V(-64, 0), V(0, 0));
    l.bars.sidebarBarAt = pick(V(533, 94), V(533, 284), V(597, 224));
    l.bars.showBenchButtonAt = pick(V(7, 147), V(-18, 147), V(-15, 147));
    l.blink =
        G::iOSValue2<std::string>("particles/dressblink.plist", "particles/dressblink-ipad.plist");

    l.bench = &ConfigBenchTable::createDressWomanBench;
    l.benchHeight = G::iOSValue2(260.0, 263.0);
    l.benchYTerm = G::iOSValue(-95.0, -87.0, -75.0);
    l.scanDelay = 0.5;
    l.scanSeconds = 3;
    partner_wardrobe::WheelStrip wheels;
    wheels.bench = &ConfigBenchTable::createDressWomanBenchWheel;
    wheels.log = "********************function rotateWheel()*****************";
    l.wheels = wheels;
    partner_wardrobe::BenchAnimation horse;
    horse.file = "images/animation/horse/house.ExportJson";
    horse.texture = "images/animation/horse/house0.png";
    horse.sheet = "images/animation/horse/house0.plist";
    horse.name = "house";
    horse.tag = 11122;
    horse.z = 1004;
    horse.at = pick(V(-50, 480), V(-50, 145), V(-50, 145));
    horse.scale = 1.5;
    l.horse = horse;
    l.carriageSound = "sfx/dress/carriage.mp3";

    l.sidebarView =
        G::iOSValue(engine::Size(141, 510), engine::Size(141, 470), engine::Size(170, 450));
    l.sidebarAt = pick(V(569.5, 381.5), V(569.5, 551.5), V(569.5, 497.5));
    l.itemBacking = "images/dresswoman/bg/%d.png";

    l.benchTerm = G::iOSValue(-44.5, -56.5, -43.5);
    l.touchesOffFor = 1.5;

    // Centred across the canvas and measured up from its origin, not from its centre; the middle
    // device value puts it 120 higher than the other two.
    l.sparkleStart = {G::canvasCenter.x, G::canvasOrigin.y + G::iOSValue(0.0, 120.0, 0.0)};
    l.itemSparkleTag = 888901;
    l.clothSparkleTag = 888911;
    l.leftWristTag = 121213;
    l.rightWristTag = 121314;
    // The tags are copied into the list, so they have to be assigned above it.
    l.sparkles = {{"particles/strangle.plist", l.itemSparkleTag, 10011},
                  {"particles/dressParticle.plist", l.clothSparkleTag, 10011},
                  {"particles/strangle.plist", l.leftWristTag, 100001},
                  {"particles/strangle.plist", l.rightWristTag, 100001}};
    // None of these four accessories is in kHandLowToTop, so their wrist sparkles go with
    // accessories that lie under the dresses.
    partner_wardrobe::WristPair wrists;
    wrists.bench = kAccessory;
    wrists.items = {6, 10, 14, 16};
    wrists.leftDx = 100;
    wrists.rightDx = -120;
    wrists.leftDown = G::iOSValue(120.0, 20.0, 0.0);
    wrists.rightUp = G::iOSValue(130.0, 0.0, 0.0);
    l.wristPairs = {wrists};
    for (int n = 1; n <= 10; ++n) l.cheers.push_back("sfx/common/" + std::to_string(n) + ".mp3");
    l.cheersDrawn = 10;

    // Read when the hook is called, not when the look is built, so a partner chosen in between is
    // the one used.
    l.hooks.chooseModel = [](WardrobeLayer&) { return G::partnerId; };
    l.hooks.atTap = &atTap;
    l.hooks.noDress = [](WardrobeLayer& w, int bench) {
        if (bench == kCape) hideCapeDown(w);
    };
    l.hooks.reset = &hideCapeDown;
    return look;
}

// The temporary look lasts until the call has returned its table.
partner_wardrobe::DefaultOutfit configDefaultTable(int partnerId) {
    return partner_wardrobe::configDefaultTable(*makeLook(), partnerId);
}

// Hands over the builder, not a finished look, which leaves it to the callee whether one has to be
// built.
void createWomanLayer(SpriteLayer* layer) {
    partner_wardrobe::createPartnerLayer(kModule, &makeLook, G::partnerId, layer);
}

namespace {

// Registration happens during static initialisation, before the database and device values are
// loaded. The lambda puts makeLook off until the module is loaded.
const bool registered = shell::registerModule(
    kModule, [] { return std::any(partner_wardrobe::wardrobeModule(makeLook())); });

}  // namespace

}  // namespace scene_dress_woman
