// The one reset puts back what a fresh process holds: each test here runs in a process
// of its own, so what it reads before touching anything is the fresh state. A whole
// game started and played is undone too.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DeviceClass.h"
#include "core/DevicePickers.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "core/SoundSettings.h"
#include "core/World.h"
#include "engine/DecodedPictureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Inspect.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "layers/ButtonLayer.h"
#include "layers/Layer.h"
#include "layers/LayerServices.h"
#include "layers/MenuLayer.h"
#include "layers/MenuServices.h"
#include "native/NativeHost.h"
#include "shell/LayerBridge.h"
#include "shell/Startup.h"

namespace {

// One piece of state: how to read it as text and how to disturb it.
struct Piece {
    const char* name;
    // Gives the value as text, so flags, numbers, strings and counts can all sit in one list and
    // be compared alike.
    std::function<std::string()> read;
    // Must leave a state whose `read` text differs from the fresh one; the first test checks this
    // for each piece.
    std::function<void()> disturb;
};

// Pointers convert to the flag too: the running scene reads as "true" when there is one and
// "false" when there is none.
std::string text(bool flag) {
    return flag ? "true" : "false";
}

// The order matters. Values are matched by index, and the disturbances run from top to bottom on
// shared state, so a later one meets what the earlier ones left behind.
const std::vector<Piece>& pieces() {
    static const std::vector<Piece> all = {
        {"G::characterId", [] { return std::to_string(G::characterId); },
         [] { G::characterId = 7; }},
        {"G::Hair", [] { return text(G::Hair.has_value()); }, [] { G::Hair = 3; }},
        {"G::MakupGirl", [] { return text(G::MakupGirl); }, [] { G::MakupGirl = true; }},
        {"G::firstToMap", [] { return text(G::firstToMap); }, [] { G::firstToMap = false; }},
        {"G::AppStoreID", [] { return G::AppStoreID; }, [] { G::AppStoreID = "123"; }},
        {"G::isIPAD", [] { return text(G::isIPAD); }, [] { G::isIPAD = true; }},
        {"G::isAndroid", [] { return text(G::isAndroid); }, [] { G::isAndroid = true; }},
        {"G::androidPickers", [] { return text(G::detail::androidPickers); },
         [] { G::useAndroidPickers(true); }},
        {"G::canvasSize", [] { return std::to_string(G::canvasSize.width); },
         [] {
             // The piece reads back the width alone, so the width has to differ from the fresh
             // canvas for the change to show.
             G::canvasSize = {640, 960};
         }},
        {"G::isSoundMute", [] { return text(G::isSoundMute); }, [] { G::isSoundMute = true; }},
        {"G::adsAlwaysExist", [] { return text(G::adsAlwaysExist); },
         [] { G::adsAlwaysExist = true; }},
        {"G::nilPic", [] { return G::nilPic; }, [] { G::nilPic = "blank.png"; }},
        {"module selections",
         [] { return shell::ModuleRegistry::instance().selected("scene_map"); },
         [] { shell::ModuleRegistry::instance().select("scene_map", "a test's map"); }},
        {"first scene", [] { return shell::firstScene(); },
         [] { shell::setFirstScene("scene_map"); }},
        {"layer services", [] { return text(layerServices().isAppInBackground()); },
         [] { layerServices().isAppInBackground = [] { return true; }; }},
        {"menu services", [] { return text(menuServices().createMapScene() == nullptr); },
         [] {
             // The read calls the service instead of checking that it is set, so the scene made
             // here turns its text from "true" to "false".
             MenuServices s;
             s.createMapScene = [] { return engine::Scene::create(); };
             installMenuServices(s);
         }},
        {"layer hooks", [] { return text(static_cast<bool>(shell::layerHooks().sendTouch)); },
         [] { shell::layerHooks().sendTouch = nullptr; }},
        {"button class settings",
         [] { return ButtonLayer::classSettings().defaultTouchSound.value_or("none"); },
         [] { ButtonLayer::classSettings().defaultTouchSound = "click.mp3"; }},
        {"menu class settings",
         [] { return text(MenuLayer::classSettings().vButtonPadding.has_value()); },
         [] { MenuLayer::classSettings().vButtonPadding = 12; }},
        {"touch intercepted", [] { return text(Layer::isGlobalTouchIntercepted()); },
         [] { Layer::setGlobalTouchIntercepted(true); }},
        {"running scene", [] { return text(engine::Director::instance().getRunningScene()); },
         [] { engine::Director::instance().runWithScene(engine::Scene::create()); }},
        {"texture cache", [] { return std::to_string(engine::TextureCache::instance().size()); },
         [] {
             // The picture below has a relative path, so the root must point at the bundle first.
             // The resource root piece comes next and replaces this value with its own.
             engine::FileUtils::instance().setResourceRoot(MAKEOVER_BUNDLE_DIR);
             engine::TextureCache::instance().addImage("demo/brush.png");
         }},
        {"resource root", [] { return engine::FileUtils::instance().getResourceRoot(); },
         [] { engine::FileUtils::instance().setResourceRoot("/nowhere"); }},
        {"nodes and textures alive",
         [] {
             // Three counts share one text: a change in one of them is enough to count as
             // disturbed, but the reset has to bring all three back to match.
             return std::to_string(engine::Node::liveCount()) + " nodes, " +
                    std::to_string(engine::Texture2D::liveTotals().textures) + " textures, " +
                    std::to_string(engine::DecodedPictureCache::instance().bytes()) +
                    " decoded bytes";
         },
         [] {
             // A carried layer with a picture read from a file: its carry reference is all
             // that holds it, and the freed picture's pixels would go to the decoded cache.
             engine::Node* layer = engine::Node::create();
             // The path is spelled out in full because the resource root is "/nowhere" by the time
             // this runs.
             layer->addChild(
                 engine::Sprite::createWithTexture(engine::TextureCache::instance().addImage(
                     std::string(MAKEOVER_BUNDLE_DIR) + "/demo/brush.png")));
             G::Model.carry(layer);
         }},
        {"open alerts", [] { return std::to_string(native::Alerts::instance().open().size()); },
         [] {
             // Nothing answers the alert, so it is still open when the state is read again.
             native::Alerts::instance().show({"title", "message", {"Cancel", "Yes"}, nullptr});
         }},
    };
    return all;
}

// Each value carries its piece's name, as in "G::characterId = 7", so a failed comparison of whole
// lists shows which piece differs.
std::vector<std::string> readAll() {
    std::vector<std::string> values;
    for (const Piece& piece : pieces())
        values.push_back(std::string(piece.name) + " = " + piece.read());
    return values;
}

// Reads the state three times: fresh, after every disturbance, and after the reset. The first and
// last must be equal.
TEST(WorldReset, PutsBackWhatAFreshProcessHolds) {
    // Has to come before anything else touches the game, since this reading is the standard for
    // the rest of the test.
    const std::vector<std::string> fresh = readAll();
    for (const Piece& piece : pieces()) piece.disturb();
    const std::vector<std::string> disturbed = readAll();
    // Guards the final comparison: a piece whose disturbance changed nothing would match after the
    // reset even if the reset ignored it.
    for (size_t i = 0; i < fresh.size(); ++i)
        EXPECT_NE(disturbed[i], fresh[i]) << "the test does not disturb " << pieces()[i].name;

    G::resetWorld();
    EXPECT_EQ(readAll(), fresh);
}

// Covers state that real play builds up together, where the other test sets pieces one at a time.
TEST(WorldReset, UndoesAStartedGame) {
    const std::vector<std::string> fresh = readAll();
    // The device and the resource root are set before the start, so the start-up already finds
    // them in place.
    engine::Platform::instance().setProfile(
        {engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}});
    engine::FileUtils::instance().setResourceRoot(MAKEOVER_BUNDLE_DIR);
    shell::startGame();
    engine::Director::instance().step();
    // Without a running scene there would be little for the reset to undo, and the comparison
    // below would prove almost nothing.
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);

    G::resetWorld();
    EXPECT_EQ(readAll(), fresh);
    // Equal lists show only that the node count is back where it began; this also pins it to zero,
    // so no node of the played game may outlive the reset.
    EXPECT_EQ(engine::Node::liveCount(), 0u);
}

}  // namespace
