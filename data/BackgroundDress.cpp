// G::background.dressup: the dressing room behind the girl, one picture per device
// class; and G::noDress, the sidebar's "take it off" item.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"

namespace database {

namespace {

void buildDressBackground() {
    addRecord(G::background, "dressup", 0, 0, G::iOSValue(640, 640, 768),
              G::iOSValue(960, 1136, 1024),
              G::iOSValue<std::string>("images/dress/background/dressup_iphone4.png",
                                       "images/dress/background/dressup_iphone5.png",
                                       "images/dress/background/dressup_ipad.png"));
    G::noDress = "images/dress/icon/nodress.png";
}

const bool registered = addBuilder("G::background.dressup", 10, buildDressBackground);

}  // namespace

}  // namespace database
