// G::selection (module database_select): the choice screens' layout table. Every
// record is laid out on the iPad canvas; the choosers read only the pictures (arrows,
// name plates), and place them themselves.

#include "RecordMaker.h"
#include "core/Database.h"

namespace database {

namespace {

const char* const kWritten = "__G__selection";

void buildSelection() {
    G::selection = data::Table("G::selection");
    data::Table& s = G::selection;

    const IpadPlace portrait{59, 46, 633, 931};
    addIpadSeries(s, kWritten, "model", "images/selection/model/%d.png",
                  {{portrait}, {portrait}, {portrait}, {portrait}});

    const IpadPlace whole{0, 0, 768, 1024};
    // The pattern has no "_ipad": it does not name the records' own pictures.
    addIpadSeries(s, kWritten, "background", "images/selection/background/%d.png",
                  {{whole, "images/selection/background/1_ipad.png"},
                   {whole, "images/selection/background/2_ipad.png"}});

    // Name plates 1 to 4, then the two arrows.
    const IpadPlace plate{264, 524, 223, 126};
    addIpadSeries(
        s, kWritten, "brand", "images/selection/brand/%d.png",
        {{plate}, {plate}, {plate}, {plate}, {{110, 452, 119, 50}}, {{530, 452, 119, 50}}});

    addIpadSeries(s, kWritten, "forward", "images/selection/forward/%d.png",
                  {{{188, 556, 45, 62}}, {{525, 556, 45, 62}}});

    // The partner plates and the single-model pictures are numbered items.
    const IpadPlace partnerPlate{295, 368, 160, 91};
    data::Table& brand1 =
        addIpadSeries(s, kWritten, "brand1", "images/selection1/brand/%d.png",
                      {{partnerPlate}, {partnerPlate}, {partnerPlate}, {partnerPlate}});
    data::Table& model1 = addIpadSeries(s, kWritten, "model1", "images/selection/model1/%d.png",
                                        {{{170, 92, 409, 672}},
                                         {{231, 98, 296, 666}},
                                         {{155, 86, 460, 680}},
                                         {{151, 65, 463, 697}}});
    for (data::Table* list : {&brand1, &model1})
        for (int n = 1; n <= 4; ++n) list->child(n).set("numItems", 0).set("name", n);

    addIpadRecord(s, "background1", whole, "images/selection/background1/1_ipad.png",
                  std::string(kWritten) + ".background1")
        .set("numItems", 0);
}

// After the images tables, whose rank is 10.
const bool registered = addBuilder("database_select", 15, buildSelection);

}  // namespace

}  // namespace database
