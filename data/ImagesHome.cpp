// images.home: the home screen's pictures (sound toggle, foreground, title, Play).

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

void buildImagesHome() {
    // Adds to the images table that other builders fill too, so it must not be started afresh here
    // as G::home is.
    data::Table& home = images.child("home");
    const std::string front = "images/home/front/%d.png";
    data::Table& fronts = home.child("front");
    // Takes x and y already picked for the device; the number i is both the record's key and its
    // picture's number.
    auto frontRecord = [&](int i, double x, double y, double w, double h) {
        addRecord(fronts, i, x, y, w, h, seriesPicture(front, i)).set("format", front);
    };
    frontRecord(1, G::iOSValue(-46, -46, 18), 7, 94, 97);  // more games
    // Shares its place with record 3, so the two sound pictures cover the same spot; move both
    // together.
    frontRecord(2, G::iOSValue(480, 600, 690), G::iOSValue(850, 1020, 910), 100, 100);  // sound on
    frontRecord(3, G::iOSValue(480, 600, 690), G::iOSValue(850, 1020, 910), 100, 100);  // sound off
    frontRecord(4, G::iOSValue(560, 620, 680), G::iOSValue(850, 1020, 910), 100, 100);  // Android x
    // At -64 the 768 wide picture runs from -64 to 704, which centres it on a 640 wide iPhone
    // screen.
    frontRecord(5, G::iOSValue(-64, -64, 0), 0, 768, 300);  // foreground

    addRecord(home, "title", G::iOSValue(104, 104, 168), G::iOSValue(560, 640, 600), 560, 260,
              "images/home/title/1.png");

    const std::string play = "images/home/play/%d.png";
    data::Table& plays = home.child("play");
    addRecord(plays, 1, G::iOSValue(213, 213, 277), G::iOSValue(180, 240, 200), 240, 120,
              seriesPicture(play, 1))
        .set("format", play);
    // Has a corner and size of its own, so changing record 1's place doesn't move it.
    addRecord(plays, 2, G::iOSValue(190, 190, 254), G::iOSValue(250, 320, 270), 300, 300,
              seriesPicture(play, 2))
        .set("format", play);
}

const bool registered = addBuilder("images.home", 10, buildImagesHome);

}  // namespace

}  // namespace database
