// images.dressman: the male partner of both male wardrobes (the man's and the second
// man's), and G::background.dressupMan, the room behind him. Categories whose key both
// wardrobes read (top, bottom, shoes, accessory) are one list. Every point is in the
// partner model layer's own coordinates (a layer as large as the design canvas); a
// record's x and y are the bottom-left corner of the category's first picture, where
// core/PartnerFigures.h lays it on his frame.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/PartnerFigures.h"

namespace database {

namespace {

namespace gf = girl_figure;
namespace pf = partner_figure;

// Every garment category of both wardrobes.
const char* const kCategories[] = {"top",       "bottom",    "capedown", "shoes",
                                   "handstuff", "accessory", "headwear", "necklace",
                                   "hat",       "glasses",   "hand"};

void buildImagesDressMan() {
    data::Table& man = images.child("dressman");
    const int device = G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad);
    auto place = [device](const char* key) {
        return *pf::placeInModel(pf::Figure::Man, key, device);
    };

    data::Table& model = man.child("model");
    const std::string body = "images/dressman/model/%d.png";
    const gf::Box at = place("model");
    for (int m = 1; m <= 2; ++m)
        addRecord(model, m, at.x, at.y, at.width, at.height, seriesPicture(body, m))
            .set("format", body);
    const gf::Box hair = place("hair");
    addRecord(man.child("hair"), 1, hair.x, hair.y, hair.width, hair.height,
              "images/dressman/hair/1.png")
        .set("format", "images/dressman/hair/%d.png");

    data::Table& layers = man.child("clothes_layer");
    data::Table& icons = man.child("icon");
    for (const char* key : kCategories) {
        const gf::Box box = place(key);
        const std::string format = std::string("images/dressman/clothes_layer/") + key + "/%d.png";
        addRecord(layers.child(key), 1, box.x, box.y, box.width, box.height,
                  seriesPicture(format, 1))
            .set("format", format);
        const std::string icon = std::string("images/dressman/icon/") + key + "/%d.png";
        addRecord(icons.child(key), 1, 0, 0, 100, 100, seriesPicture(icon, 1)).set("format", icon);
    }
    // The front cape piece: its place is record 1's, its first picture record 3's.
    data::Table& capeon = layers.child("capeon");
    const gf::Box front = place("capeon");
    for (int r = 1; r <= 3; ++r)
        addRecord(capeon, r, front.x, front.y, front.width, front.height,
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
