// G::selection1 (module database_select2): the layout of a character choice screen whose
// pictures lie under "images/selection1/": six plates and arrows, four large girls, a
// light and a background. It is the other definition of the table that database_select1
// makes; the one loaded last holds the whole table. Nothing loads it in play.

#include <any>

#include "RecordMaker.h"
#include "core/Database.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"

namespace database {

namespace {

const char* const kWritten = "__G__selection1";

void buildSelection2() {
    // A table afresh: no key of the other definition survives.
    G::selection1 = data::Table("G::selection1");
    data::Table& s = G::selection1;

    // The four name plates in one place, then the two arrows.
    const IpadPlace plate{297, 426, 159, 109};
    addIpadSeries(
        s, kWritten, "brand", "images/selection1/brand/%d.png",
        {{plate}, {plate}, {plate}, {plate}, {{110, 452, 119, 50}}, {{530, 452, 119, 50}}});
    addIpadSeries(
        s, kWritten, "characters", "images/selection1/characters/%d.png",
        {{{141, 19, 502, 914}}, {{47, -1, 680, 942}}, {{27, 43, 712, 876}}, {{125, 46, 544, 876}}});
    addIpadRecord(s, "light", {92, 230, 646, 794}, "images/selection1/light/1.png",
                  std::string(kWritten) + ".light");
    addIpadRecord(s, "background", {0, 0, 768, 1024}, "images/selection1/background/1_ipad.png",
                  std::string(kWritten) + ".background");
}

const bool registered = shell::registerModule(module_names::kDatabaseSelect2, [] {
    buildSelection2();
    return std::any(true);
});

}  // namespace

}  // namespace database
