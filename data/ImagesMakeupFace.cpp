// images.makeup: the girl's face as the makeup station shows it, and the places of the
// made-up face's parts on it. All points are in the face picture's coordinates (the
// makeup layer's), the same on every device class: the stations scale the face.
//
// The face picture carries open eyes of its own at (250, 590) and (390, 590), so a
// face whose pupil sprite is hidden still looks at the player; the pupils lie on them.
// The face's parts and what it wears lie where core/GirlFigure.h says, the frame the
// asset generator draws them on.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/GirlFigure.h"

namespace database {

namespace {

namespace gf = girl_figure;

// A record that gives a place and a size only: the station fills its pictures in.
void addPlace(data::Table& parent, const data::Key& key, double x, double y, double w, double h) {
    parent.child(key).set("x", x).set("y", y).set("width", w).set("height", h);
}

void buildImagesMakeupFace() {
    data::Table& makeup = images.child("makeup");

    data::Table& model = makeup.child("model");
    data::Table& eyebrow = makeup.child("eyebrow");  // each girl's own brows
    for (int c = 1; c <= 4; ++c) {
        addRecord(model, c, gf::kFacePicture.x, gf::kFacePicture.y, gf::kFacePicture.width,
                  gf::kFacePicture.height, seriesPicture("images/makeup/model/%d.png", c));
        const gf::Box brows = gf::faceBoxInLayer(gf::kBrows);
        addRecord(eyebrow, c, brows.x, brows.y, brows.width, brows.height,
                  seriesPicture("images/makeup/eyebrow/default/%d.png", c));
    }

    // The pictures the makeup station swaps: hair over the head (it stops where the
    // face picture does), headwear on it, the earrings at the ears, the pupils on the
    // face's own eyes.
    data::Table& layers = makeup.child("clothes_layer");
    struct Swapped {
        const char* key;
        gf::Box face;  // face units
    };
    const Swapped swapped[] = {
        {"hair", gf::kStationHair},
        {"pupil", gf::kPupils},
        {"headwear", gf::findSlot("headwear")->box},
        {"earring", gf::findSlot("earring")->box},
    };
    for (const Swapped& s : swapped) {
        const std::string format = std::string("images/makeup/") + s.key + "/%d.png";
        const gf::Box b = gf::faceBoxInLayer(s.face);
        addRecord(layers.child(s.key), 1, b.x, b.y, b.width, b.height, seriesPicture(format, 1))
            .set("format", format);
    }

    // The painted parts: each part's pictures share one size.
    data::Table& smear = makeup.child("Smearlayer");
    const gf::Box brows = gf::faceBoxInLayer(gf::kBrows), lashes = gf::faceBoxInLayer(gf::kLashes);
    addPlace(smear.child("eyebrow").child("_1"), 1, brows.x, brows.y, brows.width, brows.height);
    addPlace(smear.child("eyelash").child("_1"), 1, lashes.x, lashes.y, lashes.width,
             lashes.height);
    addRecord(smear.child("eyeliner").child("_1"), 1, 215, 600, 210, 20,
              "images/makeup/eyeliner/1_1.png");
    data::Table& shadow = smear.child("eyeshadow");
    addRecord(shadow.child("_1"), 1, 205, 605, 230, 45, "images/makeup/eyeshadow/1_1.png");
    addRecord(shadow, "star", 205, 605, 230, 45, "images/makeup/eyeshadow/star.png");
    data::Table& lipstick = smear.child("lipstick");
    const gf::Box lips = gf::faceBoxInLayer(gf::kLips);
    addPlace(lipstick.child("single"), 1, lips.x, lips.y, lips.width, lips.height);
    // The glitter is placed one point left of and one point above its record.
    addRecord(lipstick, "star", 271, 329, 100, 45, "images/makeup/lipstick/star.png");
    data::Table& blusher = smear.child("blusher");
    addRecord(blusher.child("_1"), 1, 150, 0, 340, 80, "images/makeup/blusher/1_1.png");
    addPlace(blusher.child("_2"), 1, 0, 420, 340, 80);
    addRecord(blusher, "star", 150, 420, 340, 80, "images/makeup/blusher/star.png");
}

const bool registered = addBuilder("images.makeup.face", 10, buildImagesMakeupFace);

}  // namespace

}  // namespace database
