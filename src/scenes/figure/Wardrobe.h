#pragma once
// The girl's wardrobe: the nine garment categories in the carriage bench's order, the
// tags and start z orders of the model layer's children, each girl's default outfit,
// the hair-behind list, the dressing station's sounds and its sparkle systems.
//
// Every dressing scene takes this same form with data of its own: a `Wardrobe` table
// registered as a module. The girl's is the module "dress_wardrobe"; its categories are
// read from the data module when it loads.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/DataTable.h"
#include "core/ModuleNames.h"

namespace engine {
class Node;
}

namespace wardrobe {

constexpr const char* kModule = module_names::kDressWardrobe;
constexpr int kCharacters = 4;

// One value for each girl, girl 1 first.
template <class T>
using PerCharacter = std::array<T, kCharacters>;

// A row of the girl's category table.
struct CategoryDesign {
    const char* dataKey;  // its key under clothes_layer and icon of images.dress
    const char* tagKey;   // its key in the tag table: cloth1 ... cloth9
    int tag;
    PerCharacter<int> startZ;
    int lastId;  // the items are numbered 1 to lastId
    PerCharacter<int> defaultId;
    PerCharacter<bool> defaultVisible;
    bool keepsNumber;  // the default outfit keeps the default ids (the no-dress item)
};

// One entry of the category list, in bench order.
struct Category {
    const CategoryDesign* design;
    data::ImageRecord picture;  // x, y: bottom-left of the garment's first picture
    std::string format;         // the garment picture pattern, filled with the item id
    std::string iconFormat;     // the sidebar icon pattern
};

// One category of the default outfit record.
struct DefaultGarment {
    PerCharacter<std::string> picture;
    bool visible = false;                     // for the girl the record was made for
    std::optional<PerCharacter<int>> number;  // the default ids, short and long dress only
};

// The default outfit record: the defaults of all four girls; only `visible` depends on
// the girl it was made for.
struct DefaultOutfit {
    PerCharacter<std::string> eyebrow;
    PerCharacter<std::string> hair;
    PerCharacter<int> hairNum;
    std::array<DefaultGarment, 9> garments;  // _1 to _9, in bench order
    // The field _n (1 to 9).
    const DefaultGarment& field(int n) const { return garments.at(n - 1); }
};

// A sparkle system of the station: made stopped, started by the picks.
struct Sparkle {
    const char* file;
    int tag;
};

struct Wardrobe {
    std::vector<Category> benchOrderTable;            // _benchOrderTable
    std::map<std::string, int> tag;                   // _tag: the model's children by name
    std::map<std::string, PerCharacter<int>> zorder;  // _zorder: start z by name
    std::vector<int> hairlowTocape;
    std::string music, begin, carriage, landing;
    std::vector<std::string> randsound;
    std::vector<Sparkle> sparkles;  // the six made by setStrangleParticle, in order
    std::string pickEmitter;        // for the device class in force
    std::string ambientStars;

    size_t countDressup() const { return benchOrderTable.size(); }
    int tagOf(const std::string& name) const;
    int zOf(const std::string& name, int characterId) const;
};

// The girl's wardrobe (loads the module on first use).
const Wardrobe& girl();

// Tags of the model's other children and the hairs' start z.
constexpr int kTagBody = 23, kTagClosedEye = 35, kTagEyebrow = 32, kTagHair = 31;
constexpr int kTagCapeDown = 39, kTagFlyIn = 9527;
constexpr int kZHairBehind = 80, kZHairFront = 155;

// The default hair number of a girl (1 to 4).
int defaultHairNumber(int characterId);

// A new default outfit record for the girl (1 to 4; other numbers are logged and
// taken as 1).
DefaultOutfit configDefaultTable(int characterId);

// The hair's z for the picked hair: behind the garments (80) for a hair of the
// hair-behind list, in front of the dresses (155) for any other, and the girl's start
// z while no hair is picked.
int hairZ(std::optional<int> pickedHair, int characterId);

// Makes the six stopped sparkle systems in the background layer, each at its start
// place (z 1001, the table's tags), in table order.
void setStrangleParticle(engine::Node* backgroundLayer);

}  // namespace wardrobe
