// G::selection4: where the station overlay card chooser's four cards stand. Each of
// Charactor1 to Charactor4 is a list whose element 1 is the card's record; the chooser
// moves each card by offsets of its own.

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/World.h"

namespace G {

data::Table selection4("G::selection4");

}  // namespace G

namespace database {

namespace {

void buildSelection4() {
    G::selection4 = data::Table("G::selection4");
    const double left = G::iOSValue(8, 8, 72), right = G::iOSValue(341, 341, 405);
    const double upper = G::iOSValue(500, 560, 530), lower = G::iOSValue(23, 83, 53);
    const double places[4][2] = {{left, upper}, {right, upper}, {left, lower}, {right, lower}};
    for (int n = 1; n <= 4; ++n) {
        const std::string format = "images/selection4/%d.png";
        data::Table& list = G::selection4.child("Charactor" + std::to_string(n));
        addRecord(list, 1, places[n - 1][0], places[n - 1][1], 295, 446, seriesPicture(format, n))
            .set("format", format);
    }
}

const bool registered = addBuilder("G::selection4", 10, buildSelection4);

const bool reset =
    G::registerWorldReset(G::WorldPart::Data, [] { G::selection4 = data::Table("G::selection4"); });

}  // namespace

}  // namespace database
