// G::background: the show's three stage pictures, full screen for the device class.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

void buildBackground() {
    G::background = data::Table("G::background");
    const double width = G::iOSValue(640, 640, 768);
    const double height = G::iOSValue(960, 1136, 1024);
    const std::string device = G::iOSValue<std::string>("iphone4", "iphone5", "ipad");
    for (const char* key : {"show1", "show2", "show3"})
        addRecord(G::background, key, 0, 0, width, height,
                  std::string("images/show/background/") + key + "_" + device + ".png");
}

const bool registered = addBuilder("G::background", 10, buildBackground);

}  // namespace

}  // namespace database
