#pragma once
// The spa station running in a fresh game started as one device class, with the
// generated resources: the loading scene and the other stations are recorders, so a
// test reads what the spa hands on. Helpers turn the bench to a page and steer a tool's
// tip through points with real touches.

#include <memory>
#include <vector>

#include "../map/MapFixture.h"
#include "core/ModuleNames.h"
#include "scenes/spa/SpaScene.h"
#include "scenes/spa/SpaStation.h"

namespace spa_test {

using map_test::Device;

class SpaTest : public map_test::MapTest {
  protected:
    // Starts the game as the device and enters the spa with the girl.
    void openSpa(const Device& device, int characterId = 2);
    scene_spa::SpaStation& spa() const { return *station_; }
    BenchLayer* bench() const { return station_->bench.get(); }
    ToolLayer* tool(int page, int n) const { return station_->tool(page, n); }
    ScratchLayer* face(int tag) const { return station_->face(tag); }
    engine::Node* modelChild(int tag) const { return station_->model->getChildByTag(tag); }

    // Shows the page at once, as after a swipe; with turn, runs the page-turn callback.
    void showPage(int page, bool turn = true);
    // Lifts the tool off the bench (once it is back from an earlier stroke) and moves it
    // so that its tip passes through the points, then releases it.
    void strokeTip(ToolLayer* tool, const std::vector<engine::Vec2>& points);
    // Taps a static bench tool in place.
    void tapTool(ToolLayer* tool);
    // The world centre of a node.
    static engine::Vec2 centreOf(const engine::Node* node);
    // The face layer's box on the screen, shrunk by the margin.
    static engine::Rect screenBox(const engine::Node* node, double margin = 0);
    // Rows across the box, a step apart.
    static std::vector<std::vector<engine::Vec2>> rowsAcross(const engine::Rect& box, double step);

  private:
    std::shared_ptr<scene_spa::SpaStation> station_;
};

}  // namespace spa_test
