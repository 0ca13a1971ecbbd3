#pragma once
// The nail station played on the simulated clock: the game started as one device with
// the generated resources, the loading scene and the stations of play recorded, and a
// live `scene_handmakeup` opened as a caller would open it. Helpers drive the bench
// tools' own touches (the bench's pick-up gesture is the layers' business), stroke a
// brush over a nail and read the nails' pixels.

#include <string>
#include <vector>

#include "../map/MapFixture.h"
#include "core/ModuleNames.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "layers/ToolLayer.h"
#include "native/AdsPopupManager.h"
#include "scenes/nails/NailStation.h"

namespace nails_test {

using map_test::Device;
using map_test::kAndroid;
using map_test::kIpad;
using map_test::kIphone4;
using map_test::kIphone5;
using scene_handmakeup::Finish;
using scene_handmakeup::Nail;
using scene_handmakeup::NailStation;

inline const Device kDevices[] = {kIphone4, kIphone5, kIpad, kAndroid};

// The finger bench's tools by their place on page 1 and 2.
enum FingerTool : int {
    kRemoverBottle = 1,
    kRemoverBrush,
    kMattBottle,
    kMattBrush,
    kLightBottle,
    kLightBrush,
    kGlitterBottle,
    kGlitterBrush
};

class NailTest : public map_test::MapTest {
  protected:
    // Starts the game as the device and opens the station for the girl.
    void open(const Device& device, int girl = 1, bool fromMap = false) {
        startAs(device);
        engine::Random::instance().seed(7);
        engine::AudioEngine::instance().clearCalls();
        shell::SceneArgs args;
        args.characterId = girl;
        args.fromMap = fromMap;
        engine::Director::instance().replaceScene(
            shell::createScene(module_names::kSceneHandmakeup, args));
        step();
    }

    NailStation* station() const {
        return scene_handmakeup::stationOf(engine::Director::instance().getRunningScene());
    }
    ToolLayer* tool(int page, int n) const { return station()->fingerTool(page, n); }

    // Past the entry's touch block.
    void settle() { advance(2.2); }

    static engine::Vec2 worldCentre(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // A touch on the finger's touch zone of the hand on show, through the scene.
    void touchFinger(int fingerTag) {
        const scene_handmakeup::Finger* f = scene_handmakeup::fingerOf(fingerTag);
        tap(worldCentre(station()->hand->getChildByTag(f->zoneTag)));
        step(2);
    }
    void openFinger(int fingerTag) {
        touchFinger(fingerTag);
        advance(0.9);  // the bench has glided to its first page
    }
    void returnToHand() {
        ASSERT_TRUE(station()->_whichFinger);
        station()->onBackward(station()->_whichFinger->tag, station()->_whichFLayer->layer.get());
        step();
    }

    // A touch of the tool where it lies, released at once (a tap on a static tool).
    void touchTool(ToolLayer* t) {
        const engine::Vec2 at = worldCentre(t);
        t->onTouch(engine::TouchPhase::Began, at.x, at.y);
        step();
        t->onTouch(engine::TouchPhase::Ended, at.x, at.y);
        step(40);
    }

    // Drags the brush's tip from `from` to `to` (world). The tool's tip follows the
    // finger one event late, and a stroke joins every point it paints, so the brush is
    // first set down with its tip on `from` (as if carried there) and put back after.
    void stroke(ToolLayer* t, const engine::Vec2& from, const engine::Vec2& to) {
        const engine::Vec2 rest = t->getPosition();
        const engine::Vec2 tipFromCentre =
            t->convertToWorldSpace(t->toolPointLocal) -
            t->convertToWorldSpace(
                engine::Vec2(t->getContentSize().width / 2, t->getContentSize().height / 2));
        const engine::Vec2 centre = from - tipFromCentre;
        t->setPosition(t->getParent()->convertToNodeSpace(centre));
        t->onTouch(engine::TouchPhase::Began, centre.x, centre.y);
        step();
        const engine::Vec2 delta = to - from;
        for (int i = 0; i <= 10; ++i) {
            t->onTouch(engine::TouchPhase::Moved, centre.x + delta.x * i / 10,
                       centre.y + delta.y * i / 10);
            step();
        }
        // One more event paints where the last move left the tip.
        t->onTouch(engine::TouchPhase::Moved, centre.x + delta.x, centre.y + delta.y);
        step();
        t->onTouch(engine::TouchPhase::Ended, centre.x + delta.x, centre.y + delta.y);
        step(40);
        t->stopAllActions();
        t->setPosition(rest);
        step();
    }
    // A stroke across the middle of the open nail, from its left to its right quarter.
    void strokeNail(ToolLayer* t, const Nail& n) {
        const engine::Vec2 c = nailCentre(n);
        const double w = n.finger->diamondSize.width / 4;
        stroke(t, {c.x - w, c.y}, {c.x + w, c.y});
    }

    // The world centre of a nail's colour picture.
    static engine::Vec2 nailCentre(const Nail& n) { return worldCentre(n.colour()); }

    // The painted pixel of a scratch layer at a world point (premultiplied 0xAARRGGBB).
    static uint32_t paintedAt(ScratchLayer* layer, const engine::Vec2& world) {
        const engine::Vec2 local = layer->renderTexture->convertToNodeSpace(world);
        const engine::Image& image = layer->renderTexture->image();
        const int x = static_cast<int>(local.x);
        const int y = image.height() - 1 - static_cast<int>(local.y);
        return image.pixel(x, y);
    }
    // The pixel of the picture file at the same point of the layer.
    static uint32_t pictureAt(const std::string& path, ScratchLayer* layer,
                              const engine::Vec2& world) {
        engine::RefPtr<engine::Sprite> picture(engine::Sprite::create(path));
        const engine::Vec2 local = layer->renderTexture->convertToNodeSpace(world);
        const engine::Image& image = picture->getTexture()->image();
        return image.pixel(static_cast<int>(local.x),
                           image.height() - 1 - static_cast<int>(local.y));
    }
    static std::string sourceOf(ScratchLayer* layer) {
        return layer && layer->scratchSprite ? layer->scratchSprite->picturePath() : "";
    }
    static std::string pictureOf(Layer* layer) {
        auto* sprite = dynamic_cast<SpriteLayer*>(layer);
        return sprite && sprite->getSprite() ? sprite->getSprite()->picturePath() : "";
    }

    // Taps the sidebar's item with the tag once the sidebar has slid in and scrolled.
    void tapItem(int tag) {
        advance(0.5);
        Sidebar* sidebar = station()->sidebar;
        engine::Node* item = sidebar->container->getChildByTag(tag);
        ASSERT_NE(item, nullptr) << "no sidebar item " << tag;
        sidebar->scrollView->setContentOffset(
            engine::Vec2(0, sidebar->viewSize().height / 2 - item->getPositionY()));
        step();
        tap(worldCentre(item));
        step();
    }

    // The ad calls made since the game started ("showInterstitial", ...).
    static std::vector<std::string> adCalls() {
        auto* ads = dynamic_cast<native::SimulatedAds*>(native::AdsPopupManager::sharedManager());
        return ads ? ads->calls() : std::vector<std::string>{};
    }
    static int countOf(const std::vector<std::string>& calls, const std::string& call) {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }

    int effectCount(const std::string& sound) const {
        int n = 0;
        for (const std::string& e : effectsPlayed()) n += e == sound;
        return n;
    }
};

// The station open for girl 1 on an iPhone 5, past its entry's touch block.
class OpenNailTest : public NailTest {
  protected:
    void SetUp() override {
        NailTest::SetUp();
        open(kIphone5);
        settle();
    }
    Nail& nailOf(int finger, int hand = scene_handmakeup::_tagLeftHand) {
        return station()->nail(hand, finger);
    }
    static Layer* zone(const Nail& n) {
        return dynamic_cast<Layer*>(n.layer->getChildByTag(scene_handmakeup::_tagDiamond));
    }
};

}  // namespace nails_test
