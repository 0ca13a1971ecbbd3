// G::dress_man and G::dressman_clothes_layer (module database_dress_man): a male
// wardrobe's layout and pictures under "images/dress_man/", laid out on the iPad canvas
// like G::selection. No module of the game loads it and nothing reads it; the male
// wardrobes read images.dressman.

#include <any>
#include <string>

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"

namespace database {

namespace {

const char* const kWritten = "__G__dress_man";
const std::string kFolder = "images/dress_man/";

// One picture list of the table: every member at one place, the pattern's picture.
struct ListRow {
    const char* key;  // under CL, or at the top when top is set
    int members;
    IpadPlace place;
    bool top = false;
};

const ListRow kLists[] = {
    {"hat", 12, {309, 850, 166, 95}},         {"sunglasses", 12, {344, 832, 93, 92}},
    {"man_handstuff", 10, {0, 30, 403, 476}}, {"suit_jacket", 9, {216, 440, 324, 379}},
    {"Shirts", 8, {226, 471, 316, 345}},      {"T_shirts", 12, {253, 444, 282, 353}},
    {"shorts", 12, {282, 303, 213, 284}},     {"Trousers", 11, {277, 105, 230, 480}},
    {"Shoes", 22, {241, 52, 301, 105}},       {"man", 4, {222, 55, 314, 894}},
    {"monk", 4, {222, 63, 306, 886}, true},   {"model", 4, {222, 63, 306, 886}, true},
};

// The layer records: which CL list each repeats, and its bench-icon folder (two of them
// lower case where the garment folder is not).
struct LayerRow {
    const char* list;
    const char* iconFolder;
};
const LayerRow kLayers[] = {
    {"man", "man"},           {"Shirts", "Shirts"},
    {"T_shirts", "T_shirts"}, {"suit_jacket", "suit_jacket"},
    {"shorts", "shorts"},     {"Trousers", "trousers"},
    {"Shoes", "shoes"},       {"man_handstuff", "man_handstuff"},
    {"hat", "hat"},           {"sunglasses", "sunglasses"},
};

void buildDressMan() {
    G::dress_man = data::Table("G::dress_man");
    G::dressman_clothes_layer = data::Table("G::dressman_clothes_layer");
    data::Table& man = G::dress_man;
    const std::string written = kWritten;

    addIpadRecord(man, "clothes_button", {10, 143, 106, 102}, kFolder + "clothes_button/1.png",
                  written + ".clothes_button");
    addIpadRecord(man.child("background"), "ipad", {0, -1, 768, 131},
                  kFolder + "background/ipad/1_ipad.png", written + ".background.ipad");
    addIpadRecord(man.child("sidebar"), "background", {654, 173, 115, 668},
                  kFolder + "sidebar/background/1.png", written + ".sidebar.background");

    data::Table& cl = man.child("CL");
    for (const ListRow& row : kLists) {
        data::Table& parent = row.top ? man : cl;
        const std::string group = row.top ? std::string(row.key) : std::string("CL.") + row.key;
        const std::string folder = row.top ? kFolder + row.key : kFolder + "CL/" + row.key;
        const std::string format = folder + "/%d.png";
        data::Table& list = parent.child(row.key);
        for (int n = 1; n <= row.members; ++n)
            addIpadRecord(list, n, row.place, seriesPicture(format, n),
                          listPathText(written, group, n))
                .set("format", format);
    }

    for (int n = 1; n <= static_cast<int>(std::size(kLayers)); ++n) {
        const LayerRow& layer = kLayers[n - 1];
        const data::Table& first = cl[layer.list][1];
        data::Table& record = G::dressman_clothes_layer.child("cloth" + std::to_string(n)).child(1);
        for (const char* field : {"x", "y", "width", "height", "native_x", "native_y"})
            record.set(field, first.number(field));
        record.set("image", first.text("image")).set("format", first.text("format"));
        record.set("path", std::string("images.dress_man.CL.") + layer.list + "[1]");
        record.set("iconFormat", kFolder + "bench/" + layer.iconFolder + "/icon/%d.png");
    }
}

const bool registered = shell::registerModule(module_names::kDatabaseDressMan, [] {
    buildDressMan();
    return std::any(true);
});

}  // namespace

}  // namespace database
