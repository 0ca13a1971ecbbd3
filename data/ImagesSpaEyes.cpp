// images.spa: the girls' closed eyes and the cream layer of the closed eyelids. The
// model builder also reads them: the closed eyes blink on the dressed girl, shrunk to
// the makeup scale, and the eyelid layer's height places them there.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/GirlFigure.h"

namespace database {

namespace {

void buildImagesSpaEyes() {
    data::Table& spa = images.child("spa");
    data::Table& closed = spa.child("close_eyes");
    data::Table& lids = spa.child("smear_layer").child("bb_close_eyes");
    for (int c = 1; c <= 4; ++c) {
        addRecord(closed, c, 158, 555, 323, 70, seriesPicture("images/spa/close_eyes/%d.png", c));
        addRecord(lids, c, 158, 534, 323, girl_figure::kLidsHeight,
                  seriesPicture("images/spa/smear_layer/bb_close_eyes/%d.png", c));
    }
}

const bool registered = addBuilder("images.spa.eyes", 10, buildImagesSpaEyes);

}  // namespace

}  // namespace database
