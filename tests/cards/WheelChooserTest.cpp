// The wheel chooser, variant "wheel" of scene_selection: its table in place of
// G::selection, the wheel and its stand by device class, the turn of 18 degrees a second
// clockwise with the girls kept upright, the hit rules (inside the turning wheel and the
// girl's own turning rectangle, through the stand), the tap timeline (choice 0.3 s after
// the touch, scene change 1.3 s after the first tap with the girl chosen last, each voice
// cutting the one before) and the banner flag cleared on entering.

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "../common/IpadRecordChecks.h"
#include "../common/SimulatedClock.h"
#include "../common/TestNames.h"
#include "CardsFixture.h"
#include "core/Database.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "layers/SpriteLayer.h"
#include "scenes/choosers/board/FerrisWheel.h"

using namespace cards_test;

namespace {

constexpr const char* kModule = module_names::kSceneSelection;
constexpr int kWheelTag = 42, kStandTag = 41;
constexpr double kRadius = 283;

class Wheel : public CardsTest {
  protected:
    void startWheel(const Device& d = kIphone5) {
        startChooser(d, kModule, "wheel");
        enteredAt_ = now();
    }
    SpriteLayer* wheel() const { return dynamic_cast<SpriteLayer*>(child(kWheelTag)); }
    SpriteLayer* girl(int i) const {
        return wheel() ? dynamic_cast<SpriteLayer*>(wheel()->getChildByTag(i)) : nullptr;
    }
    engine::Vec2 hub() const { return centreOf(wheel()); }
    // A world point of the wheel's own coordinates, wherever the wheel has turned.
    engine::Vec2 onWheel(const engine::Vec2& local) const {
        return wheel()->convertToWorldSpace(local);
    }
    engine::Vec2 girlCentre(int i) const {
        return girl(i)->getParent()->convertToWorldSpace(girl(i)->getPosition());
    }
    double enteredAt_ = 0;
};

// The table's x values by device class, and the other fields of a record.
struct TableCase {
    const char* name;
    const char* group;
    const char* entry;  // "" for a record of its own
    ipad_records::Want want;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

class WheelTable : public Wheel, public ::testing::WithParamInterface<TableCase> {};

TEST_P(WheelTable, RecordsTakeTheirXFromTheIpadCornerAndTheirOwnPath) {
    const TableCase& c = GetParam();
    for (const Device& d : {kIphone4, kIphone5, kIpad, kAndroid}) {
        SCOPED_TRACE(d.name);
        startWheel(d);
        const data::Table& group = G::selection[c.group];
        const data::Table& record = *c.entry ? group[c.entry] : group;
        ipad_records::expectRecord(record, d.column == 2, c.want);
        EXPECT_EQ(record.has("format"), *c.entry != '\0');
        TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, WheelTable,
    ::testing::Values(TableCase{"stand",
                                "_1",
                                "model",
                                {95, 159, 63, 440, 601, "images/selection/ferries_wheel/1.png",
                                 "images.selection.ferries_wheel[1]"}},
                      TableCase{"wheel",
                                "_2",
                                "model",
                                {-46, 18, 228, 727, 725, "images/selection/ferries_wheel/2.png",
                                 "images.selection.ferries_wheel[2]"}},
                      TableCase{"girl 4 picture",
                                "_4",
                                "brand",
                                {-67, -3, 477, 201, 200, "images/selection/characters/4.png",
                                 "images.selection.characters[4]"}},
                      TableCase{"girl 2 name",
                                "_2",
                                "name",
                                {-9, 55, 517, 172, 66, "images/selection/2/1.png",
                                 "__G__selection._2[1]"}},
                      TableCase{"forward",
                                "forward",
                                "",
                                {586, 650, 933, 90, 79, "images/selection/forward/1.png",
                                 "images.selection.forward"}},
                      TableCase{"background",
                                "background",
                                "",
                                {-64, 0, 0, 768, 1024, "images/selection/background/1_ipad.png",
                                 "images.selection.background"}}),
    test_names::ByCaseName{});

TEST_F(Wheel, TheTableHasOnlyItsOwnKeysAndAVoicePerGirl) {
    startWheel();
    EXPECT_EQ(G::selection.size(), 6u);
    EXPECT_FALSE(G::selection.has("brand1"));
    EXPECT_EQ(G::selection["_3"].text("sound"), "sfx/partner/3.mp3");
    EXPECT_EQ(G::selection["_3"]["model"].text("format"), "images/selection/characters/%d.png");
}

struct WheelOn {
    Device device;
    double wheelX, wheelY, standX, standY, scale;
};

void PrintTo(const WheelOn& c, std::ostream* out) {
    *out << c.device.name;
}

class WheelLayout : public Wheel, public ::testing::WithParamInterface<WheelOn> {};

TEST_P(WheelLayout, WheelAndStandStandWhereTheDeviceClassPutsThem) {
    const WheelOn& c = GetParam();
    startWheel(c.device);
    ASSERT_NE(wheel(), nullptr);
    engine::Node* stand = child(kStandTag);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(bottomLeftOf(wheel()), engine::Vec2(c.wheelX, c.wheelY));
    EXPECT_EQ(bottomLeftOf(stand), engine::Vec2(c.standX, c.standY));
    EXPECT_DOUBLE_EQ(wheel()->getScale(), c.scale);
    EXPECT_DOUBLE_EQ(stand->getScale(), c.scale);
    EXPECT_EQ(wheel()->getLocalZOrder(), 9);
    EXPECT_EQ(stand->getLocalZOrder(), 10);
    EXPECT_EQ(wheel()->getTouchPriority(), 1);
    // Girl 1 straight above the hub, at the radius shown at the wheel's scale.
    const engine::Vec2 one = girlCentre(1) - hub();
    EXPECT_NEAR(one.x, 0, 1e-6);
    EXPECT_NEAR(one.y, kRadius * c.scale, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Devices, WheelLayout,
                         ::testing::Values(WheelOn{kIphone4, -46, 58, 100, -57, 0.75},
                                           WheelOn{kIphone5, -46, 168, 95, 33, 0.9},
                                           WheelOn{kIpad, 28, 158, 169, 23, 0.9},
                                           WheelOn{kAndroid, -46, 168, 95, 33, 0.9}),
                         [](const auto& info) { return std::string(info.param.device.name); });

TEST(WheelGeometry, GirlsStandAQuarterTurnApartCounterClockwiseFromTheTop) {
    const engine::Size size{727, 725};
    const struct {
        int girl;
        double dx, dy;
    } expected[] = {{1, 0, kRadius}, {2, -kRadius, 0}, {3, 0, -kRadius}, {4, kRadius, 0}};
    for (const auto& e : expected) {
        const engine::Vec2 at = cards::wheelGirlCentre(e.girl, size, kRadius);
        EXPECT_NEAR(at.x, 363.5 + e.dx, 1e-9) << e.girl;
        EXPECT_NEAR(at.y, 362.5 + e.dy, 1e-9) << e.girl;
    }
}

TEST_F(Wheel, TurnsEighteenDegreesASecondClockwiseAndKeepsTheGirlsUpright) {
    startWheel();
    const double scale = 0.9;
    advanceTo(enteredAt_ + 5);
    // A quarter turn clockwise: girl 1 now right of the hub, girl 2 above it.
    EXPECT_NEAR(std::fmod(wheel()->getRotation(), 360), 90, 0.5);
    const engine::Vec2 one = girlCentre(1) - hub();
    EXPECT_NEAR(one.x, kRadius * scale, 2);
    EXPECT_NEAR(one.y, 0, 2);
    for (int i = 1; i <= 4; ++i) {
        const double upright =
            wheel()->getRotation() + girl(i)->getRotation() + girl(i)->getSprite()->getRotation();
        EXPECT_NEAR(std::fmod(upright, 360), 0, 1e-6) << "girl " << i;
    }
}

TEST_F(Wheel, OnlyTouchesInsideTheWheelAndAGirlChooseThroughTheStand) {
    startWheel();
    // Girl 1's top reaches past the wheel picture's rectangle: that part is not hers.
    const engine::Size size = wheel()->getContentSize();
    const double girlTop = cards::wheelGirlCentre(1, size, kRadius).y + 100;
    ASSERT_GT(girlTop, size.height + 10);
    tap(onWheel({size.width / 2, size.height + 10}));
    advanceBy(0.5);
    EXPECT_EQ(G::characterId, 1);
    EXPECT_TRUE(records().loadings.empty());
    // The wheel between the girls does nothing either.
    tap(hub());
    advanceBy(0.5);
    EXPECT_TRUE(records().loadings.empty());
    EXPECT_EQ(G::characterId, 1);
    // Girl 3 passes behind the stand at the start; a tap there reaches her.
    tap(girlCentre(3));
    advanceBy(0.4);
    EXPECT_EQ(G::characterId, 3);
}

TEST_F(Wheel, TheFirstTapLeadsOnAfterOnePointThreeSecondsWithTheGirlChosenLast) {
    startWheel();
    const size_t mark = audioMark();
    advanceTo(enteredAt_ + 1);
    const double first = now();
    tap(girlCentre(2));
    advanceTo(first + 0.28);
    EXPECT_EQ(G::characterId, 1);
    advanceTo(first + 0.32);
    EXPECT_EQ(G::characterId, 2);
    advanceTo(first + 0.5);
    tap(girlCentre(4));
    advanceTo(first + 0.9);
    EXPECT_EQ(G::characterId, 4);
    advanceTo(first + 1.28);
    EXPECT_TRUE(records().loadings.empty());
    EXPECT_EQ(std::string(scene()->getModuleName()), kModule);
    advanceTo(first + 1.35);
    ASSERT_EQ(records().loadings.size(), 1u);
    EXPECT_EQ(records().loadings[0].adType, "");
    advanceTo(first + 2.5);
    EXPECT_EQ(records().loadings.size(), 1u);
    const recording::MadeScene* made = goOn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->module, module_names::kSceneMap);
    EXPECT_EQ(made->args.characterId, 4);
    EXPECT_TRUE(made->args.fromHome);

    // Each voice cuts the one before; the girls' presses make no sound.
    std::vector<std::string> audio = audioSince(mark);
    audio.erase(std::remove_if(audio.begin(), audio.end(),
                               [](const std::string& call) {
                                   return call != "stopAllEffects" &&
                                          call.rfind("playEffect", 0) != 0;
                               }),
                audio.end());
    const std::vector<std::string> expected = {"playEffect sfx/charactor/1.mp3", "stopAllEffects",
                                               "playEffect sfx/charactor/c2.mp3", "stopAllEffects",
                                               "playEffect sfx/charactor/c4.mp3"};
    EXPECT_EQ(audio, expected);
}

TEST_F(Wheel, EnteringClearsTheBannerFlagAndHidesTheBanner) {
    startWheel();
    G::showBannerAd = true;
    runScene(kModule);
    EXPECT_FALSE(G::showBannerAd);
    EXPECT_GE(adCalls("hideBannerAd"), 1);
    EXPECT_EQ(audioCalls("playMusic sfx/bgs/1.mp3 loop"), 2);
}

}  // namespace
