// images.spa: the spa's girl in her bath cap and towel, the face layers that the
// treatments paint in and erase, the eye masks and the bar under the bench; the BB
// cream's bottle, spot and guiding finger; and the spa's background picture.
//
// Positions are bottom-left corners in the spa's model layer, which is as large as
// the canvas; the iPad's wider canvas moves every picture 64 points right. The eye
// masks sit where the cucumbers' eye rectangles look for them on each device class.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

double x(double iphoneX) {
    return G::iOSValue2(iphoneX, iphoneX + 64);
}

void buildImagesSpa() {
    data::Table& spa = images.child("spa");
    data::Table& model = spa.child("model");
    data::Table& eyebrow = spa.child("eyebrow");
    data::Table& smear = spa.child("smear_layer");
    for (int c = 1; c <= 4; ++c) {
        addRecord(model, c, x(120), 300, 400, 620, seriesPicture("images/spa/model/%d.png", c));
        addRecord(eyebrow, c, x(170), 630, 300, 60, seriesPicture("images/spa/eyebrow/%d.png", c));
        addRecord(smear.child("bb_skin"), c, x(220), 420, 200, 160,
                  seriesPicture("images/spa/smear_layer/bb_skin/%d.png", c));
        addRecord(smear.child("messy_eyebrows"), c, x(170), 630, 300, 60,
                  seriesPicture("images/spa/smear_layer/messy_eyebrows/%d.png", c));
    }
    addRecord(spa, "hair", x(100), 640, 440, 380, "images/spa/hair.png");
    addRecord(spa, "bath_cap", x(110), 820, 420, 200, "images/spa/bath_cap.png");
    addRecord(spa, "bath_towel", x(20) + G::iOSValue(15, 0, 0), 200 + G::iOSValue(15, 0, 0), 600,
              180, "images/spa/bath_towel.png");
    const double eyeY = G::iOSValue(425, 483, 477);
    addRecord(spa, "left_eye_mask", x(190), eyeY, 110, 70, "images/spa/left_eye_mask.png");
    addRecord(spa, "right_eye_mask", x(340), eyeY, 110, 70, "images/spa/right_eye_mask.png");
    addRecord(spa, "bar", 0, 0, 768, 260, "images/spa/bar.png");

    data::Table& mask = smear.child("mask");
    addRecord(mask, 1, x(150), 400, 340, 360, "images/spa/smear_layer/mask/1.png");
    addRecord(mask, 2, x(150), 400, 340, 360, "images/spa/smear_layer/mask/2.png");
    addRecord(mask, 3, x(150), 400, 340, 360, "images/spa/smear_layer/mask/3.png");
    data::Table& dirty = smear.child("dirty_things");
    addRecord(dirty, 1, x(200), 440, 240, 200, "images/spa/smear_layer/dirty_things/1.png");
    addRecord(dirty, 2, x(160), 400, 320, 340, "images/spa/smear_layer/dirty_things/2.png");
    addRecord(dirty, 3, x(170), 430, 300, 280, "images/spa/smear_layer/dirty_things/3.png");

    // The cream is taken out of the tube above the bench, to the left of the face.
    data::Table& cream = spa.child("bench").child("picked_bb_cream");
    addRecord(cream, "Tanning_Cream1", x(20), 300, 120, 200,
              "images/spa/bench/page5/Tanning_Cream/2.png");
    addRecord(cream, "Tanning_Cream2", x(20), 300, 120, 200,
              "images/spa/bench/page5/Tanning_Cream/3.png");
    addRecord(cream, "bb_cream", x(120), 330, 60, 40,
              "images/spa/bench/page5/Tanning_Cream/cream.png");
    addRecord(cream, "finger", x(180), 360, 80, 100,
              "images/spa/bench/page5/Tanning_Cream/finger.png");

    G::background.set("spa", "images/spa/background.jpg");
}

const bool registered = addBuilder("images.spa", 10, buildImagesSpa);

}  // namespace

}  // namespace database
