#include "core/World.h"

#include <algorithm>
#include <vector>

#include "core/Canvas.h"
#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/Media.h"
#include "core/ModuleRegistry.h"
#include "core/SoundSettings.h"
#include "engine/ArmatureData.h"
#include "engine/Audio.h"
#include "engine/DecodedPictureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Guard.h"
#include "engine/Ref.h"
#include "engine/ResourceLog.h"
#include "engine/ScaledTextureCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "native/AdsPopupManager.h"
#include "native/Flurry.h"
#include "native/NativeHost.h"
#include "native/Utils.h"

namespace G {

namespace {

struct PartReset {
    WorldPart part;
    std::function<void()> reset;
};

std::vector<PartReset>& partResets() {
    static std::vector<PartReset> resets;
    return resets;
}

void resetEngine() {
    engine::Director::instance().reset();
    engine::AutoreleasePool::instance().drain();
    engine::AudioEngine::instance().reset();
    engine::TextureCache::instance().reset();
    engine::ScaledTextureCache::instance().reset();
    engine::DecodedPictureCache::instance().reset();
    engine::SpriteFrameCache::instance().reset();
    engine::ArmatureDataManager::instance().reset();
    engine::resetResourceLog();
    engine::FileUtils::instance().reset();
    engine::setErrorHandler(nullptr);  // the globals install the game's handler
}

void resetNative() {
    native::resetAll();
    native::Utils::reset();
    native::Flurry::reset();
    native::AdsPopupManager::replaceShared(nullptr);
}

void resetCore() {
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    modules.unloadAll();
    modules.clearSelections();
    shell::resetMedia();
    isIPAD = isIPHONE = isIPHONE5 = isAndroid = isDesktopPlayer = isOrientationLandscape = false;
    useAndroidPickers(false);
    loadScreenValues();
    loadSoundSettings();
    loadLifecycleValues();
    loadGameState();
}

}  // namespace

bool registerWorldReset(WorldPart part, std::function<void()> reset) {
    partResets().push_back({part, std::move(reset)});
    return true;
}

void resetWorld() {
    // Scenes first, so that what they hold goes before the globals it points into.
    resetEngine();
    resetNative();
    resetCore();
    std::vector<PartReset> resets = partResets();
    std::stable_sort(resets.begin(), resets.end(),
                     [](const PartReset& a, const PartReset& b) { return a.part < b.part; });
    for (const PartReset& r : resets) r.reset();
    // What the globals let go (a carried layer, with its children and pictures) is
    // freed now, not at the end of a step of the next world.
    engine::AutoreleasePool::instance().drain();
    // Their pixels went to the decoded pictures, which a fresh process holds empty.
    engine::DecodedPictureCache::instance().reset();
}

}  // namespace G
