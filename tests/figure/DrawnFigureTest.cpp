// The drawn girl and what she wears, read from the generated pictures where the game
// lays them: every garment lies on her (inside her silhouette grown by what its kind
// may stand out), hair covers the top of her head and leaves her eyes, brows and mouth
// clear, the made-up face's eyes and lips land on her own on every device class, the
// face's parts lie on the face, the four girls differ, no two items of a category look
// alike, icons keep a clear margin, and every picture has the size its line asks.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "FigureFixture.h"
#include "Manifest.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GirlFigure.h"
#include "engine/PngCodec.h"
#include "kit/NumberedPath.h"
#include "scenes/figure/Wardrobe.h"

using namespace figure_test;
namespace gf = girl_figure;

namespace {

std::string bundleFile(const std::string& path) {
    return std::string(MAKEOVER_BUNDLE_DIR) + "/" + path;
}

engine::Image picture(const std::string& path) {
    std::ifstream in(bundleFile(path), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::optional<engine::Image> image = engine::decodePng(bytes.str());
    EXPECT_TRUE(image) << path;
    return image ? std::move(*image) : engine::Image();
}

int alphaAt(const engine::Image& p, double x, double y) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    return p.contains(ix, iy) ? p.alphaAt(ix, iy) : 0;
}

struct Spot {
    double x, y;
};

// How far every pixel round a picture lies from its nearest opaque pixel, in pixels
// (a two-pass chamfer transform over the picture and a margin round it).
class Distance {
  public:
    Distance(const engine::Image& shape, int margin)
        : w_(shape.width() + 2 * margin), h_(shape.height() + 2 * margin), margin_(margin) {
        d_.assign(size_t(w_) * h_, 1e9);
        for (int y = 0; y < shape.height(); ++y)
            for (int x = 0; x < shape.width(); ++x)
                if (shape.alphaAt(x, y) > 128) at(x + margin, y + margin) = 0;
        const double diagonal = std::sqrt(2.0);
        for (int pass = 0; pass < 2; ++pass) {
            const int step = pass == 0 ? 1 : -1;
            for (int y = pass == 0 ? 0 : h_ - 1; y >= 0 && y < h_; y += step)
                for (int x = pass == 0 ? 0 : w_ - 1; x >= 0 && x < w_; x += step) {
                    double& v = at(x, y);
                    const int px = x - step, py = y - step, nx = x + step;
                    const bool hasP = px >= 0 && px < w_, hasN = nx >= 0 && nx < w_;
                    if (hasP) v = std::min(v, at(px, y) + 1);
                    if (py < 0 || py >= h_) continue;
                    v = std::min(v, at(x, py) + 1);
                    if (hasP) v = std::min(v, at(px, py) + diagonal);
                    if (hasN) v = std::min(v, at(nx, py) + diagonal);
                }
        }
    }
    // The distance at a pixel of the shape's own picture.
    double operator()(int x, int y) const {
        x += margin_;
        y += margin_;
        return x < 0 || y < 0 || x >= w_ || y >= h_ ? 1e9 : d_[size_t(y) * w_ + x];
    }

  private:
    double& at(int x, int y) { return d_[size_t(y) * w_ + x]; }
    int w_, h_, margin_;
    std::vector<double> d_;
};

// The farthest opaque pixel of a picture laid at `at` of the body from the body.
double farthestFrom(const Distance& body, const engine::Image& garment, Spot at) {
    double far = 0;
    for (int y = 0; y < garment.height(); ++y)
        for (int x = 0; x < garment.width(); ++x)
            if (garment.alphaAt(x, y) > 128)
                far = std::max(far, body(int(std::lround(x + at.x)), int(std::lround(y + at.y))));
    return far;
}

// The opaque pixels of a picture laid at `at` in a box of the body's pixels.
int opaqueIn(const engine::Image& p, Spot at, double x0, double y0, double x1, double y1) {
    int count = 0;
    for (int y = int(std::floor(y0)); y <= int(std::ceil(y1)); ++y)
        for (int x = int(std::floor(x0)); x <= int(std::ceil(x1)); ++x)
            count += alphaAt(p, x - at.x, y - at.y) > 24;
    return count;
}

// The share of the pixels either picture shows in which the two differ clearly,
// looking at every `step`th pixel of each row and column.
double differingShare(const engine::Image& a, const engine::Image& b, int step) {
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    size_t differ = 0, shown = 0;
    for (int y = 0; y < a.height(); y += step)
        for (int x = 0; x < a.width(); x += step) {
            const uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            if (engine::pixelAlpha(p) < 16 && engine::pixelAlpha(q) < 16) continue;
            ++shown;
            for (int c = 0; c < 32; c += 8)
                if (std::abs(int((p >> c) & 255) - int((q >> c) & 255)) > 40) {
                    ++differ;
                    break;
                }
        }
    return shown ? double(differ) / double(shown) : 0;
}

class DrawnGirlTest : public FigureTest {
  protected:
    // Where a child's picture lies in the body picture's pixels: its top-left corner.
    static Spot laidOn(engine::Node* body, engine::Node* child) {
        const engine::Vec2 b = cornerOf(body), c = cornerOf(child);
        return {c.x - b.x,
                (b.y + body->getContentSize().height) - (c.y + child->getContentSize().height)};
    }
    static int device() { return G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad); }
    // A point of the face in the body picture's pixels.
    static Spot faceOnBody(gf::Point face) {
        const gf::FaceTransform t = gf::faceInBody(device());
        return {t.dx + t.scale * face.x, t.dy + t.scale * face.y};
    }
};

class OnEveryClass : public DrawnGirlTest, public ::testing::WithParamInterface<Device> {};

// How far a garment of each kind may stand out from her: a ball gown flares past her
// legs, a cape's back piece hangs wide behind her, a hand item is held out from her
// hand, headwear sits on her hair (ears and hats stand up from it); a necklace lies round her neck,
// shoes on her feet.
struct Kind {
    const char* key;
    double margin;
};
const Kind kKinds[] = {
    {"shortdress", 75}, {"longdress", 112}, {"capeon", 45},   {"shoes", 12},     {"headwear", 60},
    {"earring", 24},    {"necklace", 10},   {"bracelet", 12}, {"handstuff", 90},
};

TEST_P(OnEveryClass, EveryGarmentLiesOnHerWhereTheGameLaysIt) {
    startLive(GetParam());
    engine::RefPtr<SpriteLayer> model = buildGirl(1);
    engine::Node* body = model->getChildByTag(wardrobe::kTagBody);
    const Distance near(picture(pictureOf(model.get(), wardrobe::kTagBody)), 170);
    const wardrobe::Wardrobe& w = wardrobe::girl();
    ASSERT_EQ(w.benchOrderTable.size(), std::size(kKinds));
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const wardrobe::Category& c = w.benchOrderTable[i];
        ASSERT_STREQ(c.design->dataKey, kKinds[i].key);
        SCOPED_TRACE(kKinds[i].key);
        const Spot at = laidOn(body, model->getChildByTag(c.design->tag));
        for (int n = 1; n <= c.design->lastId; ++n)
            EXPECT_LE(farthestFrom(near, picture(numberedPath(c.format, n)), at), kKinds[i].margin)
                << "item " << n;
    }
    const Spot back = laidOn(body, model->getChildByTag(wardrobe::kTagCapeDown));
    for (int n = 1; n <= 16; ++n) {
        const std::string path = numberedPath("images/dress/clothes_layer/capedown/%d.png", n);
        if (!std::filesystem::exists(bundleFile(path))) continue;
        EXPECT_LE(farthestFrom(near, picture(path), back), 125) << "cape back piece " << n;
    }
}

TEST_P(OnEveryClass, HairCoversTheTopOfHerHeadAndLeavesHerFaceClear) {
    startLive(GetParam());
    engine::RefPtr<SpriteLayer> model = buildGirl(1);
    const Spot at =
        laidOn(model->getChildByTag(wardrobe::kTagBody), model->getChildByTag(wardrobe::kTagHair));
    const std::string format = database::images["dress"]["hair"][1].text("format");
    const gf::Box clear[] = {gf::kBrows, gf::kLips, {138, 327, 84, 66}, {278, 327, 84, 66}};
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE("hair " + std::to_string(n));
        const engine::Image hair = picture(numberedPath(format, n));
        for (const gf::Point top : {gf::Point{250, 50}, {170, 85}, {330, 85}}) {
            const Spot p = faceOnBody(top);
            EXPECT_GT(alphaAt(hair, p.x - at.x, p.y - at.y), 200) << "covers " << top.x;
        }
        for (const gf::Box& b : clear) {
            const Spot a = faceOnBody({b.x, b.y}), z = faceOnBody({b.x + b.width, b.y + b.height});
            EXPECT_EQ(opaqueIn(hair, at, a.x, a.y, z.x, z.y), 0) << "over the face at " << b.y;
        }
    }
}

// The face the model builder puts on her is the makeup layer, shrunk: its pupils land
// on her own pupils and its lips on her own mouth, and the closed eyes lie on her face.
TEST_P(OnEveryClass, TheMadeUpFaceLandsOnHerOwnFace) {
    startLive(GetParam());
    for (int girl = 1; girl <= 4; ++girl) {
        SCOPED_TRACE("girl " + std::to_string(girl));
        engine::RefPtr<SpriteLayer> model = buildGirl(girl);
        engine::RefPtr<SpriteLayer> made(SpriteLayer::create());
        made->setAnchorPoint({0, 0});
        model_builder::initModelLayerWithMakeup(model.get(), made.get());
        engine::Node* body = model->getChildByTag(wardrobe::kTagBody);
        const engine::Image own = picture(pictureOf(model.get(), wardrobe::kTagBody));
        // A point of the makeup layer in the body picture's pixels.
        auto onBody = [&](gf::Point face) {
            const gf::Point l = gf::faceToLayer(face);
            const double mx = made->getPositionX() + made->getScaleX() * l.x;
            const double my = made->getPositionY() + made->getScaleY() * l.y;
            const engine::Vec2 b = cornerOf(body);
            return Spot{mx - b.x, b.y + body->getContentSize().height - my};
        };
        for (const gf::Point eye : {gf::kLeftEye, gf::kRightEye}) {
            const Spot p = onBody(eye);
            const engine::Color4 c = own.colorAt(int(p.x), int(p.y));
            EXPECT_LT(c.r + c.g + c.b, 3 * 90) << "her own dark pupil at " << eye.x;
        }
        const Spot lips =
            onBody({gf::kLips.x + gf::kLips.width / 2, gf::kLips.y + gf::kLips.height / 3});
        const engine::Color4 mouth = own.colorAt(int(lips.x), int(lips.y));
        EXPECT_GT(mouth.r, mouth.g + 50) << "her mouth where the lip layers paint";
        engine::Node* closed = model->getChildByTag(wardrobe::kTagClosedEye);
        const engine::Image lids = picture(pictureOf(model.get(), wardrobe::kTagClosedEye));
        for (int y = 0; y < lids.height(); y += 3)
            for (int x = 0; x < lids.width(); x += 3) {
                if (lids.alphaAt(x, y) < 128) continue;
                const Spot p = onBody({gf::kClosedEyes.x + x, gf::kClosedEyes.y + y});
                ASSERT_EQ(alphaAt(own, p.x, p.y), 255) << "a closed lid off her face";
            }
        EXPECT_FALSE(closed->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, OnEveryClass, ::testing::Values(kIphone4, kIphone5, kIpad),
                         [](const auto& info) { return std::string(info.param.name); });

// The makeup station's face: its eyes inside it, and every picture the makeup layer
// lays over it (pupils, lashes, brows, the closed eyes) on it; its hair over the top of
// the head and off the face.
TEST_F(DrawnGirlTest, TheStationsFacePartsLieOnTheFace) {
    startLive(kIphone5);
    const data::Table& makeup = database::images["makeup"];
    // A record of the makeup layer as a top-left corner in face units.
    auto inFace = [](const data::ImageRecord& r) {
        return Spot{r.x - gf::kFacePicture.x,
                    gf::kFacePicture.y + gf::kFacePicture.height - r.y - r.height};
    };
    const data::ImageRecord pupils = data::recordOf(makeup["clothes_layer"]["pupil"][1]);
    const data::ImageRecord hairAt = data::recordOf(makeup["clothes_layer"]["hair"][1]);
    for (int girl = 1; girl <= 4; ++girl) {
        SCOPED_TRACE("girl " + std::to_string(girl));
        const engine::Image face = picture(numberedPath("images/makeup/model/%d.png", girl));
        for (const gf::Point eye : {gf::kLeftEye, gf::kRightEye})
            for (double dx : {-52.0, 52.0})
                for (double dy : {-42.0, 42.0})
                    EXPECT_EQ(alphaAt(face, eye.x + dx, eye.y + dy), 255)
                        << "the face round an eye";
        struct Part {
            std::string path;
            Spot at;
        };
        const Part parts[] = {
            {numberedPath(pupils.format, girl * 3), inFace(pupils)},
            {"images/makeup/eyelash/1.png", {gf::kLashes.x, gf::kLashes.y}},
            {numberedPath("images/makeup/eyebrow/default/%d.png", girl),
             {gf::kBrows.x, gf::kBrows.y}},
            {numberedPath("images/spa/close_eyes/%d.png", girl),
             {gf::kClosedEyes.x, gf::kClosedEyes.y}},
        };
        for (const Part& part : parts) {
            const engine::Image p = picture(part.path);
            int off = 0, on = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x) {
                    if (p.alphaAt(x, y) < 128) continue;
                    ++on;
                    off += alphaAt(face, x + part.at.x, y + part.at.y) < 255;
                }
            EXPECT_GT(on, 0) << part.path;
            EXPECT_EQ(off, 0) << part.path << " reaches off the face";
        }
    }
    const Spot at = inFace(hairAt);
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE("station hair " + std::to_string(n));
        const engine::Image hair = picture(numberedPath(hairAt.format, n));
        EXPECT_GT(alphaAt(hair, 250 - at.x, 50 - at.y), 200);
        for (const gf::Box& b : {gf::kBrows, gf::kLips, gf::kClosedEyes})
            EXPECT_EQ(opaqueIn(hair, at, b.x, b.y, b.x + b.width, b.y + b.height), 0);
    }
}

// Each girl is her own: her skin, her eyes and her hair differ from every other
// girl's, on the dressed girl and on the makeup station's face.
TEST_F(DrawnGirlTest, TheFourGirlsDiffer) {
    startLive(kIphone5);
    struct Looks {
        engine::Color4 skin, eye, faceSkin, faceEye;
        engine::Image hair;
    };
    // A point of the iris away from the pupil and the catch-lights.
    const gf::Point iris{gf::kLeftEye.x + 16, gf::kLeftEye.y + 12}, forehead{250, 220};
    std::vector<Looks> girls;
    for (int girl = 1; girl <= 4; ++girl) {
        engine::RefPtr<SpriteLayer> model = buildGirl(girl);
        const engine::Image body = picture(pictureOf(model.get(), wardrobe::kTagBody));
        const engine::Image face = picture(numberedPath("images/makeup/model/%d.png", girl));
        const Spot skin = faceOnBody(forehead), eye = faceOnBody(iris);
        girls.push_back(
            {body.colorAt(int(skin.x), int(skin.y)), body.colorAt(int(eye.x), int(eye.y)),
             face.colorAt(int(forehead.x), int(forehead.y)), face.colorAt(int(iris.x), int(iris.y)),
             picture(pictureOf(model.get(), wardrobe::kTagHair))});
    }
    auto apart = [](const engine::Color4& a, const engine::Color4& b) {
        return std::max({std::abs(int(a.r) - int(b.r)), std::abs(int(a.g) - int(b.g)),
                         std::abs(int(a.b) - int(b.b))});
    };
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            SCOPED_TRACE("girls " + std::to_string(a + 1) + " and " + std::to_string(b + 1));
            EXPECT_GE(apart(girls[a].skin, girls[b].skin), 14);
            EXPECT_GE(apart(girls[a].faceSkin, girls[b].faceSkin), 14);
            EXPECT_GE(apart(girls[a].eye, girls[b].eye), 40);
            EXPECT_GE(apart(girls[a].faceEye, girls[b].faceEye), 40);
            EXPECT_GT(differingShare(girls[a].hair, girls[b].hair, 1), 0.3);
        }
}

// Any two items of one category differ clearly, as garments and as icons.
TEST_F(DrawnGirlTest, NoTwoItemsOfACategoryLookAlike) {
    struct Category {
        const char* format;
        int count, step;
    };
    const Category categories[] = {
        {"images/dress/shortdress/%d.png", 25, 3},
        {"images/dress/longdress/%d.png", 35, 3},
        {"images/dress/capeon/%d.png", 16, 3},
        {"images/dress/shoes/%d.png", 16, 1},
        {"images/dress/headwear/%d.png", 16, 1},
        {"images/dress/earring/%d.png", 16, 1},
        {"images/dress/necklace/%d.png", 16, 1},
        {"images/dress/bracelet/%d.png", 16, 1},
        {"images/dress/handstuff/%d.png", 16, 1},
        {"images/dress/hair/%d.png", 36, 1},
        {"images/makeup/pupil/%d.png", 12, 1},
        {"images/makeup/icon/hair/%d.png", 36, 1},
        {"images/dress/icon/shortdress/%d.png", 25, 1},
        {"images/dress/icon/longdress/%d.png", 35, 1},
        {"images/dress/icon/capeon/%d.png", 16, 1},
        {"images/dress/icon/shoes/%d.png", 16, 1},
        {"images/dress/icon/headwear/%d.png", 16, 1},
        {"images/dress/icon/earring/%d.png", 16, 1},
        {"images/dress/icon/necklace/%d.png", 16, 1},
        {"images/dress/icon/bracelet/%d.png", 16, 1},
        {"images/dress/icon/handstuff/%d.png", 16, 1},
    };
    for (const Category& c : categories) {
        SCOPED_TRACE(c.format);
        std::vector<engine::Image> items;
        for (int n = 1; n <= c.count; ++n) items.push_back(picture(numberedPath(c.format, n)));
        for (int a = 0; a < c.count; ++a)
            for (int b = a + 1; b < c.count; ++b)
                EXPECT_GT(differingShare(items[a], items[b], c.step), 0.04)
                    << c.format << ": items " << a + 1 << " and " << b + 1;
    }
}

// The sidebars hit-test their icons by their pixels: each icon's item stands in its
// middle with a clear margin round it.
TEST_F(DrawnGirlTest, IconsKeepAClearMarginRoundTheirItem) {
    std::vector<std::string> icons = {"images/dress/icon/nodress.png",
                                      "images/common/no_dress.png"};
    for (const char* key : {"shortdress", "longdress", "capeon", "shoes", "headwear", "earring",
                            "necklace", "bracelet", "handstuff"})
        for (int n = 1; n <= 16; ++n)
            icons.push_back(std::string("images/dress/icon/") + key + "/" + std::to_string(n) +
                            ".png");
    for (const char* key : {"hair", "headwear", "earring", "pupil"})
        for (int n = 1; n <= 12; ++n)
            icons.push_back(std::string("images/makeup/icon/") + key + "/" + std::to_string(n) +
                            ".png");
    for (const std::string& path : icons) {
        SCOPED_TRACE(path);
        const engine::Image icon = picture(path);
        const int margin = std::max(3, icon.width() / 25);
        int edge = 0, middle = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const bool atEdge = x < margin || y < margin || x >= icon.width() - margin ||
                                    y >= icon.height() - margin;
                (atEdge ? edge : middle) += icon.alphaAt(x, y) > 0;
            }
        EXPECT_EQ(edge, 0);
        EXPECT_GT(middle, icon.width() * icon.height() / 10);
    }
}

// Every picture a manifest line gives a size has that size (a hand-written file is
// taken as it is).
TEST(DrawnPictures, EveryPictureHasTheSizeItsLineAsks) {
    namespace fs = std::filesystem;
    const fs::path manifest = fs::path(MAKEOVER_SOURCE_DIR) / "assets" / "manifest";
    const fs::path files = fs::path(MAKEOVER_SOURCE_DIR) / "assets" / "files";
    std::vector<fs::path> fragments;
    for (const auto& entry : fs::directory_iterator(manifest))
        if (entry.path().extension() == ".txt") fragments.push_back(entry.path());
    std::sort(fragments.begin(), fragments.end());
    std::set<std::string> seen;
    int checked = 0;
    for (const fs::path& f : fragments) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        for (const assetgen::Resource& r :
             assetgen::parseManifest(text.str(), f.filename(), errors)) {
            if (!seen.insert(r.path).second || r.width <= 0) continue;
            if (r.path.size() < 4 || r.path.compare(r.path.size() - 4, 4, ".png") != 0) continue;
            if (fs::exists(files / r.path)) continue;
            // The size is in the PNG's header: width and height at bytes 16 and 20.
            std::ifstream png(bundleFile(r.path), std::ios::binary);
            unsigned char head[24] = {};
            png.read(reinterpret_cast<char*>(head), sizeof head);
            ASSERT_TRUE(png.good()) << r.path;
            auto word = [&](int at) {
                return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 |
                       int(head[at + 3]);
            };
            EXPECT_EQ(word(16), r.width) << r.source << " " << r.path;
            EXPECT_EQ(word(20), r.height) << r.source << " " << r.path;
            ++checked;
        }
        EXPECT_TRUE(errors.empty()) << f;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
