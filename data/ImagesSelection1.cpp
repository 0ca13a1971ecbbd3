// images.selection1: the partner choice's confirm plate (1) and side panel (2). The
// panel's record is its corner before the chooser's own per-device offset. Under
// `others`, the partner spotlight's lamp (1) and its light cone (2), before that
// chooser's own offsets.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

void buildImagesSelection1() {
    data::Table& selection1 = images.child("selection1");
    addRecord(selection1, 1, G::iOSValue(100, 100, 160), G::iOSValue(100, 100, 90), 280, 110,
              "images/selection1/choose/1.png");
    addRecord(selection1, 2, G::iOSValue(400, 450, 528), G::iOSValue(-20, -42, 12), 240, 1000,
              "images/selection1/bar/1.png");

    data::Table& others = selection1.child("others");
    addRecord(others, 1, G::iOSValue(220, 220, 284), G::iOSValue(800, 850, 740), 200, 140,
              "images/selection1/others/1.png");
    addRecord(others, 2, G::iOSValue(120, 120, 184), G::iOSValue(180, 200, 160), 400, 640,
              "images/selection1/others/2.png");
}

const bool registered = addBuilder("images.selection1", 10, buildImagesSelection1);

}  // namespace

}  // namespace database
