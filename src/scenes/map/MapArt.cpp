#include "scenes/map/MapArt.h"

#include "core/Log.h"
#include "engine/Action.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace scene_map {

namespace {

constexpr double kWingFrameSeconds = 0.11;
const engine::Rect kWingRect{0, 0, 78, 77};

// The atlas beside an exported file: "<folder>/<stem>0.png" and "<stem>0.plist".
std::string atlasOf(const std::string& exportFile, const char* extension) {
    const size_t dot = exportFile.find_last_of('.');
    return exportFile.substr(0, dot) + "0." + extension;
}

engine::SpriteFrame* wingFrame(const std::string& picture) {
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(picture);
    return texture ? engine::SpriteFrame::create(texture, kWingRect) : nullptr;
}

// Puts one frame on the sprite it runs on.
class ShowFrame : public engine::InstantAction {
  public:
    static ShowFrame* create(engine::SpriteFrame* frame) {
        auto* action = new ShowFrame();
        action->frame_ = frame;
        return action;
    }

  protected:
    void perform() override {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(target_))
            sprite->setSpriteFrame(frame_.get());
    }

  private:
    engine::RefPtr<engine::SpriteFrame> frame_;
};

}  // namespace

engine::Node* createPlayingArmature(const std::string& exportFile, const std::string& name) {
    engine::ArmatureDataManager::instance().addArmatureFileInfo(
        atlasOf(exportFile, "png"), atlasOf(exportFile, "plist"), exportFile);
    engine::Armature* armature = engine::Armature::create(name);
    if (!armature) {
        cclog("map: no animation \"%s\" in %s", name.c_str(), exportFile.c_str());
        return nullptr;
    }
    armature->getAnimation()->playWithIndex(0);
    return armature;
}

void unloadArmatureFile(const std::string& exportFile) {
    engine::ArmatureDataManager::instance().removeArmatureFileInfo(exportFile);
}

engine::Node* createParticle(const std::string& file) {
    return engine::ParticleSystem::create(file);
}

void stopParticle(engine::Node* system) {
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(system)) particles->stopSystem();
}

void restartParticle(engine::Node* system) {
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(system)) particles->resetSystem();
}

engine::Action* wingBeat(const std::string& folder) {
    engine::SpriteFrame* first = wingFrame(folder + "/2.png");
    engine::SpriteFrame* second = wingFrame(folder + "/1.png");
    if (!first || !second) {
        cclog("map: no wing pictures in %s", folder.c_str());
        return nullptr;
    }
    return engine::RepeatForever::create(engine::Sequence::createWith(
        ShowFrame::create(first), engine::DelayTime::create(kWingFrameSeconds),
        ShowFrame::create(second), engine::DelayTime::create(kWingFrameSeconds)));
}

}  // namespace scene_map
