#pragma once
// The data module `database`: the picture and layout tables of the game. The globals
// load it as their last step, before the preload lists and the scenes; loading it
// again rebuilds the same tables (for the device class in force).
//
// Every table is made by a builder registered from the data files. A later part of
// the game adds its own tables by registering a builder that starts its table afresh
// (`spa_bench = data::Table("spa_bench")`) and fills it.

#include <functional>
#include <string>

#include "core/DataTable.h"
#include "engine/Geometry.h"

namespace database {

// Pictures by screen: images.home, images.selection, images.map, ...
extern data::Table images;

// The bench layout tables (modules database_spa and database_makeup): the spa's and
// the makeup station's bench pictures by key ("_3_2_a": page 3, slot 2, variant a).
extern data::Table spa_bench;
extern data::Table makeup_bench;

// The form of database_makeup that builds the earlier makeup tables (G::makeup, ...,
// G::makeup_bench) and no makeup_bench: `--variant database_makeup=earlier`.
inline constexpr const char* kMakeupModule = "database_makeup";
inline constexpr const char* kEarlierMakeupVariant = "earlier";

// Builders run in order of rank, then name. A builder of a variant runs only while that
// variant of its name is selected in the module registry, and a live one ("") only
// while none is. Returns true, for a static initializer.
bool addBuilder(const std::string& name, int rank, std::function<void()> build,
                const std::string& variant = "");

// Builds every table again.
void load();

// A map record's place on the current device's map: its position on the 768x1024
// map picture (`native_x`, `native_y`) moved by where the map lies on this canvas.
engine::Vec2 coordinateInMap(const data::Table& record);

}  // namespace database

namespace G {

extern data::Table menu;        // menu.common.<button>.image
extern data::Table background;  // background picture paths by scene (other subsystems)
extern data::Table home;        // the home layout table
extern data::Table map;         // the map layout table
// Where the station overlay card chooser's cards stand: Charactor1 to Charactor4, each
// a list whose element 1 has x, y and image.
extern data::Table selection4;
extern std::string nilPic;   // a blank picture
extern std::string noDress;  // the no-dress item picture (other subsystems)
extern bool adsAlwaysExist;  // ads on every platform, not only on Android

// The earlier makeup tables (database_makeup "earlier"; empty in the live form): the
// station's pictures as image records (x, y, width, height, native_x, native_y, image,
// format, path, iconFormat) and the nine-page bench's records.
extern data::Table makeup;                 // model[1..4], sidebar.background, background[1..2]
extern data::Table makeup_clothes_layer;   // pupil, hairs, headwear, earrings
extern data::Table makeup_scribble_layer;  // eyebrow, eyelash, eyeliner, eyeshadow, ...
extern data::Table makeup_bench;           // _page_slot_variant

// The choice screens' layout table (module database_select, built with the data
// module): portraits, backgrounds, name plates, arrows and carousel pictures. The
// card and wheel choosers put a table of their own in its place when they load.
extern data::Table selection;
// The second choice layout table; empty until the registry module database_select1
// loads (the carousel chooser scene_selection1 loads it). Nothing reads it.
extern data::Table selection1;
// A male wardrobe's layout and picture tables under "images/dress_man/": empty until the
// registry module database_dress_man loads, which nothing in play does; nothing reads them.
extern data::Table dress_man;
extern data::Table dressman_clothes_layer;

}  // namespace G
