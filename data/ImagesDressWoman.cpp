// images.dresswoman: the partner girl of the partner wardrobe, and
// G::background.dressupWoman, the room behind her. Every point of images.dresswoman is
// in the partner model layer's own coordinates (the design canvas): the bottom-left
// corner of a category's first picture, where core/PartnerFigures.h lays it on her
// frame, the frame the asset generator draws her pictures on. One position serves all
// four partners.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/PartnerFigures.h"

namespace database {

namespace {

namespace gf = girl_figure;
namespace pf = partner_figure;

// Her eight garment categories, in the order the layout lists them.
const char* const kCategories[] = {"long_dress", "short_dress", "cape",      "shoes",
                                   "headwear",   "necklace",    "accessory", "handstuff"};

constexpr const char* kFolder = "images/dresswoman/";

void buildImagesDressWoman() {
    data::Table& woman = images.child("dresswoman");
    const int device = G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad);

    // Record 1 of a series on her frame, with the series' pattern.
    auto series = [&](data::Table& parent, const char* key, const std::string& format) {
        const gf::Box box = *pf::placeInModel(pf::Figure::Woman, key, device);
        addRecord(parent.child(key), 1, box.x, box.y, box.width, box.height,
                  seriesPicture(format, 1))
            .set("format", format);
    };
    for (const char* key : {"model", "hair", "hairdown"})
        series(woman, key, std::string(kFolder) + key + "/%d.png");

    data::Table& layers = woman.child("clothes_layer");
    data::Table& icons = woman.child("icon");
    for (const char* key : kCategories) {
        series(layers, key, std::string(kFolder) + "clothes_layer/" + key + "/%d.png");
        const std::string icon = std::string(kFolder) + "icon/" + key + "/%d.png";
        addRecord(icons.child(key), 1, 0, 0, 100, 100, seriesPicture(icon, 1)).set("format", icon);
    }
    const gf::Box back = *pf::placeInModel(pf::Figure::Woman, "capedown", device);
    addRecord(layers.child("capedown"), 1, back.x, back.y, back.width, back.height,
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
