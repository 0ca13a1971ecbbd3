// The built program opens the More Games popup from the home screen against a feed
// served on the loopback address, and its screenshot looks like a popup: the frame
// around it darkened against the same screen before the tap, a bright panel in the
// middle and the apps' icons in list order.

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "../common/ScriptRun.h"
#include "LoopbackServer.h"
#include "SolidPng.h"
#include "engine/PngCodec.h"

namespace {

constexpr int kMoreGamesTag = 3;  // the home screen's more-games button
constexpr int kWidth = 640, kHeight = 1136;

// Icons a little larger than the placeholder icon frame, which is opaque: the rim
// around the frame shows each icon's colour.
constexpr int kIconSize = 170;
const engine::Color4 kAlphaColour{230, 30, 30, 255}, kBetaColour{30, 30, 230, 255};

// Rows of the frame (from the top) above and below the popup, and a rectangle inside
// its panel; the more-games button sits in the lower band.
constexpr int kTopBandEnd = 160, kBottomBandStart = 880;
struct Rect {
    int left, top, right, bottom;
};
constexpr Rect kTopBand{0, 0, kWidth, kTopBandEnd};
constexpr Rect kBottomBand{0, kBottomBandStart, kWidth, kHeight};
constexpr Rect kPanel{130, 560, 590, 800};

// Screenshots before and after the tap at `wait` seconds, once the popup's opening
// zoom is over, and the tree that shows what opened.
std::string popupScript(int wait) {
    const std::string before = std::to_string(wait), after = std::to_string(wait + 1);
    return "at " + before + " screenshot before\n" + "at " + before + " tap-tag " +
           std::to_string(kMoreGamesTag) + "\n" + "at " + after + " screenshot moregames\n" +
           "at " + after + " dump tree\n";
}

double meanLuminance(const engine::Image& image, const Rect& r) {
    double sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const engine::Color4 c = image.colorAt(x, y);
            sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        }
    return sum / ((r.right - r.left) * (r.bottom - r.top));
}

// How many pixels above the lower band have about the colour, and their mean row.
struct Spot {
    long pixels = 0;
    double meanRow = 0;
};
Spot spotOf(const engine::Image& image, const engine::Color4& colour) {
    Spot spot;
    for (int y = 0; y < kBottomBandStart; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const engine::Color4 c = image.colorAt(x, y);
            if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) > 30)
                continue;
            ++spot.pixels;
            spot.meanRow += y;
        }
    if (spot.pixels) spot.meanRow /= spot.pixels;
    return spot;
}

class PopupScreenshot : public ScriptRunTest {
  protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        server.answer("/icons/alpha.png", {200, "image/png",
                                           solidPng(kIconSize, kIconSize, kAlphaColour.r,
                                                    kAlphaColour.g, kAlphaColour.b)});
        server.answer("/icons/beta.png", {200, "image/png",
                                          solidPng(kIconSize, kIconSize, kBetaColour.r,
                                                   kBetaColour.g, kBetaColour.b)});
        server.answer(
            "/feed?app=1&format=json",
            {200, "application/json",
             R"({"apps": [{"name": "Alpha", "icon": ")" + server.url("/icons/alpha.png") +
                 R"(", "url": "https://example.com/alpha"}, {"name": "Beta", "icon": ")" +
                 server.url("/icons/beta.png") + R"(", "url": "https://example.com/beta"}]})"});
    }

    // The feed arrives in real time while a headless run goes through simulated time as
    // fast as it can, so a run whose tap came before the feed was ready is played again
    // with a longer wait (its icons cached by then).
    std::string runWithReadyFeed() {
        std::string out;
        for (int wait : {20, 80, 320}) {
            out = runScript(popupScript(wait), "--frame " + std::to_string(kWidth) + "x" +
                                                   std::to_string(kHeight) + " --feed-url '" +
                                                   server.url("/feed?app=1") + "' --screenshots '" +
                                                   dir.string() + "'");
            const size_t ready = out.find("More Games is ready");
            if (ready != std::string::npos && ready < out.find("] tap-tag")) break;
        }
        return out;
    }

    std::optional<engine::Image> screenshot(const std::string& name) const {
        std::ifstream in(dir / (name + ".png"), std::ios::binary);
        return engine::decodePng(std::string((std::istreambuf_iterator<char>(in)), {}));
    }

    LoopbackServer server;
};

}  // namespace

TEST_F(PopupScreenshot, MoreGamesPopupShowsTheAppsOnADarkenedFrame) {
    const std::string out = runWithReadyFeed();
    const size_t ready = out.find("More Games is ready");
    ASSERT_NE(ready, std::string::npos) << out;
    ASSERT_LT(ready, out.find("] tap-tag")) << "the feed was not ready by the tap\n" << out;

    // The tap reached the button and opened the popup, not the "not ready" message box.
    const std::string tapped = "tap-tag " + std::to_string(kMoreGamesTag) + ": MoreGamesButton";
    EXPECT_NE(out.find(tapped), std::string::npos) << out;
    EXPECT_EQ(out.find("native alert: \"More Games\""), std::string::npos) << out;
    const std::string tree = out.substr(out.find("] dump tree"));
    for (const char* shown : {"/ipad/bg.png", "picture=text:Alpha", "picture=text:Beta"})
        EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;

    const std::optional<engine::Image> before = screenshot("before");
    const std::optional<engine::Image> popup = screenshot("moregames");
    ASSERT_TRUE(before && popup) << out;
    EXPECT_EQ(popup->width(), kWidth);
    EXPECT_EQ(popup->height(), kHeight);

    // The dark frame lets 40 % of the screen through around the popup.
    for (const Rect& band : {kTopBand, kBottomBand}) {
        SCOPED_TRACE(band.top);
        const double was = meanLuminance(*before, band), is = meanLuminance(*popup, band);
        EXPECT_GT(was, 20) << "a band of the home screen with something drawn";
        EXPECT_LT(is, was * 0.55);
    }
    // Where the popup's panel is, the screen got brighter instead.
    EXPECT_GT(meanLuminance(*popup, kPanel), 2 * meanLuminance(*before, kPanel));

    // The icon cells came with the popup, the feed's first app on top.
    EXPECT_EQ(spotOf(*before, kAlphaColour).pixels, 0);
    EXPECT_EQ(spotOf(*before, kBetaColour).pixels, 0);
    const Spot alpha = spotOf(*popup, kAlphaColour), beta = spotOf(*popup, kBetaColour);
    EXPECT_GT(alpha.pixels, 1000);
    EXPECT_GT(beta.pixels, 1000);
    EXPECT_LT(alpha.meanRow, beta.meanRow);
}
