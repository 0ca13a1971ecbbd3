// The wheel chooser's G::selection, laid out on the iPad canvas: for each girl the wheel
// stand or the wheel (`model`), her picture (`brand`) and her name plate (`name`), with
// a voice each; then the forward arrow and the background. The scene reads only the
// stand and the wheel.

#include "RecordMaker.h"
#include "core/ChooserSelectionTables.h"

namespace database {

namespace {

struct Entry {
    const char* key;
    IpadPlace place;
    const char* format;  // the picture is the pattern filled with `picture`
    int picture;
    const char* path;
};

const char* const kWheel = "images/selection/ferries_wheel/%d.png";
const char* const kCharacters = "images/selection/characters/%d.png";

const Entry kGirls[4][3] = {
    {{"model", {159, 63, 440, 601}, kWheel, 1, "images.selection.ferries_wheel[1]"},
     {"brand", {284, 791, 201, 200}, kCharacters, 1, "images.selection.characters[1]"},
     {"name", {55, 755, 172, 65}, "images/selection/1/%d.png", 1, "__G__selection._1[1]"}},
    {{"model", {18, 228, 727, 725}, kWheel, 2, "images.selection.ferries_wheel[2]"},
     {"brand", {568, 484, 201, 200}, kCharacters, 2, "images.selection.characters[2]"},
     {"name", {55, 517, 172, 66}, "images/selection/2/%d.png", 1, "__G__selection._2[1]"}},
    {{"model", {303, 161, 367, 758}, kCharacters, 3, "images.selection.characters[3]"},
     {"brand", {284, 206, 201, 200}, kCharacters, 3, "images.selection.characters[3]"},
     {"name", {55, 278, 172, 66}, "images/selection/3/%d.png", 1, "__G__selection._3[1]"}},
    {{"model", {303, 169, 383, 765}, kCharacters, 4, "images.selection.characters[4]"},
     {"brand", {-3, 477, 201, 200}, kCharacters, 4, "images.selection.characters[4]"},
     {"name", {55, 44, 172, 66}, "images/selection/4/%d.png", 1, "__G__selection._4[1]"}},
};

}  // namespace

data::Table wheelSelectionTable() {
    data::Table table("G::selection");
    for (int girl = 1; girl <= 4; ++girl) {
        data::Table& group = table.child("_" + std::to_string(girl));
        for (const Entry& e : kGirls[girl - 1])
            addIpadRecord(group, e.key, e.place, seriesPicture(e.format, e.picture), e.path)
                .set("format", e.format);
        group.set("sound", "sfx/partner/" + std::to_string(girl) + ".mp3");
    }
    addIpadRecord(table, "forward", {650, 933, 90, 79}, "images/selection/forward/1.png",
                  "images.selection.forward");
    addIpadRecord(table, "background", {0, 0, 768, 1024}, "images/selection/background/1_ipad.png",
                  "images.selection.background");
    return table;
}

}  // namespace database
