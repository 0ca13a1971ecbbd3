// images.dress: the dressed girl of the dressing station and the show. Every point is
// in the model layer's own coordinates (the design canvas). The body, the brows, the
// hair and every garment lie where core/GirlFigure.h puts them, the frame the asset
// generator draws them on, so that each lines up with the face the model builder puts
// on her (the makeup layer at the makeup point, shrunk to the makeup scale). iPhone 4
// shrinks the face more and so has pictures of its own for what the head carries.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GirlFigure.h"

namespace database {

namespace {

namespace gf = girl_figure;

// The folder of a picture series: the head's pictures have their iPhone 4 copies.
std::string folder(const char* key, int device) {
    const bool head =
        std::string(key) == "model" || std::string(key) == "eyebrow" || gf::isHeadSlot(key);
    return std::string(device == gf::kIphone4 && head ? "images/dress/iphone4/" : "images/dress/") +
           key + "/%d.png";
}

// The wardrobe's nine categories, in the order the layout lists them.
const char* const kCategories[] = {"shortdress", "longdress", "capeon",   "shoes",    "headwear",
                                   "earring",    "necklace",  "bracelet", "handstuff"};

// Record 1 of a series that lies on a slot of the figure, with the series' pattern.
void addSlotRecord(data::Table& parent, const char* key, const std::string& format, int device) {
    const gf::Box box = gf::slotInModel(*gf::findSlot(key), device);
    addRecord(parent, 1, box.x, box.y, box.width, box.height, seriesPicture(format, 1))
        .set("format", format);
}

void buildImagesDress() {
    data::Table& dress = images.child("dress");
    const int device = G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad);
    const gf::Point body = gf::bodyCorner(device);
    const gf::Box brows = gf::browsPicture(device);

    data::Table& model = dress.child("model");
    data::Table& eyebrow = dress.child("eyebrow");
    // The brows' corner places the closed eyes too; the builder reads record 1 only.
    for (int c = 1; c <= 4; ++c) {
        addRecord(model, c, body.x, body.y, gf::kBodyWidth, gf::kBodyHeight,
                  seriesPicture(folder("model", device), c));
        addRecord(eyebrow, c, brows.x, brows.y, brows.width, brows.height,
                  seriesPicture(folder("eyebrow", device), c));
    }
    addSlotRecord(dress.child("hair"), "hair", folder("hair", device), device);

    data::Table& layers = dress.child("clothes_layer");
    data::Table& icons = dress.child("icon");
    for (const char* key : kCategories) {
        addSlotRecord(layers.child(key), key, folder(key, device), device);
        const std::string icon = std::string("images/dress/icon/") + key + "/%d.png";
        addRecord(icons.child(key), 1, 0, 0, 100, 100, seriesPicture(icon, 1)).set("format", icon);
    }
    // Three dresses side by side, which the test scene shows one above the other.
    const std::string dressFormat = "images/dress/clothes_layer/dress/%d.png";
    for (int k = 1; k <= 3; ++k)
        addRecord(layers.child("dress"), k, 300, 400, 200, 300, seriesPicture(dressFormat, k))
            .set("format", dressFormat);
    const gf::Box back = gf::slotInModel(*gf::findSlot("capedown"), device);
    addRecord(layers.child("capedown"), 1, back.x, back.y, back.width, back.height,
              "images/dress/capedown/1.png");
}

const bool registered = addBuilder("images.dress", 10, buildImagesDress);

}  // namespace

}  // namespace database
