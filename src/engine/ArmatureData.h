#pragma once
// Exported armature files (".ExportJson") as far as the game needs them: the bones
// with their pictures, and the movements that key each bone over frames.
//
// Read of the file: "armature_data" (name; "bone_data": name, parent, x, y, z, cX,
// cY, kX, kY and "display_data" names, which are sprite-frame names),
// "animation_data" (name; "mov_data": name, dr frames, lp loop, sc speed;
// "mov_bone_data": name, "frame_data": fi, x, y, cX, cY, kX, kY, dI, tweenFrame, evt),
// and "config_file_path" / "config_png_path" (sheets beside the file, whose frames
// are added to the sprite-frame cache). Frame values add to the bone's own (scales
// multiply); kX/kY are radians, clockwise; movements run at 60 frames a second
// times their speed.
//
// Armatures are registered by name. A file that defines a name already registered
// replaces it (the two sets of chooser animations are never loaded in one run).
// Unloading a file drops its names; armatures already made keep their data.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ArmatureBone {
    std::string name, parent;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, skew = 0;
    int z = 0;
    std::vector<std::string> displays;
};

struct BoneKey {
    int frame = 0;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, skew = 0;
    int display = 0;
    bool tween = true;
    std::string event;
};

struct ArmatureMovement {
    std::string name;
    int duration = 1;  // frames
    bool loop = true;
    double speed = 1;
    std::map<std::string, std::vector<BoneKey>> bones;
};

struct ArmatureDefinition {
    std::string name;
    std::vector<ArmatureBone> bones;
    std::vector<ArmatureMovement> movements;
};

class ArmatureDataManager {
  public:
    static ArmatureDataManager& instance();

    // Reads an exported file and the sheets it names; false (and a log line) when
    // the file is missing or unreadable.
    bool addArmatureFileInfo(const std::string& exportJson);
    // The same with a picture and sheet given first (added to the frame cache).
    bool addArmatureFileInfo(const std::string& image, const std::string& plist,
                             const std::string& exportJson);
    void removeArmatureFileInfo(const std::string& exportJson);
    // The exported files read and not yet removed, in path order.
    std::vector<std::string> loadedFiles() const;

    std::shared_ptr<const ArmatureDefinition> find(const std::string& name) const;
    void reset() {
        byName_.clear();
        byFile_.clear();
    }

  private:
    std::map<std::string, std::shared_ptr<const ArmatureDefinition>> byName_;
    std::map<std::string, std::vector<std::shared_ptr<const ArmatureDefinition>>> byFile_;
};

}  // namespace engine
