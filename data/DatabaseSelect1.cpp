// G::selection1 (module database_select1): a second choice screen's layout table,
// loaded by the earlier partner carousel. Nothing reads it; it is pure layout data,
// laid out on the iPad canvas like G::selection.

#include <any>

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"

namespace database {

namespace {

const char* const kWritten = "__G__selection1";

void buildSelection1() {
    G::selection1 = data::Table("G::selection1");
    data::Table& s = G::selection1;

    // Plates 1 to 4 in one place, then the two arrows of G::selection.
    const IpadPlace plate{278, 591, 183, 62};
    addIpadSeries(
        s, kWritten, "brand", "images/selection/brand/%d.png",
        {{plate}, {plate}, {plate}, {plate}, {{110, 452, 119, 50}}, {{530, 452, 119, 50}}});
    addIpadSeries(s, kWritten, "characters", "images/selection/characters/%d.png",
                  {{{183, 64, 424, 918}},
                   {{217, 43, 387, 951}},
                   {{192, 70, 411, 906}},
                   {{218, 66, 388, 907}}});
    addIpadRecord(s, "light", {92, 230, 646, 794}, "images/selection/light/1.png",
                  std::string(kWritten) + ".light");

    const IpadPlace whole{0, 0, 768, 1024};
    // As in G::selection, the pattern lacks the pictures' "_ipad".
    addIpadSeries(s, kWritten, "background", "images/selection/background/%d.png",
                  {{whole, "images/selection/background/1_ipad.png"},
                   {whole, "images/selection/background/2_ipad.png"}});

    // Plates and pictures in the carousel's four places: front, left, right, back.
    addIpadSeries(s, kWritten, "brand1", "images/selection/brand1/%d.png",
                  {{{262, 539, 171, 69}},
                   {{109, 613, 171, 69}},
                   {{438, 648, 171, 69}},
                   {{262, 681, 171, 69}}});
    addIpadSeries(s, kWritten, "model1", "images/selection/model1/%d.png",
                  {{{191, 72, 367, 738}},
                   {{33, 139, 367, 759}},
                   {{358, 141, 367, 769}},
                   {{136, 208, 415, 748}}});
    addIpadRecord(s, "background1", whole, "images/selection/background1/1_ipad.png",
                  std::string(kWritten) + ".background1");
}

const bool registered = shell::registerModule(module_names::kDatabaseSelect1, [] {
    buildSelection1();
    return std::any(true);
});

}  // namespace

}  // namespace database
