// images.makeup: the girl's face as the makeup station shows it, and the places of the
// made-up face's parts on it. All points are in the face picture's coordinates (the
// makeup layer's), the same on every device class: the stations scale the face.
//
// The face picture carries open eyes of its own at (250, 590) and (390, 590), so a
// face whose pupil sprite is hidden still looks at the player; the pupils lie on them.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

// A record that gives a place and a size only: the station fills its pictures in.
void addPlace(data::Table& parent, const data::Key& key, double x, double y, double w, double h) {
    parent.child(key).set("x", x).set("y", y).set("width", w).set("height", h);
}

void buildImagesMakeupFace() {
    data::Table& makeup = images.child("makeup");

    data::Table& model = makeup.child("model");
    data::Table& eyebrow = makeup.child("eyebrow");  // each girl's own brows
    for (int c = 1; c <= 4; ++c) {
        addRecord(model, c, 70, 150, 500, 800, seriesPicture("images/makeup/model/%d.png", c));
        addRecord(eyebrow, c, 190, 630, 260, 50,
                  seriesPicture("images/makeup/eyebrow/default/%d.png", c));
    }

    // The pictures the makeup station swaps: hair and headwear above the brows, the
    // earrings below the chin, the pupils on the face's own eyes.
    data::Table& layers = makeup.child("clothes_layer");
    struct Swapped {
        const char* key;
        double x, y, width, height;
    };
    const Swapped swapped[] = {
        {"hair", 60, 700, 520, 260},
        {"pupil", 210, 560, 220, 60},
        {"headwear", 170, 880, 300, 120},
        {"earring", 60, 250, 520, 60},
    };
    for (const Swapped& s : swapped) {
        const std::string format = std::string("images/makeup/") + s.key + "/%d.png";
        addRecord(layers.child(s.key), 1, s.x, s.y, s.width, s.height, seriesPicture(format, 1))
            .set("format", format);
    }

    // The painted parts: each part's pictures share one size.
    data::Table& smear = makeup.child("Smearlayer");
    addPlace(smear.child("eyebrow").child("_1"), 1, 190, 630, 260, 50);
    addPlace(smear.child("eyelash").child("_1"), 1, 205, 606, 230, 26);
    addRecord(smear.child("eyeliner").child("_1"), 1, 215, 600, 210, 20,
              "images/makeup/eyeliner/1_1.png");
    data::Table& shadow = smear.child("eyeshadow");
    addRecord(shadow.child("_1"), 1, 205, 605, 230, 45, "images/makeup/eyeshadow/1_1.png");
    addRecord(shadow, "star", 205, 605, 230, 45, "images/makeup/eyeshadow/star.png");
    data::Table& lipstick = smear.child("lipstick");
    addPlace(lipstick.child("single"), 1, 270, 330, 100, 45);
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
