/*
 * Turns selection records into points, builds picture paths and creates the animated girls. Window
 * numbers go straight into the file names, with no range check.
 */
#include "scenes/choosers/window/WindowPictures.h"

#include "core/Database.h"
#include "engine/Armature.h"

namespace characters {

namespace {

// For k = 2 and the suffix "0.png" this gives
// images/animation/choose/mainchoose2/mainchoose20.png.
std::string girlFile(int k, const char* suffix) {
    const std::string name = "mainchoose" + std::to_string(k);
    return "images/animation/choose/" + name + "/" + name + suffix;
}

}  // namespace

engine::Vec2 selectionPoint(const char* group, int index) {
    const data::ImageRecord record = data::recordOf(database::images["selection"][group][index]);
    return {record.x, record.y};
}

WindowRecords WindowRecords::read() {
    // Positional, in the order of the struct's fields; all are Vec2, so a swapped pair would still
    // compile.
    return {selectionPoint("window", 1), selectionPoint("window", 6), selectionPoint("window", 7),
            selectionPoint("window", 8), selectionPoint("small", 1),  selectionPoint("big", 1),
            selectionPoint("brand", 1)};
}

std::string numberedPicture(const char* folder, int k) {
    return std::string("images/selection/") + folder + "/" + std::to_string(k) + ".png";
}

engine::Armature* windowGirl(int k) {
    // The files are registered before create, which finds the armature by its name.
    engine::ArmatureDataManager::instance().addArmatureFileInfo(
        girlFile(k, "0.png"), girlFile(k, "0.plist"), girlFile(k, ".ExportJson"));
    engine::Armature* girl = engine::Armature::create("mainchoose" + std::to_string(k));
    if (girl) girl->getAnimation()->playWithIndex(0);
    return girl;
}

}  // namespace characters
