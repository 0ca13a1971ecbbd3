// The partners' drawn pictures, read back from the built bundle: each has its window's
// size, each garment lies on the figure it is layered on (inside the figure grown by a
// margin its kind allows), hair covers the top of the head and leaves the eyes clear,
// the eyes lie in the face, the partners differ from each other, no two items of a
// category look alike and every icon keeps a clear margin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../common/ManifestPaths.h"
#include "core/PartnerFigures.h"
#include "engine/PngCodec.h"

namespace {

namespace gf = girl_figure;
namespace pf = partner_figure;

// Paths are relative to the built bundle. A file that cannot be opened gives none, which lets a
// test name the missing path. Binary mode keeps the bytes as they are on every platform.
std::optional<engine::Image> picture(const std::string& path) {
    std::ifstream in(std::filesystem::path(MAKEOVER_BUNDLE_DIR) / path, std::ios::binary);
    if (!in) return std::nullopt;
    return engine::decodePng(std::string((std::istreambuf_iterator<char>(in)), {}));
}

// The pictures a fragment lists in a folder, in the manifest's order.
std::vector<std::string> listed(const char* fragment, const std::string& folder) {
    std::vector<std::string> found;
    // A path counts when it starts with the folder and has no further slash after it: for
    // images/dressman/icon/top, the path images/dressman/icon/top/1.png is taken, and a picture
    // one folder deeper is left out.
    for (const std::string& path : manifestPaths(fragment))
        if (path.rfind(folder + "/", 0) == 0 &&
            path.find('/', folder.size() + 1) == std::string::npos)
            found.push_back(path);
    return found;
}

// A point outside the picture counts as not opaque, so callers may probe past the edges. The
// default of 64 is about a quarter of full alpha; the callers raise it for bodies and lower it for
// icons.
bool opaque(const engine::Image& image, int x, int y, int least = 64) {
    return image.contains(x, y) && engine::pixelAlpha(image.pixel(x, y)) >= least;
}

// How far each point round a body picture lies from the body (in pixels, a chamfer
// distance), over the body picture and a border round it.
class Distance {
  public:
    // Wider than the largest margin in kCategories, 110, so a point beyond the border is certainly
    // too far from the body for any category.
    static constexpr int kBorder = 200;

    explicit Distance(const engine::Image& body)
        : w_(body.width() + 2 * kBorder),
          h_(body.height() + 2 * kBorder),
          d_(size_t(w_) * h_, kFar) {
        // Body pixels of at least half alpha start at 0 and all other points at kFar; the two
        // passes then spread the distances outwards from the body.
        for (int y = 0; y < body.height(); ++y)
            for (int x = 0; x < body.width(); ++x)
                if (opaque(body, x, y, 128)) at(x + kBorder, y + kBorder) = 0;
        // Two passes of the 3-4 chamfer.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                relax(x, y, {{-1, 0, 3}, {0, -1, 3}, {-1, -1, 4}, {1, -1, 4}});
        // The first pass carries distances rightwards and down, this one leftwards and up. Each
        // step looks at a neighbour its own pass has already visited, so the scan direction and
        // the list of steps must change together.
        for (int y = h_ - 1; y >= 0; --y)
            for (int x = w_ - 1; x >= 0; --x)
                relax(x, y, {{1, 0, 3}, {0, 1, 3}, {1, 1, 4}, {-1, 1, 4}});
    }
    // The distance of a point of the body picture's pixels (nothing off the border).
    std::optional<double> of(int x, int y) const {
        // Callers count from the body picture's corner, so negative coordinates are valid down to
        // -200.
        x += kBorder, y += kBorder;
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return std::nullopt;
        // A straight step costs 3 and a diagonal one 4, so dividing by 3 gives pixels. A point 2
        // across and 1 down from a lone body pixel costs 3 + 4 = 7, which gives 2.33 where the
        // true distance is 2.24.
        return d_[size_t(y) * w_ + x] / 3.0;
    }

  private:
    // Larger than any real distance here, yet far enough below the int limit that adding a step's
    // cost cannot overflow.
    static constexpr int kFar = 1 << 28;
    struct Step {
        int dx, dy, cost;
    };
    // Has no bounds check of its own; relax tests a neighbour's coordinates before it calls this.
    int& at(int x, int y) { return d_[size_t(y) * w_ + x]; }
    // Lowers a point's distance to the best it can get through one of the given neighbours, and
    // never raises it. Neighbours off the map are skipped.
    void relax(int x, int y, std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            const int nx = x + s.dx, ny = y + s.dy;
            if (nx >= 0 && ny >= 0 && nx < w_ && ny < h_)
                at(x, y) = std::min(at(x, y), at(nx, ny) + s.cost);
        }
    }
    // The order matters: members are initialised as they are declared, and d_ takes its size from
    // w_ and h_.
    int w_, h_;
    std::vector<int> d_;
};

// How much of two pictures of one size differ, as a share of where either is drawn.
double difference(const engine::Image& a, const engine::Image& b) {
    // Both pictures are walked by the size of a, so b must have the same size.
    int differ = 0, either = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const engine::Color4 p = a.colorAt(x, y), q = b.colorAt(x, y);
            // Pixels almost clear in both pictures are left out, so a large empty window does not
            // thin out the share.
            if (p.a < 32 && q.a < 32) continue;
            ++either;
            const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) +
                          std::abs(p.a - q.a);
            // The four channel differences are added up: 20 in red and 15 in green make 35 and
            // still count as the same, while 10 more in blue make 45 and count as different.
            if (d > 40) ++differ;
        }
    }
    // Two pictures with nothing drawn give 0, which the tests read as looking alike.
    return either ? double(differ) / either : 0;
}

// The first model stands for its figure: garments are measured against this body alone, whichever
// partner wears them.
const char* bodyOf(pf::Figure f) {
    return f == pf::Figure::Woman ? "images/dresswoman/model/1.png"
           : f == pf::Figure::Man ? "images/dressman/model/1.png"
                                  : "images/dresschild/model/1.png";
}

// The map covers every pixel of the body and its border, so it is built on first use and kept for
// the later tests. The figure's enum value is the index, so another figure needs a larger array as
// well as its own body path.
const Distance& distanceTo(pf::Figure f) {
    static std::optional<Distance> cache[3];
    std::optional<Distance>& d = cache[static_cast<int>(f)];
    if (!d) d.emplace(*picture(bodyOf(f)));
    return *d;
}

// A category of garments: its folder, the window it lies in, how far past the figure
// its kind may reach (a skirt flares, a necklace sits on the neck).
struct Category {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    pf::Figure figure;
    const char* fragment;
    const char* folder;
    // Looked up among the figure's windows; it gives the size each picture must have and its place
    // on the body picture.
    const char* window;
    // In pixels of the body picture, held against the farthest drawn pixel of an item and not
    // against an average.
    double margin;
};

// GoogleTest finds this through the type's namespace and prints the name for a parameter, where it
// would otherwise dump the struct's bytes.
void PrintTo(const Category& c, std::ostream* out) {
    *out << c.name;
}

// A new row brings in both garment tests. Its margin should follow the shape of the garment: a
// close-fitting kind such as glasses gets 8, a child's tail 110.
const Category kCategories[] = {
    {"womanLongDress", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/long_dress", "long_dress", 80},
    {"womanShortDress", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/short_dress", "short_dress", 60},
    {"womanCape", pf::Figure::Woman, "partner-wardrobe.txt", "images/dresswoman/clothes_layer/cape",
     "cape", 70},
    {"womanCapeBack", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/capedown", "capedown", 95},
    {"womanShoes", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/shoes", "shoes", 12},
    {"womanHeadwear", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/headwear", "headwear", 48},
    {"womanNecklace", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/necklace", "necklace", 10},
    {"womanBracelets", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/accessory", "accessory", 10},
    {"womanHandstuff", pf::Figure::Woman, "partner-wardrobe.txt",
     "images/dresswoman/clothes_layer/handstuff", "handstuff", 70},
    {"manTop", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/top", "top", 20},
    {"manBottom", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/bottom",
     "bottom", 16},
    {"manCapeBack", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/capedown",
     "capedown", 75},
    {"manCapeFront", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/capeon",
     "capeon", 24},
    {"manShoes", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/shoes", "shoes",
     14},
    {"manHandstuff", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/handstuff",
     "handstuff", 90},
    {"manWristwear", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/accessory",
     "accessory", 10},
    {"manHeadwear", pf::Figure::Man, "dress-man.txt", "images/dressman/clothes_layer/headwear",
     "headwear", 70},
    {"manNeckwear", pf::Figure::Man, "dress-ladybro.txt", "images/dressman/clothes_layer/necklace",
     "necklace", 12},
    {"manHat", pf::Figure::Man, "dress-ladybro.txt", "images/dressman/clothes_layer/hat", "hat",
     60},
    {"manGlasses", pf::Figure::Man, "dress-ladybro.txt", "images/dressman/clothes_layer/glasses",
     "glasses", 8},
    {"manHand", pf::Figure::Man, "dress-ladybro.txt", "images/dressman/clothes_layer/hand", "hand",
     90},
    {"childTop", pf::Figure::Child, "dresschild.txt", "images/dresschild/clothes_layer/top", "top",
     14},
    {"childBottom", pf::Figure::Child, "dresschild.txt", "images/dresschild/clothes_layer/bottom",
     "bottom", 45},
    {"childDress", pf::Figure::Child, "dresschild.txt", "images/dresschild/clothes_layer/dress",
     "dress", 50},
    {"childCape", pf::Figure::Child, "dresschild.txt", "images/dresschild/clothes_layer/capeon",
     "capeon", 60},
    {"childCapeBack", pf::Figure::Child, "dresschild.txt",
     "images/dresschild/clothes_layer/capedown", "capedown", 60},
    {"childTail", pf::Figure::Child, "dresschild.txt", "images/dresschild/clothes_layer/tail",
     "tail", 110},
    {"childHeadwear", pf::Figure::Child, "dresschild.txt",
     "images/dresschild/clothes_layer/headwear", "headwear", 80},
    {"childNecklace", pf::Figure::Child, "dresschild.txt",
     "images/dresschild/clothes_layer/necklace", "necklace", 14},
    {"childGloves", pf::Figure::Child, "dresschild.txt", "images/dresschild/clothes_layer/gloves",
     "gloves", 14},
    {"childHandstuff", pf::Figure::Child, "dresschild.txt",
     "images/dresschild/clothes_layer/handstuff", "handstuff", 70},
};

class PartnerGarments : public ::testing::TestWithParam<Category> {};

// Each drawn pixel of an item is moved onto the body picture by the window's corner and its
// distance from the figure is looked up. The largest distance decides, so one stray pixel is
// enough to fail an item.
TEST_P(PartnerGarments, EachHasItsWindowsSizeAndLiesOnItsFigure) {
    const Category& c = GetParam();
    const std::vector<std::string> items = listed(c.fragment, c.folder);
    // With an empty list the loop below would check nothing and the test would pass, for instance
    // after a folder was renamed.
    ASSERT_FALSE(items.empty());
    const pf::Window w = *pf::findWindow(c.figure, c.window);
    const Distance& distance = distanceTo(c.figure);
    for (const std::string& path : items) {
        const std::optional<engine::Image> image = picture(path);
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->width(), w.width) << path;
        EXPECT_EQ(image->height(), w.height) << path;
        int drawn = 0;
        double worst = 0;
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                if (!opaque(*image, x, y)) continue;
                ++drawn;
                // A window whose corner is at x = 100 puts its picture's column 20 at column 120
                // of the body picture. Fractions of the corner are cut off.
                const std::optional<double> d = distance.of(int(w.x) + x, int(w.y) + y);
                // A point off the map has no distance; 1e9 stands in for it and exceeds every
                // margin.
                worst = std::max(worst, d.value_or(1e9));
            }
        }
        // More than half a percent must be drawn: over 600 pixels in a picture of 400 by 300. An
        // empty picture would otherwise pass the distance check with a worst of 0.
        EXPECT_GT(drawn, image->width() * image->height() / 200) << path << " is nearly empty";
        EXPECT_LE(worst, c.margin) << path << " reaches that far from the figure";
    }
}

// Compares each pair within a category once. The pictures share their window's size, which the
// test above checks and difference relies on.
TEST_P(PartnerGarments, NoTwoItemsLookAlike) {
    const Category& c = GetParam();
    std::vector<engine::Image> images;
    const std::vector<std::string> items = listed(c.fragment, c.folder);
    for (const std::string& path : items) images.push_back(*picture(path));
    // More than a twentieth of the area drawn in either picture must differ: with 10000 such
    // pixels, at least 501.
    for (size_t a = 0; a < images.size(); ++a)
        for (size_t b = a + 1; b < images.size(); ++b)
            EXPECT_GT(difference(images[a], images[b]), 0.05)
                << items[a] << " and " << items[b] << " look alike";
}

// The category's name replaces the running number in the test's name, so a failure shows at once
// which garments it concerns.
INSTANTIATE_TEST_SUITE_P(Categories, PartnerGarments, ::testing::ValuesIn(kCategories),
                         [](const auto& info) { return std::string(info.param.name); });

// A partner's own pictures: the body (with the face) and the hair over the head.
struct Partner {
    const char* name;
    pf::Figure figure;
    std::string body, hair;
};

void PrintTo(const Partner& p, std::ostream* out) {
    *out << p.name;
}

const Partner kPartners[] = {
    {"girl1", pf::Figure::Woman, "images/dresswoman/model/1.png", "images/dresswoman/hair/1.png"},
    {"girl2", pf::Figure::Woman, "images/dresswoman/model/2.png", "images/dresswoman/hair/2.png"},
    {"girl3", pf::Figure::Woman, "images/dresswoman/model/3.png", "images/dresswoman/hair/3.png"},
    {"girl4", pf::Figure::Woman, "images/dresswoman/model/4.png", "images/dresswoman/hair/4.png"},
    {"man1", pf::Figure::Man, "images/dressman/model/1.png", "images/dressman/hair/1.png"},
    {"man2", pf::Figure::Man, "images/dressman/model/2.png", "images/dressman/hair/2.png"},
    {"child1", pf::Figure::Child, "images/dresschild/model/1.png", "images/dresschild/hair/1.png"},
    {"child2", pf::Figure::Child, "images/dresschild/model/2.png", "images/dresschild/hair/2.png"},
    {"child3", pf::Figure::Child, "images/dresschild/model/3.png", "images/dresschild/hair/3.png"},
    {"child4", pf::Figure::Child, "images/dresschild/model/4.png", "images/dresschild/hair/4.png"},
};

class PartnerLooks : public ::testing::TestWithParam<Partner> {
  protected:
    // A point of the face (face units) in the body picture's pixels.
    static pf::Window eye(pf::Figure f, int side) {
        // The face's points are in its own units; its transform scales them first and then shifts
        // them into the body picture.
        const pf::Face face = pf::faceOf(f);
        const gf::Point e = side < 0 ? face.leftEye : face.rightEye;
        const double s = face.transform.scale;
        // A Window is used here only to carry three numbers: x and y are the eye's middle, width
        // is the scaled iris measure and the height stays unused. With a scale of 0.5 and a dx of
        // 100, an eye at 40 lands at x = 120.
        return {face.transform.dx + s * e.x, face.transform.dy + s * e.y, s * face.iris, 0};
    }
};

TEST_P(PartnerLooks, TheEyesLieInTheFaceWithAPupilInAWhite) {
    const Partner& p = GetParam();
    const std::optional<engine::Image> body = picture(p.body);
    ASSERT_TRUE(body);
    const pf::FigureLayout layout = pf::layoutOf(p.figure);
    // The eye positions below are worked out for the layout's size, so a body of another size
    // would be sampled in the wrong places.
    EXPECT_EQ(body->width(), layout.width);
    EXPECT_EQ(body->height(), layout.height);
    // The side is also a sign: multiplied into the offset of the white's sample, it points
    // outwards for both eyes. With an iris measure of 10 the sample lies 13 pixels to the left or
    // to the right.
    for (int side : {-1, 1}) {
        const pf::Window e = eye(p.figure, side);
        const engine::Color4 pupil = body->colorAt(int(e.x), int(e.y + e.width * 0.2));
        // The three channels together stay under 240, an average below 80 each.
        EXPECT_LT(pupil.r + pupil.g + pupil.b, 240) << "a dark pupil at the eye's middle";
        // The white beside the iris, towards the outer corner.
        const engine::Color4 white = body->colorAt(int(e.x + side * e.width * 1.3), int(e.y));
        // The darkest channel must pass 200, so a bright but coloured pixel such as pure yellow
        // fails.
        EXPECT_GT(std::min({white.r, white.g, white.b}), 200) << "the eye's white, side " << side;
        EXPECT_EQ(white.a, 255);
    }
}

// All points are taken in the body picture's pixels and carried over to the hair picture through
// the hair window, as the hair is laid over the body when drawn.
TEST_P(PartnerLooks, TheHairCoversTheTopOfTheHeadAndLeavesTheEyesClear) {
    const Partner& p = GetParam();
    const std::optional<engine::Image> body = picture(p.body), hair = picture(p.hair);
    ASSERT_TRUE(body && hair);
    const pf::Window w = *pf::findWindow(p.figure, "hair");
    EXPECT_EQ(hair->width(), w.width);
    EXPECT_EQ(hair->height(), w.height);
    // Takes a point of the body picture and gives the hair's alpha there. Outside the hair picture
    // the answer is 0, no hair: that fails the crown check and satisfies the eye check.
    auto hairAt = [&](double x, double y) {
        const int hx = int(std::lround(x - w.x)), hy = int(std::lround(y - w.y));
        return hair->contains(hx, hy) ? engine::pixelAlpha(hair->pixel(hx, hy)) : 0;
    };
    // The crown: the body's topmost rows down the middle.
    const int cx = body->width() / 2;
    // Ends at the first row of the middle column with at least half alpha, so the crown is found
    // from the body itself and not from the layout.
    int top = 0;
    while (top < body->height() && !opaque(*body, cx, top, 128)) ++top;
    // Probes 2, 6 and 10 pixels below the top, each of which must be covered almost fully.
    for (int dy = 2; dy <= 10; dy += 4)
        EXPECT_GT(hairAt(cx, top + dy), 200) << "the crown, " << dy << " px below the top";
    // Nine points for each eye: its middle and the eight round it, one iris measure away across,
    // down or both. An alpha below 24 of 255 lets no more than a faint trace of hair through.
    for (int side : {-1, 1}) {
        const pf::Window e = eye(p.figure, side);
        for (double dx : {-1.0, 0.0, 1.0})
            for (double dy : {-1.0, 0.0, 1.0})
                EXPECT_LT(hairAt(e.x + dx * e.width, e.y + dy * e.width), 24)
                    << "over the eye, side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Partners, PartnerLooks, ::testing::ValuesIn(kPartners),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs are formed only within a figure: six among the four girls, one for the two men and six
// among the four children.
TEST(PartnerPictures, ThePartnersOfAFigureDifferFromEachOther) {
    for (size_t a = 0; a < std::size(kPartners); ++a) {
        for (size_t b = a + 1; b < std::size(kPartners); ++b) {
            // Bodies of different figures may differ in size, and difference needs two pictures of
            // one size.
            if (kPartners[a].figure != kPartners[b].figure) continue;
            const engine::Image bodyA = *picture(kPartners[a].body),
                                bodyB = *picture(kPartners[b].body);
            // The shares of body and hair are added, so a strong change in one makes up for a weak
            // one in the other: 0.05 for the bodies and 0.22 for the hair give 0.27 and pass.
            const engine::Image hairA = *picture(kPartners[a].hair),
                                hairB = *picture(kPartners[b].hair);
            // Skin and face; the two men may share a skin tone only with other hair.
            EXPECT_GT(difference(bodyA, bodyB) + difference(hairA, hairB), 0.25)
                << kPartners[a].name << " and " << kPartners[b].name;
        }
    }
}

TEST(PartnerPictures, TheGirlsLowerHairLiesBehindHer) {
    // The fall of long hair is laid over her body: it is cut out where she stands.
    const pf::Window w = *pf::findWindow(pf::Figure::Woman, "hairdown");
    // The first girl's body serves as the outline for every lower hair picture.
    const engine::Image body = *picture("images/dresswoman/model/1.png");
    for (const std::string& path : listed("partner-wardrobe.txt", "images/dresswoman/hairdown")) {
        const engine::Image hair = *picture(path);
        int over = 0, drawn = 0;
        for (int y = 0; y < hair.height(); ++y) {
            for (int x = 0; x < hair.width(); ++x) {
                if (!opaque(hair, x, y)) continue;
                ++drawn;
                // Over her, well inside her outline (her slip's edge stands out of it).
                const int bx = int(w.x) + x, by = int(w.y) + y, in = 6;
                // A hair pixel counts as over her only when the body is almost solid 6 pixels to
                // its left, right, above and below. Hair that just overlaps her edge is therefore
                // not counted, and a probe outside the body picture counts as clear.
                if (opaque(body, bx - in, by, 250) && opaque(body, bx + in, by, 250) &&
                    opaque(body, bx, by - in, 250) && opaque(body, bx, by + in, 250))
                    ++over;
            }
        }
        EXPECT_GT(drawn, 0) << path;
        // Less than a fiftieth may lie over her: of 5000 drawn pixels at most 99. The division
        // drops fractions, so a picture with fewer than 50 drawn pixels has a limit of 0 and
        // fails.
        EXPECT_LT(over, drawn / 50) << path << " lies over her";
    }
}

// Icons: the item small on its plate, a clear margin round it, no two alike.
struct IconSet {
    const char* name;
    const char* fragment;
    const char* folder;
};

void PrintTo(const IconSet& s, std::ostream* out) {
    *out << s.name;
}

// The icon folders are separate from the garments' own, so a new garment category needs a row here
// too if it has icons. The last row holds the chooser pictures to the same limits.
const IconSet kIconSets[] = {
    {"womanLongDress", "partner-wardrobe.txt", "images/dresswoman/icon/long_dress"},
    {"womanShortDress", "partner-wardrobe.txt", "images/dresswoman/icon/short_dress"},
    {"womanCape", "partner-wardrobe.txt", "images/dresswoman/icon/cape"},
    {"womanShoes", "partner-wardrobe.txt", "images/dresswoman/icon/shoes"},
    {"womanHeadwear", "partner-wardrobe.txt", "images/dresswoman/icon/headwear"},
    {"womanNecklace", "partner-wardrobe.txt", "images/dresswoman/icon/necklace"},
    {"womanBracelets", "partner-wardrobe.txt", "images/dresswoman/icon/accessory"},
    {"womanHandstuff", "partner-wardrobe.txt", "images/dresswoman/icon/handstuff"},
    {"manTop", "dress-man.txt", "images/dressman/icon/top"},
    {"manBottom", "dress-man.txt", "images/dressman/icon/bottom"},
    {"manCape", "dress-man.txt", "images/dressman/icon/capedown"},
    {"manShoes", "dress-man.txt", "images/dressman/icon/shoes"},
    {"manHandstuff", "dress-man.txt", "images/dressman/icon/handstuff"},
    {"manWristwear", "dress-man.txt", "images/dressman/icon/accessory"},
    {"manHeadwear", "dress-man.txt", "images/dressman/icon/headwear"},
    {"manNeckwear", "dress-ladybro.txt", "images/dressman/icon/necklace"},
    {"manHat", "dress-ladybro.txt", "images/dressman/icon/hat"},
    {"manGlasses", "dress-ladybro.txt", "images/dressman/icon/glasses"},
    {"manHand", "dress-ladybro.txt", "images/dressman/icon/hand"},
    {"childTop", "dresschild.txt", "images/dresschild/icon/top"},
    {"childBottom", "dresschild.txt", "images/dresschild/icon/bottom"},
    {"childDress", "dresschild.txt", "images/dresschild/icon/dress"},
    {"childCape", "dresschild.txt", "images/dresschild/icon/cape"},
    {"childTail", "dresschild.txt", "images/dresschild/icon/tail"},
    {"childHeadwear", "dresschild.txt", "images/dresschild/icon/headwear"},
    {"childNecklace", "dresschild.txt", "images/dresschild/icon/necklace"},
    {"childGloves", "dresschild.txt", "images/dresschild/icon/gloves"},
    {"childHandstuff", "dresschild.txt", "images/dresschild/icon/handstuff"},
    {"choosers", "revolver.txt", "images/selection/model1"},
};

class PartnerIcons : public ::testing::TestWithParam<IconSet> {};

// Each icon is checked by itself first and then kept for the comparison of all pairs in its set.
TEST_P(PartnerIcons, EachIsDrawnInsideAClearMarginAndNoTwoAreAlike) {
    const IconSet& s = GetParam();
    std::vector<engine::Image> icons;
    const std::vector<std::string> items = listed(s.fragment, s.folder);
    ASSERT_FALSE(items.empty());
    for (const std::string& path : items) {
        const std::optional<engine::Image> icon = picture(path);
        ASSERT_TRUE(icon) << path;
        int drawn = 0, edge = 0;
        // A fortieth of the width, but at least 2 pixels: 5 for an icon 200 wide, 2 for one 60
        // wide. The same margin is used at the top and bottom.
        const int margin = std::max(2, icon->width() / 40);
        for (int y = 0; y < icon->height(); ++y) {
            for (int x = 0; x < icon->width(); ++x) {
                // The low limit of 16 makes faint pixels count as well, so a soft shadow or glow
                // must also stay clear of the margin.
                if (!opaque(*icon, x, y, 16)) continue;
                ++drawn;
                // With a width of 200 and a margin of 5, columns 0 to 4 and 195 to 199 must be
                // empty, and a single pixel there fails the icon.
                if (x < margin || y < margin || x >= icon->width() - margin ||
                    y >= icon->height() - margin)
                    ++edge;
            }
        }
        // More than a twentieth must be drawn: over 500 pixels in an icon of 100 by 100.
        EXPECT_GT(drawn, icon->width() * icon->height() / 20) << path << " is nearly empty";
        EXPECT_EQ(edge, 0) << path << " reaches its edge";
        // Added in the order of items, and a failed read ends the test, so the same index gives an
        // icon and its path in the messages below.
        icons.push_back(*icon);
    }
    for (size_t a = 0; a < icons.size(); ++a)
        for (size_t b = a + 1; b < icons.size(); ++b)
            EXPECT_GT(difference(icons[a], icons[b]), 0.05) << items[a] << " and " << items[b];
}

INSTANTIATE_TEST_SUITE_P(Sets, PartnerIcons, ::testing::ValuesIn(kIconSets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
