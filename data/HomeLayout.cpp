// G::home: one record per picture of the home art, placed on the 768x1024 iPad canvas
// (native_x, native_y); on the iPhone classes x is 64 less.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

using Placed = IpadPlace;

// Returns the record itself, so a caller can go on setting keys on it, as addHomeList does with
// "format" and "name".
data::Table& addHomeRecord(data::Table& parent, const data::Key& key, const Placed& p,
                           const std::string& image) {
    return addIpadRecord(parent, key, p, image).set("numItems", 0);
}

// The place's position in the braces decides everything else: the second place of "door" becomes
// record 2, with picture "images/home/door/2.png" and name 2. Putting a place in the middle
// therefore renumbers those after it.
void addHomeList(const char* group, std::initializer_list<Placed> places) {
    const std::string format = std::string("images/home/") + group + "/%d.png";
    data::Table& list = G::home.child(group);
    // Counts from 1, since the same number serves as record key, picture number and name.
    int index = 1;
    for (const Placed& p : places) {
        addHomeRecord(list, index, p, seriesPicture(format, index))
            .set("format", format)
            .set("name", index);
        ++index;
    }
}

// The fresh table drops whatever G::home held, so this assignment must stay ahead of the records
// added below.
void buildHome() {
    G::home = data::Table("G::home");
    addHomeList(
        "front",
        {{18, 7, 94, 97}, {690, 910, 100, 100}, {690, 910, 100, 100}, {680, 910, 100, 100}});
    addHomeRecord(G::home, "play", {277, 200, 240, 120}, "images/home/play/1.png");
    addHomeList("headwear", {{300, 700, 120, 80},
                             {300, 700, 120, 80},
                             {300, 700, 120, 80},
                             {300, 700, 120, 80},
                             {300, 700, 120, 80}});
    addHomeList("close_eyes", {{320, 620, 90, 30}, {320, 620, 90, 30}, {320, 620, 90, 30}});
    addHomeList("model", {{250, 150, 280, 600}, {250, 150, 280, 600}, {250, 150, 280, 600}});
    addHomeRecord(G::home, "title", {168, 600, 560, 260}, "images/home/title/1.png");
    addHomeList("door", {{100, 300, 150, 400}, {520, 300, 150, 400}});
    addHomeList(
        "other",
        {{40, 500, 120, 120}, {600, 500, 120, 120}, {40, 300, 120, 120}, {600, 300, 120, 120}});
    addHomeRecord(G::home, "background", {0, 0, 768, 1024}, "images/home/background/1_ipad.png");
    // Read by the test scene alone: a background per device class and its more-games
    // button.
    addRecord(G::home, "iphone4", 0, 0, 640, 960, "images/home/background/1_iphone4.png");
    // These device records bypass addHomeRecord, so no "numItems" is set on them here.
    addRecord(G::home, "iphone5", 0, 0, 640, 1136, "images/home/background/1_iphone5.png");
    addRecord(G::home, "ipad", 0, 0, 768, 1024, "images/home/background/1_ipad.png");
    // The values go in the order iPhone 4, iPhone 5, iPad: the button's corner is (480, 20), (480,
    // 40) or (600, 30).
    addRecord(G::home, "more", G::iOSValue(480, 480, 600), G::iOSValue(20, 40, 30), 150, 150,
              "images/home/more/1.png");
}

// The initialiser registers buildHome while the program's statics are set up; the bool merely
// gives that call a place at namespace scope.
const bool registered = addBuilder("G::home", 10, buildHome);

}  // namespace

}  // namespace database
