// The skeletal and the TAV loading scenes, each selected in place of the live one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "LoadingFixture.h"
#include "engine/Armature.h"
#include "engine/ArmatureData.h"
#include "engine/FileUtils.h"
#include "engine/ProgressTimer.h"
#include "layers/SpriteLayer.h"

namespace loading_test {
namespace {

namespace fs = std::filesystem;

// Runs the alternative loading scenes against a chosen set of resources and checks their nodes,
// their ad requests and the moment the next scene is made. A test first settles the device, then
// the resource root and the variant, and only then creates the scene, which is built from whatever
// is in force at that moment. The armature data and the file lookup are shared instances, so they
// are reset after each test along with the fixture's own state.
class LoadingVariantTest : public LoadingTest {
  protected:
    // The shared instances let go of the temporary folder before it is deleted. The folder name is
    // empty unless useOneFrameAnimation ran, and then there is nothing to delete.
    void TearDown() override {
        engine::ArmatureDataManager::instance().reset();
        engine::FileUtils::instance().reset();
        if (!folder_.empty()) fs::remove_all(folder_);
        LoadingTest::TearDown();
    }

    // Call it before newLoadingScene: a scene that already exists keeps the module it was made
    // from.
    void select(const char* variant) {
        shell::ModuleRegistry::instance().select(scene_loading::kModule, variant);
    }

    // A resource folder whose loading animation is one looping frame long, so that it
    // reports a start and a loop end in its first step.
    void useOneFrameAnimation() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("loading-test-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "loadings/OMU/loading");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it. The empty bone lists mean that no picture files
        // are needed beside it.
        std::ofstream(folder_ / "loadings/OMU/loading/loading.ExportJson")
            << R"({"armature_data": [{"name": "loading", "bone_data": []}],
                  "animation_data": [{"name": "loading", "mov_data": [
                      {"name": "play", "dr": 1, "lp": true, "sc": 1, "mov_bone_data": []}]}]})";
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().setResourceRoot(folder_.string());
    }

    // No resource file at all: the animation is missing.
    void useNoResources() {
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().setResourceRoot("/nonexistent");
    }

    void useGeneratedResources() {
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().setResourceRoot(MAKEOVER_BUNDLE_DIR);
    }

    // Valid only while the loading scene is running. After the change, the running scene is the
    // plain one from nextScene(), which has no child to return.
    engine::Node* root() const {
        return engine::Director::instance().getRunningScene()->getChildren().front();
    }

  private:
    fs::path folder_;
};

// The event itself makes the change, without the 0.5 s that follows a finishing check. A start and
// a loop end arrive in the same step, so this also shows that the second event does not make
// another scene.
TEST_F(LoadingVariantTest, SkeletalSceneChangesOnceAtTheAnimationsFirstMovementEvent) {
    useOneFrameAnimation();
    select(scene_loading::kVariant2);
    engine::Director::instance().runWithScene(newLoadingScene("CBCP"));

    auto* background = dynamic_cast<SpriteLayer*>(root()->getChildByTag(10));
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(background->isVisible()) << "only the animation shows";
    ASSERT_NE(background->getSprite(), nullptr);
    EXPECT_EQ(background->getSprite()->picturePath(), "loadings/OMU/portrait/640x1136.png");
    EXPECT_EQ(root()->getChildByTag(11), nullptr) << "no progress slot";
    // The animation is looked up by its type rather than by a tag.
    engine::Armature* animation = nullptr;
    for (engine::Node* child : root()->getChildren())
        if (auto* found = dynamic_cast<engine::Armature*>(child)) animation = found;
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isVisible());
    EXPECT_EQ(animation->getLocalZOrder(), 0);
    // The middle of the 640 by 1136 screen that SetUp starts with.
    EXPECT_EQ(animation->getPosition(), engine::Vec2(320, 568));

    runUntil(5);
    ASSERT_EQ(madeAt.size(), 1u) << "further movement events change nothing";
    // One step at 60 frames a second.
    EXPECT_NEAR(madeAt[0], 1.0 / 60, kHalfFrame);
    EXPECT_TRUE(textureSteps.empty()) << "the change came before the preload";
    EXPECT_TRUE(requests().empty()) << "the request due at 1.5 s ended with the scene";
    EXPECT_EQ(bannerHides(), 1);
}

// One row of the runs without an animation. The ad service is in manual mode and no event is
// delivered, so a scene that waits for an ad always waits its full time.
struct SkeletalAdCase {
    const char* name;
    Device device;
    const char* adType;
    std::vector<AdCall> expectedRequests;
    // The finishing check plus 0.5 s. With no ad it is the check at 0.4 s, giving 0.9. On Android
    // the 60th check is at 0.4 + 59 * 0.1 = 6.3 s, giving 6.8.
    double expectedNextSceneAt;
};

// A failing case names itself in the test output.
void PrintTo(const SkeletalAdCase& c, std::ostream* out) {
    *out << c.name;
}

// Without its animation the scene goes on as the live one does. The preload comes
// 0.3 s after entering, so the first check that finds it done is the one at 0.4 s.
const SkeletalAdCase kSkeletalAdCases[] = {
    {"InterstitialKindMeansNoAd", kAndroid, "TP", {}, 0.9},
    // Asked for although ads do not apply; the 1 s wait runs out at the 11th check.
    {"FullAdOnIosWithoutAds",
     kIphone5,
     "FULLAD",
     {{1.4, "showInterstitial"}, {1.5, "showInterstitial"}},
     3.0},
    {"CrossPromoteOnAndroid",
     kAndroid,
     "CBCP",
     {{1.5, "showInterstitialCrossPromote"}, {3.3, "showInterstitialCrossPromote"}},
     6.8},
};

class SkeletalAdTest : public LoadingVariantTest,
                       public ::testing::WithParamInterface<SkeletalAdCase> {};

TEST_P(SkeletalAdTest, WithoutItsAnimationItGoesOnAfterTheWait) {
    const SkeletalAdCase& c = GetParam();
    // startAs comes first because it resets the world and replaces the ad manager; the rest is set
    // up on top of that.
    startAs(c.device);
    useNoResources();
    native::AdService::instance().setMode(native::AdMode::Manual);
    select(scene_loading::kVariant2);
    engine::Director::instance().runWithScene(newLoadingScene(c.adType));
    EXPECT_TRUE(logged("no loading animation"));
    // Checked before the first step, so it covers only what creating and entering the scene logs.
    EXPECT_FALSE(logged("=========="));

    // Three more seconds would reveal a second next scene or a late request.
    runUntil(c.expectedNextSceneAt + 3);
    ASSERT_EQ(madeAt.size(), 1u);
    EXPECT_NEAR(madeAt[0], c.expectedNextSceneAt, kHalfFrame);
    const std::vector<AdCall> got = requests();
    // Fatal, so that the loop below cannot index past the expected requests.
    ASSERT_EQ(got.size(), c.expectedRequests.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].call, c.expectedRequests[i].call) << "request " << i;
        EXPECT_NEAR(got[i].time, c.expectedRequests[i].time, kHalfFrame) << "request " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AdKinds, SkeletalAdTest, ::testing::ValuesIn(kSkeletalAdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one run along the clock: preload after 0.3 s, finishing check at 0.5 s, pictures fading
// until the next scene is made at 1.0 s.
TEST_F(LoadingVariantTest, TavSceneFillsItsBarAndFadesIntoTheNextScene) {
    startAs(kAndroid);
    useGeneratedResources();
    native::AdService::instance().setMode(native::AdMode::Auto);
    select(scene_loading::kVariantTAV);
    // An ad kind for which the live scene on Android does ask for an ad.
    engine::Scene* scene = newLoadingScene("CBCP", {"a.png"});
    EXPECT_FALSE(scene->adEventHandler) << "no ad, so no ad handler";
    engine::Director::instance().runWithScene(scene);

    auto* background = dynamic_cast<SpriteLayer*>(root()->getChildByTag(10));
    auto* frame = dynamic_cast<SpriteLayer*>(root()->getChildByTag(11));
    ASSERT_TRUE(background && background->getSprite() && frame && frame->getSprite());
    EXPECT_EQ(background->getSprite()->picturePath(), "loadings/TAV/portrait/640x1136.png");
    EXPECT_EQ(frame->getSprite()->picturePath(), "loadings/TAV/portrait/2.png");
    // The same place as the blank slot of the live scene on this device class.
    EXPECT_EQ(frame->getBoundingBox().origin, engine::Vec2(194, 179));
    auto* bar = dynamic_cast<engine::ProgressTimer*>(frame->getChildByTag(12));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->picturePath(), "loadings/TAV/portrait/1.png");
    EXPECT_EQ(bar->getLocalZOrder(), 10);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getMidpoint().x, 0);
    EXPECT_EQ(bar->getPosition(),
              engine::Vec2(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    EXPECT_EQ(bar->getPercentage(), 0);

    runUntil(0.25);
    EXPECT_TRUE(textureSteps.empty()) << "the preload comes 0.3 s after entering";
    EXPECT_GT(bar->getPercentage(), 0) << "the bar fills whatever the preload does";
    runUntil(0.35);
    // Only the first step is compared; adding a.png comes after it.
    EXPECT_EQ(textureSteps.front(), "free");
    runUntil(0.55);
    EXPECT_EQ(bar->getPercentage(), 100);
    // Halfway between the finishing check and the next scene, so each picture must be partly
    // faded. The opacity is read from the pictures, not from the layers that hold them.
    runUntil(0.75);
    for (engine::Node* picture :
         {background->getSprite(), frame->getSprite(), static_cast<engine::Node*>(bar)}) {
        EXPECT_GT(picture->getOpacity(), 0);
        EXPECT_LT(picture->getOpacity(), 255);
    }
    EXPECT_TRUE(madeAt.empty());

    // The node pointers taken above are not used past this point, since their scene is replaced
    // during this run.
    runUntil(3);
    ASSERT_EQ(madeAt.size(), 1u);
    EXPECT_NEAR(madeAt[0], 1.0, kHalfFrame) << "0.5 s after the check at 0.5 s";
    EXPECT_TRUE(requests().empty()) << "an ad kind has no effect";
    EXPECT_EQ(bannerHides(), 1);
}

// Only the layout is checked, so the clock is never stepped.
TEST_F(LoadingVariantTest, TavSceneInLandscape) {
    startAs(kIphone5Landscape);
    useGeneratedResources();
    select(scene_loading::kVariantTAV);
    engine::Director::instance().runWithScene(newLoadingScene(""));
    auto* background = dynamic_cast<SpriteLayer*>(root()->getChildByTag(10));
    auto* frame = dynamic_cast<SpriteLayer*>(root()->getChildByTag(11));
    ASSERT_TRUE(background && background->getSprite() && frame && frame->getSprite());
    EXPECT_EQ(background->getSprite()->picturePath(), "loadings/TAV/landscape/640x1136.png");
    EXPECT_EQ(frame->getSprite()->picturePath(), "loadings/TAV/landscape/2.png");
    EXPECT_EQ(frame->getBoundingBox().origin, engine::Vec2(443, 52));
    auto* bar = dynamic_cast<engine::ProgressTimer*>(frame->getChildByTag(12));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->picturePath(), "loadings/TAV/landscape/1.png");
}

}  // namespace
}  // namespace loading_test
