/*
 * Defines the variables that scenes share through namespace G and puts them back to their starting
 * values. Two resets split the work: loadLifecycleValues empties the hooks and clears
 * isBackground, while loadGameState covers the rest and drops what loadingPage and the three carry
 * slots hold. The starting values stand both in the definitions and in the resets, so a change to
 * one must be made in the other. registerStateDump hands the engine a callback that turns many of
 * these values into text.
 */
#include "core/GameState.h"

#include "core/SoundSettings.h"
#include "engine/Inspect.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace G {

std::function<void()> onApplicationDidFinishLaunching;
std::function<void()> onApplicationWillEnterForeground;
std::function<void()> onApplicationDidEnterBackground;
// Atomic, so one thread can set it while another reads it without a data race.
std::atomic<bool> isBackground{false};
std::string AppStoreID;
bool isTopBanner = true;
bool showBannerAd = false;
std::optional<int> adsType;
engine::Ref* loadingPage = nullptr;

bool isHomeInit = true;
int characterId = 1;
int partnerId = 1;
int sceneId = 1;
std::optional<int> Hair;
std::optional<int> Head;
std::optional<int> Earring;
std::optional<int> Pupil;
std::optional<int> HairID;
std::optional<int> EyebrowToolID;
std::optional<int> EyebrowID;
CarrySlot Model;
CarrySlot AnotherModel;
CarrySlot MakeupLayer;
bool MakupGirl = false;
bool DressupGirl = false;
bool DressupMan = false;
int version = 2;
bool firstToMap = true;
bool firstToMakeup = true;

void loadLifecycleValues() {
    onApplicationDidFinishLaunching = nullptr;
    onApplicationWillEnterForeground = nullptr;
    onApplicationDidEnterBackground = nullptr;
    isBackground = false;
}

void loadGameState() {
    AppStoreID.clear();
    isTopBanner = true;
    showBannerAd = false;
    adsType.reset();
    // The loading page of an earlier start is the one texture the game itself holds.
    if (loadingPage) loadingPage->release();
    // Cleared right after the release, so that a further call cannot release the same texture
    // twice.
    loadingPage = nullptr;
    isHomeInit = true;
    characterId = 1;
    partnerId = 1;
    sceneId = 1;
    Hair.reset();
    Head.reset();
    Earring.reset();
    Pupil.reset();
    HairID.reset();
    EyebrowToolID.reset();
    EyebrowID.reset();
    // A layer carried when the engine was reset is detached: its carry reference is
    // all that keeps it.
    Model.letGo();
    AnotherModel.letGo();
    MakeupLayer.letGo();
    MakupGirl = false;
    DressupGirl = false;
    DressupMan = false;
    version = 2;
    firstToMap = true;
    firstToMakeup = true;
}

namespace {

// A plain int passed to text would convert to bool and land here, printing 2 as "true"; that is
// why the ids and version go through std::to_string instead.
std::string text(bool flag) {
    return flag ? "true" : "false";
}
// An unset choice prints "none", which keeps it apart from a choice of 0, printed as "0".
std::string text(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "none";
}
// A filled slot gives the node's class name and its reference count, for example "(refs 2,
// carried)", or just "(refs 1)" when the slot holds no carry reference.
std::string text(const CarrySlot& slot) {
    const engine::Node* node = slot.get();
    if (!node) return "none";
    return node->className() + " (refs " + std::to_string(node->getReferenceCount()) +
           (slot.holdsCarry() ? ", carried)" : ")");
}

}  // namespace

void registerStateDump() {
    // The lambda captures nothing and reads the globals when it runs, so it shows current values
    // even after loadGameState has reset them. A new variable appears in the dump only once it
    // gets a line here.
    engine::setStateDumper([] {
        return engine::StateLines{
            {"G::isHomeInit", text(isHomeInit)},
            {"G::characterId", std::to_string(characterId)},
            {"G::partnerId", std::to_string(partnerId)},
            {"G::sceneId", std::to_string(sceneId)},
            {"G::Hair", text(Hair)},
            {"G::Head", text(Head)},
            {"G::Earring", text(Earring)},
            {"G::Pupil", text(Pupil)},
            {"G::HairID", text(HairID)},
            {"G::EyebrowToolID", text(EyebrowToolID)},
            {"G::EyebrowID", text(EyebrowID)},
            {"G::Model", text(Model)},
            {"G::AnotherModel", text(AnotherModel)},
            {"G::MakeupLayer", text(MakeupLayer)},
            {"G::MakupGirl", text(MakupGirl)},
            {"G::DressupGirl", text(DressupGirl)},
            {"G::DressupMan", text(DressupMan)},
            {"G::version", std::to_string(version)},
            {"G::firstToMap", text(firstToMap)},
            {"G::firstToMakeup", text(firstToMakeup)},
            {"G::isBackground", text(isBackground.load())},
            {"G::isSoundMute", text(isSoundMute)},
            {"G::showBannerAd", text(showBannerAd)},
            {"G::adsType", text(adsType)},
        };
    });
}

}  // namespace G
