// The built program played from the map's first show station: the stages stepped
// through, the girl dragged and turned round, and the photo taken and saved, with a
// screenshot of each stage, of the photo popup and the saved picture in the album.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "../common/ScriptRun.h"
#include "engine/Image.h"
#include "engine/JpegCodec.h"

namespace {

// The map enters at once; its first show station (touch area 31) leads through the
// loading scene to the show. The next-stage button sits at (590, 305); the menu toggle
// at (64, 976) folds out the camera at (64, 736); the save button of the photo popup
// is at (490, 140).
const char* const kScript = R"(# map -> show: stages, drag and turn, photo
at 2.5 tap-tag 31
at 10 dump scene
at 10 dump state
at 11 screenshot show-stage1.png
at 11.5 tap 590 305
at 12 screenshot show-stage2.png
at 12.5 dump state
at 13 tap 590 305
at 13.5 screenshot show-stage3.png
at 13.6 dump state
at 14 drag 180 560 300 620 0.5
at 15 dump tree
at 15.5 tap 64 976
at 16.5 tap 64 736
at 18 screenshot photo-popup.png
at 18.5 tap 490 140
at 20 dump scene
at 20 dump counts
)";

using ShowScript = ScriptRunTest;

// The straight colour of a picture's pixel as (r, g, b).
std::vector<int> rgbAt(const engine::Image& image, int x, int y) {
    const engine::Color4 c = engine::straightColor(image.pixel(x, y));
    return {static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)};
}

}  // namespace

TEST_F(ShowScript, TheMapsShowStationOpensTheShowWhoseStagesGirlAndPhotoPlayByScript) {
    const std::filesystem::path album = dir / "album";
    const std::string out =
        runScript(kScript, "--platform ios --scene scene_map --album '" + album.string() +
                               "' --screenshots '" + dir.string() + "'");
    const std::vector<std::string> scenes = linesAfter(out, "scene: ");
    ASSERT_EQ(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "scene_show");
    EXPECT_EQ(scenes[1], "scene_show") << "saving the photo leaves the show running";
    EXPECT_EQ(linesAfter(out, "G::sceneId = "), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_NE(out.find("G::DressupGirl = true"), std::string::npos);
    // The girl moved with the finger and turned round at the touch.
    const std::vector<std::string> girl = linesAfter(out, "SpriteLayer tag=20 z=7 ");
    ASSERT_EQ(girl.size(), 1u) << out;
    EXPECT_NE(girl[0].find("pos=(300.0,644.0)"), std::string::npos) << girl[0];
    EXPECT_NE(girl[0].find("scale=(-1,1)"), std::string::npos) << girl[0];

    for (const char* shot :
         {"show-stage1.png", "show-stage2.png", "show-stage3.png", "photo-popup.png"})
        EXPECT_GT(std::filesystem::file_size(dir / shot), 0u) << shot;

    // The album holds the photo: the stage (stage 3) with the girl in it.
    std::vector<std::filesystem::path> photos;
    if (std::filesystem::exists(album))
        for (const auto& entry : std::filesystem::directory_iterator(album))
            if (entry.path().extension() == ".jpg") photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u) << out;
    std::ifstream file(photos[0], std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::optional<engine::Image> photo = engine::decodeJpeg(bytes.str());
    ASSERT_TRUE(photo.has_value());
    ASSERT_EQ(photo->width(), 640);
    ASSERT_EQ(photo->height(), 1136);
    // Her long dress is at (300, 536) in the world, 600 rows from the top; the stage
    // picture alone lies at the bottom right.
    const std::vector<int> dress = rgbAt(*photo, 300, 600);
    const std::vector<int> stage = rgbAt(*photo, 520, 1000);
    int difference = 0;
    for (int i = 0; i < 3; ++i) difference += std::abs(dress[i] - stage[i]);
    EXPECT_GT(difference, 60) << "the photo shows the girl over the stage";

    for (const std::string& path : manifestPaths("show.txt"))
        EXPECT_EQ(out.find("missing file: " + path), std::string::npos) << path;
}
