// images.dresswoman: the partner girl of the partner wardrobe, and
// G::background.dressupWoman, the room behind her. Every point of images.dresswoman is
// in the partner model layer's own coordinates (the design canvas): the bottom-left
// corner of a category's first picture. One position serves all four partners.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

// One garment category: where its first picture lies on the body (offsets from the
// body's corner) and its picture size.
struct Category {
    const char* key;
    double dx, dy, width, height;
};

const Category kCategories[] = {
    {"long_dress", 30, 50, 240, 560}, {"short_dress", 40, 260, 220, 360},
    {"cape", 10, 240, 280, 420},      {"shoes", 70, 0, 160, 90},
    {"headwear", 95, 740, 130, 70},   {"necklace", 95, 560, 110, 40},
    {"accessory", 10, 380, 280, 40},  {"handstuff", 230, 320, 100, 150},
};

constexpr const char* kFolder = "images/dresswoman/";

void buildImagesDressWoman() {
    data::Table& woman = images.child("dresswoman");
    const double bx = G::iOSValue(154.0, 170.0, 219.5);
    const double by = G::iOSValue(100.0, 170.0, 120.0);

    auto series = [&](const char* key, double dx, double dy, double width, double height) {
        const std::string format = std::string(kFolder) + key + "/%d.png";
        addRecord(woman.child(key), 1, bx + dx, by + dy, width, height, seriesPicture(format, 1))
            .set("format", format);
    };
    series("model", 0, 0, 300, 780);
    series("hair", 5, 615, 290, 165);
    series("hairdown", 20, 380, 260, 300);

    data::Table& layers = woman.child("clothes_layer");
    data::Table& icons = woman.child("icon");
    for (const Category& c : kCategories) {
        const std::string format = std::string(kFolder) + "clothes_layer/" + c.key + "/%d.png";
        addRecord(layers.child(c.key), 1, bx + c.dx, by + c.dy, c.width, c.height,
                  seriesPicture(format, 1))
            .set("format", format);
        const std::string icon = std::string(kFolder) + "icon/" + c.key + "/%d.png";
        addRecord(icons.child(c.key), 1, 0, 0, 100, 100, seriesPicture(icon, 1))
            .set("format", icon);
    }
    addRecord(layers.child("capedown"), 1, bx, by + 240, 300, 420,
              std::string(kFolder) + "clothes_layer/capedown/1.png");

    addRecord(G::background, "dressupWoman", 0, 0, G::iOSValue(640, 640, 768),
              G::iOSValue(960, 1136, 1024),
              G::iOSValue<std::string>("images/dresswoman/background/dressup_iphone4.png",
                                       "images/dresswoman/background/dressup_iphone5.png",
                                       "images/dresswoman/background/dressup_ipad.png"));
}

// After the show's builder, which starts G::background afresh.
const bool registered = addBuilder("G::background.dressupWoman", 10, buildImagesDressWoman);

}  // namespace

}  // namespace database
