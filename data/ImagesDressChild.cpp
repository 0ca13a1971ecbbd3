// images.dresschild: the little partner of the child's wardrobe. Every point is in the
// partner model layer's own coordinates (the design canvas): the bottom-left corner of
// a category's first picture, where core/PartnerFigures.h lays it on the child's frame.
// One position serves all four children.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/PartnerFigures.h"

namespace database {

namespace {

namespace gf = girl_figure;
namespace pf = partner_figure;

// One garment category: its picture key and its icon key.
struct Category {
    const char* key;
    const char* iconKey;
};

const Category kCategories[] = {
    {"top", "top"},           {"bottom", "bottom"}, {"dress", "dress"},
    {"capeon", "cape"},       {"tail", "tail"},     {"headwear", "headwear"},
    {"necklace", "necklace"}, {"gloves", "gloves"}, {"handstuff", "handstuff"},
};

constexpr const char* kFolder = "images/dresschild/";
constexpr int kCapeDownPieces = 6;

void buildImagesDressChild() {
    data::Table& child = images.child("dresschild");
    const int device = G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad);
    auto place = [device](const char* key) {
        return *pf::placeInModel(pf::Figure::Child, key, device);
    };
    auto addPlaced = [&](data::Table& parent, const char* key, int n,
                         const std::string& format) -> data::Table& {
        const gf::Box box = place(key);
        return addRecord(parent, n, box.x, box.y, box.width, box.height, seriesPicture(format, n));
    };
    for (const char* key : {"model", "hair"}) {
        const std::string format = std::string(kFolder) + key + "/%d.png";
        addPlaced(child.child(key), key, 1, format).set("format", format);
    }

    data::Table& layers = child.child("clothes_layer");
    data::Table& icons = child.child("icon");
    for (const Category& c : kCategories) {
        const std::string format = std::string(kFolder) + "clothes_layer/" + c.key + "/%d.png";
        addPlaced(layers.child(c.key), c.key, 1, format).set("format", format);
        const std::string icon = std::string(kFolder) + "icon/" + c.iconKey + "/%d.png";
        addRecord(icons.child(c.iconKey), 1, 0, 0, 100, 100, seriesPicture(icon, 1))
            .set("format", icon);
    }
    // The cape's back pieces, behind the body; all stand where the first one does.
    const std::string capeDown = std::string(kFolder) + "clothes_layer/capedown/%d.png";
    for (int n = 1; n <= kCapeDownPieces; ++n)
        addPlaced(layers.child("capedown"), "capedown", n, capeDown);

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
