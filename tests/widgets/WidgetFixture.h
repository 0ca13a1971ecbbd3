#pragma once
// A running scene whose root takes the engine's touches, with helpers for the scroll
// widgets: a 640-wide bench whose box covers world (0, 0) to (640, 200), tools, finger
// gestures, the effects played and a switch to the iPad's device values.

#include <string>
#include <vector>

#include "../layers/LayerFixture.h"
#include "engine/Audio.h"
#include "layers/BenchLayer.h"
#include "layers/ScrollLayer.h"
#include "layers/ToolLayer.h"

class WidgetTest : public LayerTest {
  protected:
    static constexpr double kBenchWidth = 640;
    static constexpr double kBenchHeight = 200;

    void SetUp() override {
        LayerTest::SetUp();
        root = runRoot();
    }

    // Horizontal, paginated, clipping off; placed by its centre.
    BenchLayer* makeBench(int pages = 6, bool isScrollEnable = true) {
        BenchLayer* bench =
            BenchLayer::create(kBenchWidth, kBenchHeight, pages, false, false, isScrollEnable);
        bench->setPosition(kBenchWidth / 2, kBenchHeight / 2);
        root->addChild(bench);
        root->addToTouchResponders(bench);
        return bench;
    }

    static ToolLayer* makeTool(double width, double height, const ToolAttributes& attrs = {}) {
        return ToolLayer::create(picture(width, height), attrs);
    }

    // Shows a page at once, as if the bench had glided there.
    static void showPage(ScrollLayer* scroll, int page) {
        scroll->currentPage = page;
        scroll->scrollView->setContentOffset(scroll->pageOffset(page, {}));
    }

    static void down(double x, double y) { touch(engine::TouchPhase::Began, x, y); }
    static void move(double x, double y) { touch(engine::TouchPhase::Moved, x, y); }
    static void up(double x, double y) { touch(engine::TouchPhase::Ended, x, y); }
    static void cancel(double x, double y) { touch(engine::TouchPhase::Cancelled, x, y); }
    // A finger down at the start, one move to the end and up there.
    static void drag(double x1, double y1, double x2, double y2) {
        down(x1, y1);
        move(x2, y2);
        up(x2, y2);
    }

    // Long enough for every 0.2 s glide to end.
    void settle() { steps(20); }

    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> effects;
        const std::string prefix = "playEffect ";
        for (const std::string& call : engine::AudioEngine::instance().calls())
            if (call.rfind(prefix, 0) == 0) effects.push_back(call.substr(prefix.size()));
        return effects;
    }

    static void useIpad() {
        layerServices().deviceValue = [](double, double, double ipad) { return ipad; };
    }

    // The dims asked for one node, in order: true for dim, false for undim.
    std::vector<bool> dimsOf(const engine::Node* node) const {
        std::vector<bool> result;
        for (const Dim& dim : dims)
            if (dim.node == node) result.push_back(dim.on);
        return result;
    }

    Layer* root = nullptr;
};
