// The earlier form of database_makeup (its variant "earlier"): the makeup station's
// pictures as three global tables of image records, G::makeup, G::makeup_clothes_layer
// and G::makeup_scribble_layer (110 records), beside its bench table (BenchMakeupEarlier).
// Nothing of play reads them; the earlier preload lists walk G::makeup.

#include "RecordMaker.h"
#include "core/Database.h"

namespace G {

data::Table makeup("G::makeup");
data::Table makeup_clothes_layer("G::makeup_clothes_layer");
data::Table makeup_scribble_layer("G::makeup_scribble_layer");

}  // namespace G

namespace database {

namespace {

constexpr const char* kMakeup = "__G__makeup";
constexpr const char* kClothes = "__G__makeup_clothes_layer";
constexpr const char* kScribble = "__G__makeup_scribble_layer";

// One list of a family: count records of one place and size, picture i the pattern
// filled with i, each with its own key path (pathBase "[i]") unless one is given.
struct Family {
    double nativeX, nativeY, width, height;
};

// A record of these tables: its x is the iPad corner, 64 less on the iPhone classes.
void addRecordAt(data::Table& parent, const data::Key& key, const Family& f,
                 const std::string& image, std::optional<std::string> format,
                 const std::string& path) {
    addImageRecord(parent, key,
                   {.x = G::iOSValue(f.nativeX - 64, f.nativeX - 64, f.nativeX),
                    .nativeX = f.nativeX,
                    .nativeY = f.nativeY,
                    .width = f.width,
                    .height = f.height,
                    .image = image,
                    .format = std::move(format),
                    .path = path,
                    .iconFormat = ""});
}

void addList(data::Table& list, const Family& f, const std::string& format, int count,
             const std::string& pathBase) {
    for (int i = 1; i <= count; ++i)
        addRecordAt(list, i, f, seriesPicture(format, i), format,
                    pathBase + "[" + std::to_string(i) + "]");
}

// A record under a key of its own, without a pattern.
void addSingle(data::Table& parent, const char* key, const Family& f, const std::string& image,
               const std::string& path) {
    addRecordAt(parent, key, f, image, std::nullopt, path);
}

void buildMakeupEarlier() {
    G::makeup = data::Table("G::makeup");
    G::makeup_clothes_layer = data::Table("G::makeup_clothes_layer");
    G::makeup_scribble_layer = data::Table("G::makeup_scribble_layer");
    const std::string m = kMakeup;

    addList(G::makeup.child("model"), {62, 0, 638, 788}, "images/makeup/model/%d.png", 4,
            m + ".model");
    // The sidebar's record keeps its misspelt path.
    addSingle(G::makeup.child("sidebar"), "background", {612, 254, 156, 611},
              "images/makeup/sidebar/background/1.png", m + ".sidebar.backgroud");
    // The backgrounds' pictures are the iPad ones on every device; their pattern is not.
    data::Table& backgrounds = G::makeup.child("background");
    for (int i = 1; i <= 2; ++i)
        addRecordAt(backgrounds, i, {0, -35, 768, 236},
                    "images/makeup/background/" + std::to_string(i) + "_ipad.png",
                    "images/makeup/background/%d.png",
                    m + ".background[" + std::to_string(i) + "]");

    const std::string c = kClothes;
    struct Clothes {
        const char* key;
        Family place;
    };
    for (const Clothes& part :
         {Clothes{"pupil", {275, 490, 226, 59}}, Clothes{"hairs", {49, -22, 651, 941}},
          Clothes{"headwear", {76, 532, 580, 492}}, Clothes{"earrings", {217, 316, 345, 129}}})
        addList(G::makeup_clothes_layer.child(part.key), part.place,
                std::string("images/makeup/CL/") + part.key + "/%d.png", 1, c + "." + part.key);

    const std::string s = kScribble;
    data::Table& scribble = G::makeup_scribble_layer;
    struct Shaped {
        const char* family;
        Family place;
    };
    // Four shapes of four colours each; blusher also has its star.
    for (const Shaped& f :
         {Shaped{"eyebrow", {237, 543, 305, 58}}, Shaped{"eyelash", {222, 474, 333, 102}},
          Shaped{"eyeliner", {238, 485, 303, 73}}, Shaped{"blusher", {231, 321, 315, 195}}})
        for (int shape = 1; shape <= 4; ++shape) {
            const std::string key = "_" + std::to_string(shape);
            addList(scribble.child(f.family).child(key), f.place,
                    std::string("images/makeup/SL/") + f.family + "/" + std::to_string(shape) +
                        "/%d.png",
                    4, s + "." + f.family + "." + key);
        }
    addSingle(scribble.child("blusher"), "star", {231, 321, 315, 195},
              "images/makeup/SL/blusher/star/1.png", s + ".blusher.star");

    const Family shadow{229, 470, 322, 120};
    data::Table& eyeshadow = scribble.child("eyeshadow");
    addList(eyeshadow.child("solid_color"), shadow, "images/makeup/SL/eyeshadow/solid_color/%d.png",
            6, s + ".eyeshadow.solid_color");
    addList(eyeshadow.child("multi_color"), shadow, "images/makeup/SL/eyeshadow/double/%d.png", 5,
            s + ".eyeshadow.double_color");
    addSingle(eyeshadow, "star", shadow, "images/makeup/SL/eyeshadow/star/1.png",
              s + ".eyeshadow.star");
    // The three-colour list stands at index 1 of the family, under no key of its own.
    addList(eyeshadow.child(1), shadow, "images/makeup/SL/eyeshadow/three_color/%d.png", 5,
            s + ".eyeshadow.three_color");

    data::Table& lipstick = scribble.child("lipstick");
    addSingle(lipstick, "star", {325, 346, 129, 54}, "images/makeup/SL/lipstick/star/1.png",
              s + ".lipstick.star");
    addList(lipstick.child("solid_color"), {325, 346, 129, 54},
            "images/makeup/SL/lipstick/solid_color/%d.png", 8, s + ".lipstick.solid_color");
    addList(lipstick.child("multi_color"), {325, 311, 129, 89},
            "images/makeup/SL/lipstick/multi_color/%d.png", 8, s + ".lipstick.multi_color");
}

const bool registered =
    addBuilder("database_makeup", 20, buildMakeupEarlier, kEarlierMakeupVariant);
// The live form has none of the earlier tables.
const bool registeredLive = addBuilder("database_makeup", 20, [] {
    G::makeup = data::Table("G::makeup");
    G::makeup_clothes_layer = data::Table("G::makeup_clothes_layer");
    G::makeup_scribble_layer = data::Table("G::makeup_scribble_layer");
});

}  // namespace

}  // namespace database
