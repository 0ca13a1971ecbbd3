#pragma once
// The station kit on a game started as one device class: the globals and the data
// module loaded afresh, the canvas set, config_bench loaded from the new data, and the
// pictures standing in at the sizes the data module's records give them.

#include <ostream>
#include <string>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "core/Canvas.h"
#include "core/Database.h"
#include "core/ModuleRegistry.h"
#include "kit/ConfigBench.h"
#include "shell/Common.h"

namespace kit_test {

struct Device {
    const char* name;
    engine::PlatformProfile profile;
    engine::Size design;
    int column;  // 0 iphone4, 1 iphone5 (and Android), 2 ipad
};

// A failing case names itself in the test output.
inline void PrintTo(const Device& c, std::ostream* out) {
    *out << c.name;
}

inline const Device kDevices[] = {
    {"iphone4", {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 960}}, {640, 960}, 0},
    {"iphone5", {engine::OsKind::Ios, engine::IosTarget::Iphone, {640, 1136}}, {640, 1136}, 1},
    {"android", {engine::OsKind::Android, engine::IosTarget::Iphone, {1080, 1920}}, {640, 1136}, 1},
    {"ipad", {engine::OsKind::Ios, engine::IosTarget::Ipad, {1536, 2048}}, {768, 1024}, 2},
};

inline std::string deviceName(const ::testing::TestParamInfo<Device>& info) {
    return info.param.name;
}

}  // namespace kit_test

class KitTest : public WidgetTest {
  protected:
    void TearDown() override {
        WidgetTest::TearDown();
        shell::ModuleRegistry::instance().unloadAll();
    }

    void startAs(const kit_test::Device& device) {
        column = device.column;
        engine::Platform::instance().setProfile(device.profile);
        engine::Platform::instance().setDesignResolutionSize(device.design.width,
                                                             device.design.height);
        shell::ModuleRegistry::instance().unloadAll();
        G::loadCommon();
        G::setDesignResolutionSize(device.design.width, device.design.height);
        for (const data::Table* table : {&database::spa_bench, &database::makeup_bench})
            for (const auto& [key, record] : table->entries()) registerPicture(record.table());
        registerPicture(G::menu["common"]["nextScene"]);
        registerPicture(database::images["spa"]["bench"]["picked_shower"]);
    }

    const ConfigBenchTable& benches() { return config_bench::table(); }

    // The value of a per-device triple for the device in force.
    double pick(double iphone4, double iphone5, double ipad) const {
        const double values[] = {iphone4, iphone5, ipad};
        return values[column];
    }
    double pick2(double iphone, double ipad) const { return column == 2 ? ipad : iphone; }

    // A bench placed as the stations place it: bottom-left at the canvas origin.
    BenchLayer* placeBench(BenchLayer* bench) {
        const engine::Size& size = bench->getContentSize();
        bench->setPosition(G::canvasOrigin.x + size.width / 2, G::canvasOrigin.y + size.height / 2);
        root->addChild(bench);
        root->addToTouchResponders(bench);
        return bench;
    }

    int column = 1;

  private:
    void registerPicture(const data::Table& record) {
        const data::ImageRecord r = data::recordOf(record);
        pictures[r.image] = {r.width, r.height};
    }
};
