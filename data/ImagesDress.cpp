// images.dress: the dressed girl of the dressing station and the show. Every point is
// in the model layer's own coordinates (the design canvas). The body is placed so that
// the eyes drawn on it lie under the made-up face's pupils once the model builder puts
// the makeup layer on her (at the makeup point, shrunk to the makeup scale).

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
    {"shortdress", 40, 330, 220, 380}, {"longdress", 30, 90, 240, 620},
    {"capeon", 10, 300, 280, 420},     {"shoes", 70, 0, 160, 90},
    {"headwear", 95, 990, 130, 70},    {"earring", 92, 765, 136, 20},
    {"necklace", 95, 700, 110, 40},    {"bracelet", 10, 450, 280, 40},
    {"handstuff", 230, 380, 100, 150},
};

void buildImagesDress() {
    data::Table& dress = images.child("dress");
    // The body's bottom-left corner follows the makeup point of the device class.
    const double bx = G::iOSValue(154.0, 170.0, 219.5);
    const double by = G::iOSValue(35.0, 60.0, 60.0);

    const std::string modelFormat = "images/dress/model/%d.png";
    const std::string eyebrowFormat = "images/dress/eyebrow/%d.png";
    data::Table& model = dress.child("model");
    data::Table& eyebrow = dress.child("eyebrow");
    // The brows lie just above the eyes; the builder reads the place of record 1 only.
    const double browX = G::iOSValue(274.0, 297.0, 346.5);
    const double browY = G::iOSValue(884.0, 910.0, 910.0);
    for (int c = 1; c <= 4; ++c) {
        addRecord(model, c, bx, by, 300, 1000, seriesPicture(modelFormat, c));
        addRecord(eyebrow, c, browX, browY, 60, 12, seriesPicture(eyebrowFormat, c));
    }
    // The hair crowns the head, above the brows, so it hides no part of the face.
    addRecord(dress.child("hair"), 1, bx + 5, by + 865, 290, 165, "images/dress/hair/1.png")
        .set("format", "images/dress/hair/%d.png");

    data::Table& layers = dress.child("clothes_layer");
    data::Table& icons = dress.child("icon");
    for (const Category& c : kCategories) {
        const std::string format = std::string("images/dress/") + c.key + "/%d.png";
        addRecord(layers.child(c.key), 1, bx + c.dx, by + c.dy, c.width, c.height,
                  seriesPicture(format, 1))
            .set("format", format);
        const std::string icon = std::string("images/dress/icon/") + c.key + "/%d.png";
        addRecord(icons.child(c.key), 1, 0, 0, 100, 100, seriesPicture(icon, 1))
            .set("format", icon);
    }
    // Three dresses side by side, which the test scene shows one above the other.
    const std::string dressFormat = "images/dress/clothes_layer/dress/%d.png";
    for (int k = 1; k <= 3; ++k)
        addRecord(layers.child("dress"), k, 300, 400, 200, 300, seriesPicture(dressFormat, k))
            .set("format", dressFormat);
    addRecord(layers.child("capedown"), 1, bx, by + 300, 300, 440, "images/dress/capedown/1.png");
}

const bool registered = addBuilder("images.dress", 10, buildImagesDress);

}  // namespace

}  // namespace database
