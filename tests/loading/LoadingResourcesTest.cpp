// Every file the preload lists write out and the loading scenes show is among the
// generated resources, spelled as the game spells it.

#include <gtest/gtest.h>

#include "core/ConfigPreload.h"
#include "engine/FileUtils.h"

namespace {

// Looks up the expected paths under the generated bundle folder and reports those that do not
// exist. FileUtils is a shared instance, so SetUp resets it before setting the root and TearDown
// resets it again, which keeps this root from reaching later tests.
class LoadingResources : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().setResourceRoot(MAKEOVER_BUNDLE_DIR);
    }
    void TearDown() override { engine::FileUtils::instance().reset(); }

    // A non-fatal check, so one run names every missing path.
    void expectMade(const std::string& path) {
        EXPECT_TRUE(engine::FileUtils::instance().isFileExist(path)) << path;
    }
};

TEST_F(LoadingResources, WrittenPreloadListsAreMade) {
    for (const auto& [name, paths] : config_preload::writtenLists()) {
        SCOPED_TRACE(name);
        // Pointers, because a braced list of the lists themselves would copy them.
        for (const auto* list : {&paths.images, &paths.sounds, &paths.musics})
            for (const std::string& path : *list) expectMade(path);
    }
}

TEST_F(LoadingResources, LoadingArtOfEveryStudioOrientationAndDeviceIsMade) {
    // Two studios, two orientations and three sizes make 12 files.
    for (const char* studio : {"OMU", "TAV"})
        for (const char* orientation : {"portrait", "landscape"})
            for (const char* size : {"640x960", "640x1136", "768x1024"})
                expectMade(std::string("loadings/") + studio + "/" + orientation + "/" + size +
                           ".png");
    // 1.png is the bar and 2.png the frame around it.
    for (const char* orientation : {"portrait", "landscape"}) {
        expectMade(std::string("loadings/TAV/") + orientation + "/1.png");
        expectMade(std::string("loadings/TAV/") + orientation + "/2.png");
    }
    for (const char* file : {"loading.ExportJson", "loading0.png", "loading0.plist"})
        expectMade(std::string("loadings/OMU/loading/") + file);
}

}  // namespace
