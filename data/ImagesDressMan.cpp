// images.dressman: the male partner of both male wardrobes (the man's and the second
// man's), and G::background.dressupMan, the room behind him. Categories whose key both
// wardrobes read (top, bottom, shoes, accessory) are one list. Every point is in the partner model
// layer's own coordinates (a layer as large as the design canvas); a record's x and y are the
// bottom-left corner of the category's first picture.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

// One garment category: where its first picture lies (offsets from the body's corner)
// and its picture size.
struct Category {
    const char* key;
    double dx, dy, width, height;
};

const Category kCategories[] = {
    {"top", 40, 430, 220, 300},        {"bottom", 50, 130, 200, 330},
    {"capedown", 0, 260, 300, 540},    {"shoes", 60, 0, 180, 90},
    {"handstuff", 240, 400, 100, 150}, {"accessory", 10, 470, 280, 50},
    {"headwear", 80, 800, 140, 90},    {"necklace", 95, 640, 110, 70},
    {"hat", 70, 810, 160, 100},        {"glasses", 100, 770, 100, 40},
    {"hand", 230, 360, 110, 170},
};

void buildImagesDressMan() {
    data::Table& man = images.child("dressman");
    // The body stands in the middle of the canvas, his feet a little above its bottom.
    const double bx = G::iOSValue(170.0, 170.0, 234.0);
    const double by = G::iOSValue(30.0, 60.0, 40.0);

    data::Table& model = man.child("model");
    const std::string body = "images/dressman/model/%d.png";
    for (int m = 1; m <= 2; ++m)
        addRecord(model, m, bx, by, 300, 900, seriesPicture(body, m)).set("format", body);
    addRecord(man.child("hair"), 1, bx + 50, by + 760, 200, 150, "images/dressman/hair/1.png")
        .set("format", "images/dressman/hair/%d.png");

    data::Table& layers = man.child("clothes_layer");
    data::Table& icons = man.child("icon");
    for (const Category& c : kCategories) {
        const std::string format =
            std::string("images/dressman/clothes_layer/") + c.key + "/%d.png";
        addRecord(layers.child(c.key), 1, bx + c.dx, by + c.dy, c.width, c.height,
                  seriesPicture(format, 1))
            .set("format", format);
        const std::string icon = std::string("images/dressman/icon/") + c.key + "/%d.png";
        addRecord(icons.child(c.key), 1, 0, 0, 100, 100, seriesPicture(icon, 1))
            .set("format", icon);
    }
    // The front cape piece: its place is record 1's, its first picture record 3's.
    data::Table& capeon = layers.child("capeon");
    for (int r = 1; r <= 3; ++r)
        addRecord(capeon, r, bx + 10, by + 300, 280, 420,
                  seriesPicture("images/dressman/clothes_layer/capeon/%d.png", r));

    addRecord(G::background, "dressupMan", 0, 0, G::iOSValue(640, 640, 768),
              G::iOSValue(960, 1136, 1024),
              G::iOSValue<std::string>("images/dressman/background/dressup_iphone4.png",
                                       "images/dressman/background/dressup_iphone5.png",
                                       "images/dressman/background/dressup_ipad.png"));
}

const bool registered = addBuilder("images.dressman", 10, buildImagesDressMan);

}  // namespace

}  // namespace database
