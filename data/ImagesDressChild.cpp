// images.dresschild: the little partner of the child's wardrobe. Every point is in the
// partner model layer's own coordinates (the design canvas): the bottom-left corner of
// a category's first picture. One position serves all four children.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

// One garment category: its picture key, its icon key, where its first picture lies on
// the body (offsets from the body's corner) and its picture size.
struct Category {
    const char* key;
    const char* iconKey;
    double dx, dy, width, height;
};

const Category kCategories[] = {
    {"top", "top", 40, 270, 180, 200},
    {"bottom", "bottom", 50, 110, 160, 200},
    {"dress", "dress", 30, 120, 200, 350},
    {"capeon", "cape", 10, 230, 240, 300},
    {"tail", "tail", 180, 120, 120, 160},
    {"headwear", "headwear", 60, 560, 140, 80},
    {"necklace", "necklace", 80, 400, 100, 40},
    {"gloves", "gloves", 20, 240, 220, 60},
    {"handstuff", "handstuff", 200, 230, 90, 130},
};

constexpr const char* kFolder = "images/dresschild/";
constexpr int kCapeDownPieces = 6;

void buildImagesDressChild() {
    data::Table& child = images.child("dresschild");
    const double bx = G::iOSValue(190.0, 190.0, 254.0);
    const double by = G::iOSValue(140.0, 220.0, 160.0);

    auto series = [&](const char* key, double dx, double dy, double width, double height) {
        const std::string format = std::string(kFolder) + key + "/%d.png";
        addRecord(child.child(key), 1, bx + dx, by + dy, width, height, seriesPicture(format, 1))
            .set("format", format);
    };
    series("model", 0, 0, 260, 620);
    series("hair", 10, 470, 240, 170);

    data::Table& layers = child.child("clothes_layer");
    data::Table& icons = child.child("icon");
    for (const Category& c : kCategories) {
        const std::string format = std::string(kFolder) + "clothes_layer/" + c.key + "/%d.png";
        addRecord(layers.child(c.key), 1, bx + c.dx, by + c.dy, c.width, c.height,
                  seriesPicture(format, 1))
            .set("format", format);
        const std::string icon = std::string(kFolder) + "icon/" + c.iconKey + "/%d.png";
        addRecord(icons.child(c.iconKey), 1, 0, 0, 100, 100, seriesPicture(icon, 1))
            .set("format", icon);
    }
    // The cape's back pieces, behind the body; all stand where the first one does.
    const std::string capeDown = std::string(kFolder) + "clothes_layer/capedown/%d.png";
    for (int n = 1; n <= kCapeDownPieces; ++n)
        addRecord(layers.child("capedown"), n, bx + 10, by + 200, 240, 330,
                  seriesPicture(capeDown, n));

    // The bench's icons 1 to 9, its next button as 10 and the bench bar's place as 11.
    data::Table& other = child.child("dressother");
    for (int n = 1; n <= 9; ++n)
        addRecord(other, n, 0, 0, 150, 110,
                  seriesPicture(std::string(kFolder) + "dressother/%d.png", n));
    addRecord(other, 11, G::iOSValue(-64.0, -64.0, 0.0), 10, 768, 160,
              std::string(kFolder) + "dressother/downbar.png");
}

const bool registered = addBuilder("images.dresschild", 10, buildImagesDressChild);

}  // namespace

}  // namespace database
