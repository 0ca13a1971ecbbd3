// What the live loading scene and its first variant show, per device class and
// orientation, and that the variant stands in for the live module when selected.

#include <gtest/gtest.h>

#include <ostream>

#include "LoadingFixture.h"
#include "layers/SpriteLayer.h"

namespace loading_test {
namespace {

// Compares the node tree of a newly created loading scene with a table of expected pictures and
// places. Each row passes its device profile through startAs, which sets the design size and the
// globals, then selects a module and creates the scene, in that order. The scene is inspected
// without being run, so its layout has to be complete once create returns. One further test runs
// the variant on the simulated clock.
struct LayoutCase {
    const char* name;
    Device device;
    const char* variant;  // "" for the live module
    const char* art;
    engine::Vec2 slot;
};

// A failing case names itself in the test output.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// Wider than tall, which is how startAs recognises landscape when it picks the design size.
const Device kIphone4Landscape{engine::OsKind::Ios, engine::IosTarget::Iphone, {960, 640}};
const Device kIpadLandscape{engine::OsKind::Ios, engine::IosTarget::Ipad, {2048, 1536}};

// The file names keep the portrait order of the sizes, so a 1136 by 640 screen takes
// landscape/640x1136.png. The variant rows expect portrait art even on a landscape screen, and the
// slot at the origin.
const LayoutCase kLayoutCases[] = {
    {"Iphone4", kIphone4, "", "loadings/OMU/portrait/640x960.png", {192, 124}},
    {"Iphone5", kIphone5, "", "loadings/OMU/portrait/640x1136.png", {194, 179}},
    {"Ipad", kIpad, "", "loadings/OMU/portrait/768x1024.png", {255, 107}},
    {"AndroidTakesIphone5", kAndroid, "", "loadings/OMU/portrait/640x1136.png", {194, 179}},
    {"Iphone4Landscape", kIphone4Landscape, "", "loadings/OMU/landscape/640x960.png", {353, 58}},
    {"Iphone5Landscape", kIphone5Landscape, "", "loadings/OMU/landscape/640x1136.png", {443, 52}},
    {"IpadLandscape", kIpadLandscape, "", "loadings/OMU/landscape/768x1024.png", {410, 76}},
    {"Variant1Landscape",
     kIphone5Landscape,
     scene_loading::kVariant1,
     "loadings/OMU/portrait/640x1136.png",
     {0, 0}},
    {"Variant1Ipad", kIpad, scene_loading::kVariant1, "loadings/OMU/portrait/768x1024.png", {0, 0}},
};

class LoadingLayoutTest : public LoadingTest, public ::testing::WithParamInterface<LayoutCase> {};

// Null both when no child has the tag and when the child is of another type, so one null check
// covers the two.
SpriteLayer* child(engine::Node* root, int tag) {
    return dynamic_cast<SpriteLayer*>(root->getChildByTag(tag));
}

TEST_P(LoadingLayoutTest, ShowsTheArtAndTheBlankSlotInTheirPlaces) {
    const LayoutCase& c = GetParam();
    startAs(c.device);
    shell::ModuleRegistry::instance().select(scene_loading::kModule, c.variant);
    engine::Scene* scene = newLoadingScene("");
    // Fatal, because front() on an empty list of children would be undefined.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    engine::Node* root = scene->getChildren().front();
    ASSERT_EQ(root->getChildrenCount(), 2u);

    SpriteLayer* background = child(root, 10);
    ASSERT_NE(background, nullptr);
    ASSERT_NE(background->getSprite(), nullptr);
    EXPECT_EQ(background->getSprite()->picturePath(), c.art);
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(background->getBoundingBox().origin, engine::Vec2(0, 0));

    SpriteLayer* slot = child(root, 11);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getSprite(), nullptr);
    EXPECT_EQ(slot->getSprite()->picturePath(), G::nilPic);
    EXPECT_EQ(slot->getLocalZOrder(), 1);
    EXPECT_EQ(slot->getScale(), 1.0);
    EXPECT_EQ(slot->getBoundingBox().origin, c.slot);
}

INSTANTIATE_TEST_SUITE_P(Devices, LoadingLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The variant keeps the live scene's timing: it only changes what is shown.
TEST_F(LoadingTest, TheFirstVariantWaitsAsTheLiveScene) {
    startAs(kAndroid);
    native::AdService::instance().setMode(native::AdMode::Manual);
    shell::ModuleRegistry::instance().select(scene_loading::kModule, scene_loading::kVariant1);
    engine::Director::instance().runWithScene(newLoadingScene("TP"));
    runUntil(8);
    ASSERT_EQ(requests().size(), 2u);
    EXPECT_NEAR(requests()[1].time, 3.0, kHalfFrame);
    ASSERT_EQ(madeAt.size(), 1u);
    // With no ad shown, the 60th check at 6.0 s ends the wait and the next scene follows 0.5 s
    // later.
    EXPECT_NEAR(madeAt[0], 6.5, kHalfFrame);
}

}  // namespace
}  // namespace loading_test
