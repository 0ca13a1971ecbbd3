// The data module's own globals and the builder registry.

#include "core/Database.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/DevicePickers.h"
#include "core/ModuleRegistry.h"
#include "core/World.h"

namespace database {

data::Table images("images");

namespace {

struct Builder {
    std::string name;
    int rank;
    std::function<void()> build;
    std::string variant;
};

std::vector<Builder>& builders() {
    static std::vector<Builder> all;
    return all;
}

void buildOwnGlobals() {
    images = data::Table("images");
    G::nilPic = "images/common/nil.png";
    G::adsAlwaysExist = false;
}

}  // namespace

bool addBuilder(const std::string& name, int rank, std::function<void()> build,
                const std::string& variant) {
    builders().push_back({name, rank, std::move(build), variant});
    return true;
}

void load() {
    buildOwnGlobals();
    std::vector<Builder> ordered = builders();
    std::stable_sort(ordered.begin(), ordered.end(), [](const Builder& a, const Builder& b) {
        return std::tie(a.rank, a.name) < std::tie(b.rank, b.name);
    });
    const shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    for (const Builder& builder : ordered)
        if (builder.variant == modules.selected(builder.name)) builder.build();
}

engine::Vec2 coordinateInMap(const data::Table& record) {
    // The map picture is centred on the canvas: 64 points of it lie off each side on
    // the iPhone classes, and it is 64 lower (iphone4) or 112 shorter (iphone5) than
    // the canvas is high.
    const engine::Vec2 mapOrigin =
        G::iOSValue(engine::Vec2(-64, -32), engine::Vec2(-64, 56), engine::Vec2(0, 0));
    return {record.number("native_x") + mapOrigin.x, record.number("native_y") + mapOrigin.y};
}

}  // namespace database

namespace G {

data::Table menu("G::menu");
data::Table background("G::background");
data::Table home("G::home");
data::Table map("G::map");
data::Table selection("G::selection");
data::Table selection1("G::selection1");
data::Table dress_man("G::dress_man");
data::Table dressman_clothes_layer("G::dressman_clothes_layer");
std::string nilPic;
std::string noDress;
bool adsAlwaysExist = false;

}  // namespace G

namespace {

const bool reset = G::registerWorldReset(G::WorldPart::Data, [] {
    database::images = data::Table("images");
    G::menu = data::Table("G::menu");
    G::background = data::Table("G::background");
    G::home = data::Table("G::home");
    G::map = data::Table("G::map");
    G::selection = data::Table("G::selection");
    G::selection1 = data::Table("G::selection1");
    G::dress_man = data::Table("G::dress_man");
    G::dressman_clothes_layer = data::Table("G::dressman_clothes_layer");
    G::nilPic.clear();
    G::noDress.clear();
    G::adsAlwaysExist = false;
    for (data::Table* earlier :
         {&G::makeup, &G::makeup_clothes_layer, &G::makeup_scribble_layer, &G::makeup_bench})
        *earlier = data::Table(earlier->path());
});

// Both forms of database_makeup are known to the registry, so that the command line can
// select the earlier one; the data module builds their tables itself.
const bool liveForm = shell::registerModule(database::kMakeupModule, [] { return std::any(); });
const bool earlierForm = shell::registerModule(database::kMakeupModule, [] { return std::any(); },
                                               {database::kEarlierMakeupVariant, 0});

}  // namespace
