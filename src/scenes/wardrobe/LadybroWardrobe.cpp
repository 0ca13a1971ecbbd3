#include "scenes/wardrobe/LadybroWardrobe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "kit/NumberedPath.h"
#include "layers/SpriteLayer.h"
#include "scenes/figure/ManLayer.h"
#include "scenes/wardrobe/LookValues.h"

namespace scene_dress_ladybro {

using partner_wardrobe::DefaultOutfit;
using partner_wardrobe::LandingStep;
using partner_wardrobe::ModelPiece;
using partner_wardrobe::NoDressRule;
using partner_wardrobe::SparkleKind;
using partner_wardrobe::WardrobeCategory;
using partner_wardrobe::WardrobeLayer;
using partner_wardrobe::WardrobeLook;
using partner_wardrobe::WardrobeRun;

namespace {

constexpr int kModels = 2;

// Tops that lie under the bottom, and shoes that go behind it.
const std::vector<int> kTopsUnder{1, 2, 3, 7, 8, 11};
const std::vector<int> kShoesUnder{5, 6, 8, 9, 10, 12};
constexpr int kBottomOverShoes = 1;

using partner_wardrobe::listed;
using partner_wardrobe::pick;

// His eight categories in bench order, without what the data module gives.
std::vector<WardrobeCategory> categories() {
    const auto row = &partner_wardrobe::categoryRow;
    const std::vector<bool> always{true, true}, never{false, false};
    const NoDressRule hide = NoDressRule::Hide, restore = NoDressRule::ShowDefault;
    const SparkleKind cloth = SparkleKind::Cloth, item = SparkleKind::Item;
    const engine::Vec2 none;
    std::vector<WardrobeCategory> list{
        row("top", 11, 101, 12, {2, 5}, always, restore, cloth, none),
        row("bottom", 12, 100, 12, {7, 4}, always, restore, cloth, none),
        row("shoes", 13, 108, 12, {8, 1}, always, hide, cloth, none),
        row("necklace", 14, 106, 12, {12, 4}, never, hide, cloth, none),
        row("hat", 15, 103, 10, {3, 3}, always, hide, cloth, none),
        row("glasses", 16, 104, 10, {2, 2}, never, hide, item, none),
        row("hand", 17, 109, 12, {1, 9}, always, hide, item, none),
        row("accessory", 18, 106, 10, {1, 2}, always, hide, item, none),
    };
    // The no-dress item shows top 2 and bottom 4 on both models.
    list[kTop - 1].noDressId = {2, 2};
    list[kBottom - 1].noDressId = {4, 4};
    // The flag 1 shows the glasses and no hat; anything else the hat and no glasses.
    list[kHat - 1].shownWhenFlagIsOne = false;
    list[kGlasses - 1].shownWhenFlagIsOne = true;
    // The hat's sparkle sits higher and to the left: (x - h/9, y + 2h/5) from its middle.
    list[kHat - 1].sparkleHeightShare = {-1.0 / 9, 1.0 / 5};
    list[kTop - 1].xShift = 1;
    list[kAccessory - 1].yShift = 2;
    return list;
}

// The hair and the body before the garments, each model with his own pictures.
std::vector<ModelPiece> pieces(const data::Table& man) {
    auto at = [](const data::Table& record) {
        return engine::Vec2(record.number("x"), record.number("y"));
    };
    auto perModel = [](const std::string& format) {
        std::vector<std::string> pictures;
        for (int m = 1; m <= kModels; ++m) pictures.push_back(numberedPath(format, m));
        return pictures;
    };
    const data::Table& hair = man["hair"][1];
    const data::Table& body = man["model"][1];
    return {{kTagHair, 33, at(hair), perModel(hair.text("format")), true, false},
            {kTagBody, 10, at(body), perModel(body.text("format")), true, false}};
}

void setZ(WardrobeLayer& w, int bench, int z) {
    if (SpriteLayer* g = w.garmentAt(bench)) g->setLocalZOrder(z);
}

// The landing's z orders: bottom 1 puts the shoes behind it and any other brings them
// before it; some tops go under the bottom; some shoes go behind it.
LandingStep atTap(WardrobeLayer&, int bench, int item) {
    if (bench == kBottom)
        return [item](WardrobeLayer& w) {
            setZ(w, kShoes, item == kBottomOverShoes ? kShoesBehind : kShoesFront);
        };
    if (bench == kTop)
        return [item](WardrobeLayer& w) {
            setZ(w, kTop, listed(kTopsUnder, item) ? kTopUnder : kTopOver);
        };
    if (bench == kShoes)
        return [item](WardrobeLayer& w) {
            setZ(w, kShoes, listed(kShoesUnder, item) ? kShoesBehind : kShoesFront);
        };
    return {};
}

int chooseModel(WardrobeLayer& w) {
    WardrobeRun& run = w.run();
    run.model = modelIDChange(G::partnerId, run.model);
    return run.model;
}

// The man as the module's current model in the default outfit computed last; before any
// visit, one computed with no visibility flag (hat shown, glasses hidden).
void buildMan(const WardrobeLook& look, WardrobeRun& run, SpriteLayer* layer) {
    if (!run.defaults)
        run.defaults = partner_wardrobe::configDefaultTable(look, run.model, std::nullopt);
    DefaultOutfit outfit = *run.defaults;
    outfit.model = run.model;
    partner_wardrobe::createModelLayer(look, outfit, layer);
}

}  // namespace

int modelIDChange(int partnerId, int previous) {
    if (partnerId == 3) return 1;
    if (partnerId == 4) return 2;
    return previous;
}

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
    partner_wardrobe::readCategoryData(l);
    l.pieces = pieces(man);

    l.modelTag = l.modelZ = 1000;
    l.modelOffset = pick(V(-30, 0), V(-20, 0), V(0, 15));
    l.modelScale = G::iOSValue(0.86, 0.86, 0.85);

    l.bars.benchBar = "images/dressman/dressother/downbar.png";
    l.bars.sidebarBar = "images/dressman/dressother/sidebg.png";
    l.bars.showBenchButton = "images/dressman/dressother/30.png";
    l.bars.benchBarAt = pick(V(-64, 0), V(-64, 0), V(0, 0));
    l.bars.sidebarBarAt = pick(V(533, 94), V(533, 194), V(597, 134));
    l.bars.showBenchButtonAt = pick(V(7, 137), V(7, 187), V(11, 137));
    l.blink =
        G::iOSValue2<std::string>("particles/dressblink.plist", "particles/dressblink-ipad.plist");

    l.bench = &ConfigBenchTable::createDressManBench;
    l.benchWidthTerm = -40;
    l.benchHeight = G::iOSValue2(231.0, 263.0);
    l.benchXTerm = 20;
    l.benchYTerm = G::iOSValue(-112.0, -112.0, -102.0);
    l.scanDelay = 0.5;
    l.scanSeconds = 0.5;

    l.sidebarView =
        G::iOSValue(engine::Size(141, 510), engine::Size(141, 500), engine::Size(170, 500));
    l.sidebarAt = pick(V(569.5, 381.5), V(569.5, 491.5), V(569.5, 432.5));
    // Picks are silent: the sidebar plays no tap sound and the frame none of its own.
    l.sidebarSounds = false;
    l.pickSound.clear();
    l.sidebarSkipsWhenThere = false;

    l.sidebarBarTerm = 17;
    l.sidebarTerm = 30;
    l.benchExtraHeight = 40;
    l.benchBarTerm = -20;
    l.benchTerm = G::iOSValue(-91.0, -91.5, -65.0);

    l.music = "sfx/bgs/girlbedroom.mp3";
    l.beginSound = "sfx/man/1.mp3";
    l.touchesOffFor = 1.7;

    l.fadeOnPick = true;
    l.fadeSeconds = 1;
    l.logCentre = false;
    l.sparkleStart = {G::canvasCenter.x, G::canvasOrigin.y + G::iOSValue(0.0, 120.0, 0.0)};
    l.itemSparkleTag = 88890;
    l.clothSparkleTag = 88891;
    l.sparkles = {{"particles/add/strangle.plist", l.itemSparkleTag, 1001},
                  {"particles/add/strangle_cloth.plist", l.clothSparkleTag, 1001}};
    for (int n = 3; n <= 13; ++n) l.cheers.push_back("sfx/man/" + std::to_string(n) + ".mp3");
    l.cheersDrawn = static_cast<int>(l.cheers.size());

    l.mapAdKind.clear();

    partner_wardrobe::IdleHint hint;
    hint.bench = {l.bars.benchBarTag, l.bars.benchBar, 1};
    hint.sidebar = {l.bars.sidebarBarTag, l.bars.sidebarBar, 0.25};
    hint.showBench = {l.bars.showBenchButtonTag, l.bars.showBenchButton, 1.5};
    l.hint = hint;

    l.hooks.chooseModel = &chooseModel;
    l.hooks.atTap = &atTap;
    // Every entry reads the partner number again.
    l.hooks.enter = [](WardrobeLayer& w) { w.setModelId(chooseModel(w)); };
    return look;
}

DefaultOutfit configDefaultTable(int model, std::optional<int> flag) {
    return partner_wardrobe::configDefaultTable(*makeLook(), model, flag);
}

namespace {

const bool registered = shell::registerModule(kModule, [] {
    std::shared_ptr<const WardrobeLook> look = makeLook();
    auto run = std::make_shared<WardrobeRun>();
    man_layer::putInForce([look, run](SpriteLayer* layer) { buildMan(*look, *run, layer); });
    return std::any(partner_wardrobe::wardrobeModule(look, run));
});

}  // namespace

}  // namespace scene_dress_ladybro
