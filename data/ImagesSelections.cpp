// images.selections: the list chooser's resting side panel (man_bar[1]) and its
// confirm plate (choose_button), each before the chooser's own per-device offset.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

void buildImagesSelections() {
    data::Table& selections = images.child("selections");
    addRecord(selections.child("man_bar"), 1, G::iOSValue(380, 380, 528),
              G::iOSValue(-120, -32, -88), 240, 1000, "images/selections/man_bar/1.png");
    addRecord(selections, "choose_button", G::iOSValue(40, -20, 30), G::iOSValue(140, 110, 40), 280,
              110, "images/selections/choose_button/1.png");
}

const bool registered = addBuilder("images.selections", 10, buildImagesSelections);

}  // namespace

}  // namespace database
