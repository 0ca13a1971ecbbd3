#pragma once
// The whole game started afresh as one device with a carousel running. The loading
// scene and the scenes the carousels lead to are replaced by recorders (variants
// selected in the module registry), so a test reads what the confirm hands on.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../common/SceneRecorders.h"
#include "../home/GameFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleRegistry.h"
#include "engine/Sprite.h"
#include "layers/SpriteLayer.h"
#include "scenes/partner/Carousel.h"
#include "shell/SceneLoading.h"

namespace carousel_test {

using home_test::Device;
using recording::LoadingCall;
using recording::MadeScene;

inline constexpr const char* kRecordVariant = "carousel-test:record";
inline const std::vector<std::string> kRecordedScenes = {"scene_dress_man", "scene_map",
                                                         "scene_dress_ladybro"};

struct Recorders {
    std::vector<LoadingCall> loadings;
    std::vector<MadeScene> scenes;
};
Recorders& recorders();

// One carousel and what its layout table says of it.
struct Look {
    const char* name;
    const char* module;   // the module a test makes
    const char* variant;  // selected for it, or ""
    bool partner;         // writes G::partnerId, else G::characterId
    const char* voice;    // of choice n, "%d" for n
    const char* plateGroup;
    double quarterSeconds;
    bool swipe, pulse, automatic;
    // The front index after one right-arrow turn from the start.
    int frontAfterRightArrow;
    const char* nextModule;
    double leaveDelay;
    std::optional<int> fixedArgument;  // the next scene's argument whatever was chosen
    // The bottom-left corners of pictures 1 to 4 at an angle of 0, per device class.
    std::array<std::array<engine::Vec2, 4>, 3> corners;
};

inline void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

inline const Look kPartner{"partner",
                           "scene_selection",
                           "",
                           true,
                           "sfx/baby/b%d.mp3",
                           "brand1",
                           0.45,
                           true,
                           true,
                           false,
                           1,
                           "scene_dress_man",
                           0.5,
                           std::nullopt,
                           {{{{{130.87, 40.00}, {280, 90}, {129.13, 140.00}, {-20, 90}}},
                             {{{170.87, 40.00}, {320, 90}, {169.13, 140.00}, {20, 90}}},
                             {{{210.87, 0.00}, {360, 50}, {209.13, 100.00}, {60, 50}}}}}};
inline const Look kGirls{"girls",
                         "scene_characters5",
                         "",
                         false,
                         "sfx/charactor/c%d.mp3",
                         "brand",
                         0.54,
                         true,
                         true,
                         false,
                         1,
                         "scene_map",
                         0.5,
                         std::nullopt,
                         {{{{{41.13, 25.00}, {200, 90}, {38.87, 155.00}, {-120, 90}}},
                           {{{81.13, 25.00}, {240, 90}, {78.87, 155.00}, {-80, 90}}},
                           {{{121.13, 35.00}, {280, 100}, {118.87, 165.00}, {-40, 100}}}}}};
inline const Look kEarlier{"earlier",
                           "scene_selection",
                           "scene_selection1",
                           false,
                           "sfx/baby/b%d.mp3",
                           "brand1",
                           0.9,
                           false,
                           false,
                           true,
                           3,
                           "scene_dress_ladybro",
                           1.0,
                           1,
                           {{{{{101.75, -49.98}, {200, 50}, {98.25, 149.98}, {0, 50}}},
                             {{{141.75, 50.02}, {240, 150}, {138.25, 249.98}, {40, 150}}},
                             {{{181.75, 0.02}, {280, 100}, {178.25, 199.98}, {80, 100}}}}}};

inline const Look kLooks[] = {kPartner, kGirls, kEarlier};

inline std::string filled(const std::string& pattern, int n) {
    std::string text = pattern;
    text.replace(text.find("%d"), 2, std::to_string(n));
    return text;
}

class CarouselTest : public home_test::GameTest {
  protected:
    void TearDown() override {
        home_test::GameTest::TearDown();
        shell::ModuleRegistry::instance().clearSelections();
        recorders() = Recorders{};
    }

    // Starts the game as the device with the recorders in place and enters the
    // carousel; the clock then counts from its entry.
    void enter(const Look& look, const Device& device = home_test::kIphone5) {
        look_ = &look;
        start(device, [&look] {
            shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
            modules.select(scene_loading::kModule, kRecordVariant);
            for (const std::string& name : kRecordedScenes) modules.select(name, kRecordVariant);
            if (*look.variant) modules.select(look.module, look.variant);
        });
        recorders() = Recorders{};
        runScene(look.module);
        t0 = now();
    }
    void at(double seconds) { advanceTo(t0 + seconds); }

    carousel::CarouselLayer* layer() const {
        return dynamic_cast<carousel::CarouselLayer*>(root());
    }
    int front() const { return layer()->front(); }
    int angle() const { return layer()->angle(); }
    int& chosen() const { return look_->partner ? G::partnerId : G::characterId; }

    // The picture the plate shows, and the one it shows for choice n.
    std::string platePicture() const {
        auto* plate = dynamic_cast<SpriteLayer*>(child(carousel::kPlateTag));
        return plate && plate->getSprite() ? plate->getSprite()->picturePath() : "";
    }
    std::string plateOf(int n) const { return G::selection[look_->plateGroup][n].text("image"); }
    std::string voiceOf(int n) const { return "playEffect " + filled(look_->voice, n); }

    // The picture standing lowest: the one in front.
    int inFront() const {
        int best = 0;
        double lowest = 1e9;
        for (int n = 1; n <= 4; ++n) {
            const double y = bottomLeftOf(child(n)).y;
            if (y < lowest) lowest = y, best = n;
        }
        return best;
    }

    // A tap on an arrow, and the steps until its click has started a turn (the front
    // changes as a turn starts). Returns false when no turn started within a second.
    bool clickArrow(int tag) {
        const int before = front();
        tapNode(tag);
        const double until = now() + 1;
        while (front() == before && now() < until) engine::Director::instance().step();
        return front() != before;
    }
    // Steps until every turn has ended.
    void settle() { advanceBy(2 * look_->quarterSeconds + 0.1); }

    void move(const engine::Vec2& to) {
        engine::Director::instance().dispatchTouch(engine::TouchPhase::Moved, to);
    }
    // A press on the root (where no arrow, plate or picture is), a move to `to`, and
    // the release there.
    void swipe(const engine::Vec2& from, const engine::Vec2& to) {
        press(from);
        engine::Director::instance().step();
        move(to);
        engine::Director::instance().step();
        release(to);
    }
    void touchPlate() {
        const engine::Vec2 at = centreOf(child(carousel::kPlateTag));
        press(at);
        engine::Director::instance().step();
        release(at);
    }

    const Look* look_ = &kPartner;
    double t0 = 0;
};

}  // namespace carousel_test
