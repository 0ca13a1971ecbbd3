// The earlier form of database_makeup (its variant "earlier"), its bench table:
// G::makeup_bench, 97 layout records of a nine-page makeup bench keyed _page_slot_variant
// (variant b a second picture of the slot's tool). Nothing reads it; the live bench is
// built from makeup_bench, which this form does not have.
//
// Only some slots' places are known (marked "known" below); the others are placed left
// to right between them, a and b of one slot alike (marked "invented").

#include "RecordMaker.h"
#include "core/Database.h"

namespace G {

data::Table makeup_bench("G::makeup_bench");

}  // namespace G

namespace database {

namespace {

struct Slot {
    int page, slot;
    const char* folder;
    const char* fileA;
    const char* fileB;  // null: variant a only
    double width, height;
    double xIphone, xIpad, y;
    bool icons;
};

// The remover and the pad that open pages 2 to 8 (known places).
Slot remover(int page) {
    // The folder's case differs from page 4 on.
    return {
        page, 0,    page <= 3 ? "Makeup_Remover" : "Makeup_remover", "1", nullptr, 31, 78, -2, 0,
        66,   false};
}
Slot pad(int page) {
    return {page, 1, "Tampons", "1", nullptr, 96, 96, 0, 10, 186, false};
}

// clang-format off
const Slot kSlots[] = {
    // Page 1: the comb (known; its x gets 60 more below) and the pupil box (known). Their
    // sizes are invented, like the earrings' and the headwear's on page 9.
    {1, 0, "comb", "1", nullptr, 299, 171, -1, 29, 37, true},
    {1, 1, "pupil_box", "1", nullptr, 223, 137, 339, 429, 53, true},
    // Page 2: four eyebrow pencils; the first and fourth known, the others invented.
    {2, 2, "eyebrow_pencil1", "1", "2", 43, 257, 173, 213, 37, true},
    {2, 3, "eyebrow_pencil2", "1", "2", 43, 257, 263, 320, 36, true},
    {2, 4, "eyebrow_pencil3", "1", "2", 44, 257, 352, 427, 35, true},
    {2, 5, "eyebrow_pencil4", "1", "2", 43, 257, 442, 535, 34, true},
    // Page 3: bottles and eyeliners by turns; the first bottle and the fourth eyeliner known.
    {3, 2, "eyeliner_bottle1", "3", nullptr, 35, 89, 117, 145, 36, false},
    {3, 3, "eyeliner1", "7a", "7b", 50, 272, 155, 190, 33, true},
    {3, 4, "eyeliner_bottle2", "4", nullptr, 35, 89, 217, 265, 36, false},
    {3, 5, "eyeliner2", "8a", "8b", 50, 272, 267, 325, 33, true},
    {3, 6, "eyeliner_bottle3", "5", nullptr, 35, 89, 317, 385, 36, false},
    {3, 7, "eyeliner3", "9a", "9b", 50, 272, 378, 460, 33, true},
    {3, 8, "eyeliner_bottle4", "6", nullptr, 35, 89, 417, 505, 36, false},
    {3, 9, "eyeliner4", "10a", "10b", 50, 272, 490, 594, 33, true},
    // Page 4: the first box known, the rest invented.
    {4, 2, "eyeshadow_singel_box", "5", nullptr, 182, 173, 72, 105, 35, false},
    {4, 3, "single", "1", "2", 138, 109, 94, 131, 67, true},
    {4, 4, "eyeshadow_singel_box2", "5", nullptr, 182, 173, 262, 330, 35, false},
    {4, 5, "single2", "1", "2", 138, 109, 284, 356, 67, true},
    {4, 6, "starlight_eyeshadow2", "1a", "1b", 89, 109, 480, 600, 40, false},
    // Page 5: the bottle known, the four mascaras invented.
    {5, 2, "mascara_bottle", "3", nullptr, 46, 201, 165, 203, 45, false},
    {5, 3, "mascara1", "4a", "4b", 46, 255, 250, 305, 40, true},
    {5, 4, "mascara2", "5a", "5b", 46, 255, 330, 400, 40, true},
    {5, 5, "mascara3", "6a", "6b", 46, 255, 410, 495, 40, true},
    {5, 6, "mascara4", "7a", "7b", 46, 255, 490, 590, 40, true},
    // Page 6: the first blusher known; blush3 and blush5 share their file names.
    {6, 2, "blush1", "3a", "3b", 76, 187, 107, 137, 58, true},
    {6, 3, "blush2", "4a", "4b", 76, 187, 200, 250, 58, false},
    {6, 4, "blush3", "5a", "5b", 76, 187, 293, 363, 58, false},
    {6, 5, "blush4", "6a", "6b", 76, 187, 386, 476, 58, false},
    {6, 6, "blush5", "5a", "5b", 76, 187, 479, 589, 58, false},
    // Page 7: seven lipsticks and the starlight one; the first known.
    {7, 2, "1", "1", "2", 42, 178, 88, 110, 38, false},
    {7, 3, "2", "1", "2", 43, 178, 150, 187, 38, false},
    {7, 4, "3", "1", "2", 42, 178, 212, 264, 38, false},
    {7, 5, "4", "1", "2", 43, 178, 274, 341, 38, false},
    {7, 6, "5", "1", "2", 42, 178, 336, 418, 38, false},
    {7, 7, "6", "1", "2", 43, 178, 398, 495, 38, false},
    {7, 8, "7", "1", "2", 42, 178, 460, 572, 38, false},
    {7, 9, "starlight_lipstick", "1", "2", 43, 178, 522, 649, 38, false},
    // Page 8: seven lipsticks and the gradient one (known).
    {8, 2, "1", "1", "2", 41, 179, 95, 120, 38, false},
    {8, 3, "2", "1", "2", 42, 180, 158, 196, 38, false},
    {8, 4, "3", "1", "2", 43, 179, 221, 272, 38, false},
    {8, 5, "4", "1", "2", 44, 180, 284, 348, 38, false},
    {8, 6, "5", "1", "2", 41, 179, 347, 424, 38, false},
    {8, 7, "6", "1", "2", 42, 180, 410, 500, 38, false},
    {8, 8, "7", "1", "2", 43, 179, 473, 576, 38, false},
    {8, 9, "gradient_lipstick", "1", "2", 42, 188, 539, 652, 38, false},
    // Page 9: the earrings and the headwear (known places).
    {9, 0, "earrings", "1", nullptr, 299, 228, 63, 97, 37, true},
    {9, 1, "headwear", "1", nullptr, 192, 168, 363, 451, 46, true},
};
// clang-format on

// The comb's x is 60 right of its picked value on every device class.
constexpr double kCombShift = 60;

void addSlot(const Slot& s) {
    const std::string folder = "images/makeup/bench/page" + std::to_string(s.page) + "/" + s.folder;
    const bool comb = s.page == 1 && s.slot == 0;
    const double shift = comb ? kCombShift : 0;
    const double x = G::iOSValue(s.xIphone, s.xIphone, s.xIpad) + shift;
    const std::pair<const char*, const char*> variants[] = {{"a", s.fileA}, {"b", s.fileB}};
    for (const auto& [letter, file] : variants) {
        if (!file) continue;
        const std::string key =
            "_" + std::to_string(s.page) + "_" + std::to_string(s.slot) + "_" + letter;
        addImageRecord(G::makeup_bench, key,
                       {.x = x,
                        .nativeX = s.xIpad,
                        .nativeY = s.y,
                        .width = s.width,
                        .height = s.height,
                        .image = folder + "/" + file + ".png",
                        .format = folder + "/%d.png",
                        .path = "",
                        .iconFormat = s.icons ? folder + "/icon/%d.png" : ""});
    }
}

void buildMakeupBenchEarlier() {
    G::makeup_bench = data::Table("G::makeup_bench");
    // This form has no live bench table.
    makeup_bench = data::Table("makeup_bench");
    for (int page = 2; page <= 8; ++page) {
        addSlot(remover(page));
        addSlot(pad(page));
    }
    for (const Slot& s : kSlots) addSlot(s);
}

const bool registered =
    addBuilder("database_makeup", 20, buildMakeupBenchEarlier, kEarlierMakeupVariant);
// The live form has none of the earlier tables.
const bool registeredLive =
    addBuilder("database_makeup", 20, [] { G::makeup_bench = data::Table("G::makeup_bench"); });

}  // namespace

}  // namespace database
