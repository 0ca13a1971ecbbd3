// The kit's two nail benches on every device class: their pages and the order of their
// tools, the bottle + 1 rule of the brushes, which tools are lifted, their shadows, and
// tools that stay on their page and below the station's sidebar.

#include <gtest/gtest.h>

#include "../common/TestNames.h"
#include "NailFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "kit/ConfigBench.h"

using namespace nails_test;

namespace {

class NailBenchesTest : public NailTest, public ::testing::WithParamInterface<Device> {
  protected:
    void SetUp() override {
        NailTest::SetUp();
        startAs(GetParam());
    }
};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

engine::Rect boxOnPage(Layer* tool, double pageWidth, int page) {
    const engine::Size& size = tool->getContentSize();
    return {tool->getPositionX() - size.width / 2 - (page - 1) * pageWidth,
            tool->getPositionY() - size.height / 2, size.width, size.height};
}

TEST_P(NailBenchesTest, PagesAndToolsInTheOrderTheStationCounts) {
    struct Expected {
        int page, n;
        bool lifted;
    };
    const engine::Size canvas = G::canvasSize;
    engine::RefPtr<BenchLayer> hand(config_bench::table().createHandMakeupBench());
    engine::RefPtr<BenchLayer> finger(config_bench::table().createFingerBench());
    EXPECT_EQ(hand->pages, 1);
    EXPECT_EQ(finger->pages, 2);
    for (BenchLayer* bench : {hand.get(), finger.get()}) {
        EXPECT_EQ(bench->getContentSize().width, canvas.width);
        // Below the sidebar's background, whatever the device.
        EXPECT_LE(bench->getContentSize().height, G::iOSValue(170.0, 250.0, 230.0));
    }

    const Expected fingerTools[] = {{1, 1, false}, {1, 2, true},  {1, 3, false}, {1, 4, true},
                                    {1, 5, false}, {1, 6, true},  {1, 7, false}, {1, 8, true},
                                    {2, 1, false}, {2, 2, false}, {2, 3, false}};
    std::vector<engine::Rect> boxes[3];
    for (const Expected& e : fingerTools) {
        SCOPED_TRACE(std::to_string(e.page) + "/" + std::to_string(e.n));
        auto* t = dynamic_cast<ToolLayer*>(finger->getTool(e.page, e.n));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(finger->getTool(t->getTag()), t);
        EXPECT_EQ(t->canPickUp, e.lifted);
        EXPECT_GT(t->getContentSize().width, 0);
        // A brush follows its bottle and carries the bottle's tag + 1.
        if (e.page == 1 && e.n % 2 == 0) {
            EXPECT_EQ(t->getTag(), finger->getTool(1, e.n - 1)->getTag() + 1);
            EXPECT_NE(finger->container->getChildByTag(BENCH_SHADOW_TAG_BASE + t->getTag()),
                      nullptr);
        }
        const engine::Rect box = boxOnPage(t, canvas.width, e.page);
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), canvas.width);
        for (const engine::Rect& other : boxes[e.page]) EXPECT_FALSE(overlap(box, other));
        boxes[e.page].push_back(box);
    }
    EXPECT_EQ(finger->getTool(1, 9), nullptr);
    EXPECT_EQ(finger->getTool(2, 4), nullptr);
    // The matt and light brushes start with the first picture of their series.
    EXPECT_EQ(pictureOf(finger->getTool(1, 4)), "hand/tool/matt/1.png");
    EXPECT_EQ(pictureOf(finger->getTool(1, 6)), "hand/tool/light/1.png");

    auto* set = dynamic_cast<ToolLayer*>(hand->getTool(1, 1));
    auto* next = dynamic_cast<ToolLayer*>(hand->getTool(1, 2));
    ASSERT_TRUE(set && next);
    EXPECT_FALSE(set->canPickUp);
    EXPECT_FALSE(next->canPickUp);
    EXPECT_EQ(pictureOf(next), G::menu["common"]["nextScene"].text("image"));
    EXPECT_EQ(hand->getTool(1, 3), nullptr);

    // Each call builds a bench of its own.
    engine::RefPtr<BenchLayer> again(config_bench::table().createFingerBench());
    EXPECT_NE(again->getTool(1, 1), finger->getTool(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Devices, NailBenchesTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
