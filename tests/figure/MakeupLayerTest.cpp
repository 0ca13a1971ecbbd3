// The makeup layer: its children and each girl's defaults, the pick sprites, the swap
// of a scratch picture, paint that survives leaving and entering the running scene,
// the hand-over and the re-entry with G::Pupil unset and set.

#include <fstream>
#include <ostream>
#include <sstream>

#include "../common/TestNames.h"
#include "FigureFixture.h"
#include "core/Database.h"
#include "engine/PngCodec.h"

using namespace figure_test;
namespace face = makeup_layer;

namespace {

// Adds nothing to StationTest; it names the suite for the cases that run once. FirstBuild is a
// fixture of its own because a TEST_P case needs a parameter, which TEST_F cases do not have.
class MakeupLayerTest : public StationTest {};

// What one child of a freshly built face must be. The flag out is compared only when scratch is
// true, so on plain layers it is a filler.
struct FaceChild {
    int tag, z;
    bool scratch, out;
};
// The rows stand in the order getChildren returns after a first build, and the test matches them
// by index. That order is not by z, as 20, 5, 21, 20 shows, so a new child needs its row at the
// same position: four plain layers first, then nine scratch layers.
const FaceChild kChildren[] = {
    {10, 20, false, false}, {11, 5, false, false}, {25, 21, false, false}, {12, 20, false, false},
    {14, 10, true, true},   {15, 24, true, true},  {16, 8, true, false},   {17, 6, true, false},
    {40, 7, true, false},   {18, 10, true, false}, {22, 11, true, false},  {19, 2, true, false},
    {21, 3, true, false},
};

// The pupil and hair values are picture numbers, not tags: girl 3 has pupil 5, so her path ends in
// pupil/5.png. Eyebrow and lipstick need no field, because their default pictures use the girl's
// own number.
struct GirlFace {
    const char* name;
    int girl, pupil, hair;
};

// A failing case names itself in the test output.
void PrintTo(const GirlFace& c, std::ostream* out) {
    *out << c.name;
}

// A generated picture of the bundle.
std::optional<engine::Image> bundlePicture(const std::string& path) {
    // Binary mode keeps the PNG bytes untranslated. A file that cannot be opened leaves the stream
    // empty, so callers assert on the returned optional before they read it.
    std::ifstream in(std::string(MAKEOVER_BUNDLE_DIR) + "/" + path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return engine::decodePng(bytes.str());
}

// The share of a picture's pixels that a scratch layer counts as transparent.
double clearShare(const engine::Image& picture) {
    // The limit is 25.5, so an alpha of 25 counts as clear and 26 does not. The picture must have
    // at least one pixel, or the final division is 0 by 0.
    size_t clear = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) clear += picture.alphaAt(x, y) < 0.1 * 255;
    // Both casts matter: the first avoids an integer division, the second keeps the product of
    // width and height out of int.
    return double(clear) / (double(picture.width()) * picture.height());
}
const GirlFace kFaces[] = {
    {"girl 1", 1, 2, 1}, {"girl 2", 2, 3, 19}, {"girl 3", 3, 5, 23}, {"girl 4", 4, 8, 10}};

// WithParamInterface adds GetParam to a fixture that already is a test class, so the station
// helpers stay usable in parameterised cases.
class FirstBuild : public StationTest, public ::testing::WithParamInterface<GirlFace> {};

TEST_P(FirstBuild, ThirteenChildrenWithTheGirlsDefaults) {
    const GirlFace& g = GetParam();
    startLive(kIphone5);
    // The girl is set before firstBuild because the face takes her default pictures while it is
    // being built.
    G::characterId = g.girl;
    Station s = openStation();
    SpriteLayer* makeup = firstBuild(s);

    EXPECT_EQ(makeup->getParent(), s.model);
    EXPECT_EQ(makeup->getLocalZOrder(), 1000);
    EXPECT_EQ(makeup->getTag(), 666);
    EXPECT_EQ(makeup->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(makeup->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(makeup->touchDispatcher(), s.model) << "a responder of the model";

    const std::vector<engine::Node*> children = makeup->getChildren();
    // This must stop the test on a mismatch, since the loop indexes kChildren by the child's
    // position and an extra child would read past the table.
    ASSERT_EQ(children.size(), std::size(kChildren));
    for (size_t i = 0; i < children.size(); ++i) {
        const FaceChild& c = kChildren[i];
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        EXPECT_EQ(children[i]->getTag(), c.tag);
        EXPECT_EQ(children[i]->getLocalZOrder(), c.z);
        auto* layer = dynamic_cast<Layer*>(children[i]);
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(layer->isTouchEnabled()) << "nothing on the face takes a touch";
        auto* scratchLayer = dynamic_cast<ScratchLayer*>(children[i]);
        // Checks the kind in both directions: a plain layer where a scratch layer is due fails,
        // and so does the reverse. Plain layers then leave the loop, so what follows may use the
        // scratch pointer.
        ASSERT_EQ(scratchLayer != nullptr, c.scratch);
        if (!scratchLayer) continue;
        EXPECT_EQ(scratchLayer->scratchOut, c.out);
        // Tags 19 and 21 take the medium brush and the other seven scratch layers the small one.
        // Pointers are compared, so the layers must hold the very sprites firstBuild passed in.
        const bool blush = c.tag == 19 || c.tag == 21;
        EXPECT_EQ(scratchLayer->brushSprite.get(), blush ? medium.get() : small.get());
        // Out: the picture drawn whole; in: empty.
        const double clear = scratchLayer->getPercentageTransparent();
        if (c.out) {
            const std::optional<engine::Image> picture =
                bundlePicture(scratchLayer->scratchSprite->picturePath());
            ASSERT_TRUE(picture);
            // A wholly clear picture would give the same share as an empty texture, and the
            // comparison below would then prove nothing.
            EXPECT_LT(clearShare(*picture), 0.99) << "the picture has something to show";
            // The drawn texture may differ from the file by one pixel in a thousand.
            EXPECT_NEAR(clear, clearShare(*picture), 1e-3);
        } else {
            EXPECT_DOUBLE_EQ(clear, 1.0);
        }
    }

    const std::string n = std::to_string(g.girl);
    EXPECT_EQ(pictureOf(makeup, 10), "images/makeup/hair/" + std::to_string(g.hair) + ".png");
    EXPECT_EQ(pictureOf(makeup, 11), "images/makeup/pupil/" + std::to_string(g.pupil) + ".png");
    EXPECT_EQ(pictureOf(makeup, 25), "images/makeup/headwear/1.png");
    EXPECT_EQ(pictureOf(makeup, 12), "images/makeup/earring/1.png");
    EXPECT_TRUE(makeup->getChildByTag(10)->isVisible());
    EXPECT_TRUE(makeup->getChildByTag(11)->isVisible());
    // Headwear and earring already hold picture 1 at this point but stay hidden until something is
    // picked.
    EXPECT_FALSE(makeup->getChildByTag(25)->isVisible());
    EXPECT_FALSE(makeup->getChildByTag(12)->isVisible());
    EXPECT_EQ(scratch(makeup, 14)->scratchSprite->picturePath(),
              "images/makeup/eyebrow/default/" + n + ".png");
    EXPECT_EQ(scratch(makeup, 15)->scratchSprite->picturePath(), "images/makeup/eyelash/1.png");
    EXPECT_EQ(scratch(makeup, 18)->scratchSprite->picturePath(),
              "images/makeup/lipstick/" + n + ".png");

    // Places: each child's bottom-left corner at its record's point.
    const data::Table& m = database::images["makeup"];
    const data::Table& smear = m["Smearlayer"];
    struct Place {
        int tag;
        double x, y;
    };
    const data::ImageRecord lipStar = data::recordOf(smear["lipstick"]["star"]);
    // Two rows are not a plain copy of one record: the star at tag 22 is shifted by -1 in x and +1
    // in y, and tag 19 takes its x from blusher _1 and its y from _2.
    const Place places[] = {
        {10, m["clothes_layer"]["hair"][1].number("x"), m["clothes_layer"]["hair"][1].number("y")},
        {11, m["clothes_layer"]["pupil"][1].number("x"),
         m["clothes_layer"]["pupil"][1].number("y")},
        {14, smear["eyebrow"]["_1"][1].number("x"), smear["eyebrow"]["_1"][1].number("y")},
        {22, lipStar.x - 1, lipStar.y + 1},
        {19, smear["blusher"]["_1"][1].number("x"), smear["blusher"]["_2"][1].number("y")},
    };
    // The records give corners while a node's position is its centre, so cornerOf takes off half
    // the size: a 210 by 20 child at (105, 10) has its corner at (0, 0).
    for (const Place& p : places)
        EXPECT_EQ(cornerOf(makeup->getChildByTag(p.tag)), engine::Vec2(p.x, p.y)) << p.tag;
}

INSTANTIATE_TEST_SUITE_P(Girls, FirstBuild, ::testing::ValuesIn(kFaces), test_names::ByCaseName());

TEST_F(MakeupLayerTest, ThePickSpritesFollowThePicks) {
    struct Case {
        std::optional<int> hair, head, earring;
        const char *hairPicture, *headPicture, *earringPicture;
    };
    // An empty optional means no pick. Between them the two rows try hair, headwear and earring
    // both picked and unpicked; unpicked hair falls back to 19, the default of girl 2.
    const Case cases[] = {
        {5, 3, std::nullopt, "images/makeup/hair/5.png", "images/makeup/headwear/3.png",
         "images/makeup/earring/1.png"},
        {std::nullopt, std::nullopt, 7, "images/makeup/hair/19.png", "images/makeup/headwear/1.png",
         "images/makeup/earring/7.png"},
    };
    startLive(kIphone5);
    G::characterId = 2;
    for (const Case& c : cases) {
        // All three are written on each pass, empty ones included, because they are globals:
        // otherwise hair 5 from the first row would still be picked in the second.
        G::Hair = c.hair;
        G::Head = c.head;
        G::Earring = c.earring;
        // No scene or model owns this layer, so the test's own reference keeps it alive while its
        // children are read.
        engine::RefPtr<SpriteLayer> makeup(SpriteLayer::create());
        face::initGMakeupLayer(makeup.get());
        EXPECT_EQ(pictureOf(makeup.get(), 10), c.hairPicture);
        EXPECT_EQ(pictureOf(makeup.get(), 25), c.headPicture);
        EXPECT_EQ(pictureOf(makeup.get(), 12), c.earringPicture);
        EXPECT_EQ(makeup->getChildByTag(25)->isVisible(), c.head.has_value());
        EXPECT_EQ(makeup->getChildByTag(12)->isVisible(), c.earring.has_value());
    }
}

TEST_F(MakeupLayerTest, SwappingAScratchPictureKeepsTheTextureAndThePaintUnlessReset) {
    startLive(kIphone5);
    Station s = openStation();
    SpriteLayer* makeup = firstBuild(s);
    ScratchLayer* lips = scratch(makeup, 18);
    const int pixelsWide = lips->renderTexture->getPixelsWide();
    paint(lips);
    const double painted = lips->getPercentageTransparent();
    // Without paint both readings would be 1.0, and the check that the paint stays would pass for
    // nothing.
    ASSERT_LT(painted, 1.0);

    // Another picture of another size: the layer's size follows, the texture stays.
    face::setScratchImage(lips, false, "images/makeup/eyeliner/1_1.png", false);
    EXPECT_EQ(lips->scratchSprite->picturePath(), "images/makeup/eyeliner/1_1.png");
    EXPECT_EQ(lips->getContentSize(), engine::Size(210, 20));
    EXPECT_EQ(lips->renderTexture->getPixelsWide(), pixelsWide);
    EXPECT_DOUBLE_EQ(lips->getPercentageTransparent(), painted) << "the paint stays";

    // The last argument asks for the reset. With the out flag false, a reset leaves the texture
    // empty instead of drawing the new picture into it.
    face::setScratchImage(lips, false, "images/makeup/lipstick/3.png", true);
    EXPECT_DOUBLE_EQ(lips->getPercentageTransparent(), 1.0) << "in: emptied";

    // Out with a reset: the new picture whole, clipped to the creation size.
    face::setScratchImage(lips, true, "images/makeup/eyeshadow/1_1.png", true);
    EXPECT_TRUE(lips->scratchOut);
    EXPECT_LT(lips->getPercentageTransparent(), 0.5);
    EXPECT_EQ(lips->renderTexture->getPixelsWide(), pixelsWide);

    // A picture that cannot be found does not leave the former one in place: the layer ends with
    // no scratch sprite, and the path is logged.
    face::setScratchImage(lips, false, "images/makeup/no-such.png", true);
    EXPECT_FALSE(lips->scratchSprite);
    EXPECT_TRUE(loggedContaining("no picture images/makeup/no-such.png"));
}

// Away from the running scene a face scratch layer holds no picture, only its creation
// picture's path; back in it takes that picture again, whatever was set since. The
// paint stays throughout.
TEST_F(MakeupLayerTest, PaintSurvivesLeavingAndEnteringTheRunningScene) {
    startLive(kIphone5);
    Station s = openStation();
    SpriteLayer* makeup = firstBuild(s);
    ScratchLayer* lips = scratch(makeup, 18);
    paint(lips);
    // Picture 4 differs from the creation picture, so the check after re-entry can tell which of
    // the two came back. No reset is asked for, so the dab stays.
    face::setScratchImage(lips, false, "images/makeup/lipstick/4.png", false);
    const double painted = lips->getPercentageTransparent();
    // The brows are an out layer, drawn whole at creation and never painted here, so both kinds of
    // texture are followed through the trip.
    const double brows = scratch(makeup, 14)->getPercentageTransparent();

    face::whenCallScene(makeup, s.model);
    // These are the nine scratch tags of kChildren.
    for (int tag : {14, 15, 16, 17, 40, 18, 22, 19, 21}) {
        ScratchLayer* layer = scratch(makeup, tag);
        EXPECT_FALSE(layer->scratchSprite) << tag;
        EXPECT_TRUE(layer->properties().has(face::kScratchImageBackup)) << tag;
    }
    EXPECT_EQ(*lips->properties().get<std::string>(face::kScratchImageBackup),
              "images/makeup/lipstick/1.png");
    leaveStation();

    Station again = openStation();
    face::reattachMakeupLayer(makeup, again.model);
    step();
    face::adoptMakeupLayer(makeup, again.model);
    ASSERT_TRUE(lips->scratchSprite);
    EXPECT_EQ(lips->scratchSprite->picturePath(), "images/makeup/lipstick/1.png");
    EXPECT_DOUBLE_EQ(lips->getPercentageTransparent(), painted);
    EXPECT_DOUBLE_EQ(scratch(makeup, 14)->getPercentageTransparent(), brows);
}

// The hand-over: the pick sprites go, the slot carries the face, it leaves the model;
// the re-entry gives it its sprites again and the model becomes its only owner.
TEST_F(MakeupLayerTest, HandOverAndReentryWithThePupilUnsetAndSet) {
    struct Case {
        const char* name;
        bool pupilPicked;
    };
    for (const Case c : {Case{"no pupil pick", false}, Case{"pupils picked", true}}) {
        SCOPED_TRACE(c.name);
        startLive(kIphone5);
        G::characterId = 3;
        G::Earring = 2;
        Station s = openStation();
        SpriteLayer* makeup = firstBuild(s);
        // A weak reference adds no owner, so it can show when the face is freed without changing
        // the counts below.
        engine::WeakRef<SpriteLayer> watch(makeup);
        // Kept to prove later that the same node travels with the face and is not replaced by a
        // new one.
        engine::Node* pupils = makeup->getChildByTag(11);
        if (c.pupilPicked) {  // as a pupil pick does
            G::Pupil = 6;
            static_cast<SpriteLayer*>(pupils)->setSprite("images/makeup/pupil/6.png");
        }
        // References waiting for their deferred release still count as owners, so the pool is
        // emptied before the count is read.
        drain();
        ASSERT_EQ(makeup->getReferenceCount(), 1) << "the model's only";

        face::whenCallScene(makeup, s.model);
        EXPECT_EQ(makeup->getParent(), nullptr);
        EXPECT_EQ(s.model->getChildByTag(666), nullptr);
        EXPECT_EQ(G::MakeupLayer.get(), makeup);
        EXPECT_TRUE(G::MakeupLayer.holdsCarry());
        // Thirteen children less hair, headwear and earring, tags 10, 25 and 12.
        EXPECT_EQ(makeup->getChildrenCount(), 10u) << "the pupils and nine scratch layers";
        for (int tag : {10, 25, 12}) EXPECT_EQ(makeup->getChildByTag(tag), nullptr) << tag;
        leaveStation();
        ASSERT_TRUE(watch) << "the carry keeps it";
        EXPECT_EQ(makeup->getReferenceCount(), 1);

        // A dressing station left values of its own on it.
        makeup->setScale(0.2269);
        makeup->setRotation(12);
        makeup->setPosition(254, 767);
        Station again = openStation();
        face::reattachMakeupLayer(makeup, again.model);
        // Re-entry turns an unset pupil pick into 1 and leaves a pick of 6 alone.
        EXPECT_EQ(G::Pupil, c.pupilPicked ? 6 : 1);
        // Two children now share tag 11 and the lookup gives the first, so code that asks by tag
        // reaches the visible pupils and not the hidden second sprite.
        EXPECT_EQ(makeup->getChildByTag(11), pupils) << "the travelling pupils come first";
        EXPECT_TRUE(pupils->isVisible());
        // With no pick the sprite still shows 5, the default of girl 3, although G::Pupil now
        // reads 1: the number and the picture need not agree.
        EXPECT_EQ(pictureOf(makeup, 11),
                  c.pupilPicked ? "images/makeup/pupil/6.png" : "images/makeup/pupil/5.png");
        const std::vector<engine::Node*> children = makeup->getChildren();
        // Ten children travelled and four pick sprites were added, which makes 14. The travellers
        // fill places 0 to 9 and the new hair comes next, so the second pupil sprite stands at 11.
        ASSERT_EQ(children.size(), 14u) << "with a second, hidden pupil sprite";
        EXPECT_EQ(children[11]->getTag(), 11);
        EXPECT_FALSE(children[11]->isVisible());
        EXPECT_TRUE(makeup->getChildByTag(12)->isVisible()) << "earrings picked";
        EXPECT_FALSE(makeup->getChildByTag(25)->isVisible()) << "no headwear";

        step();
        // Re-entry takes two calls with a frame between them. The first gives the face its pick
        // sprites again; after this second one the slot is empty and scale, rotation and position
        // are back at 1, 0 and (0, 0).
        face::adoptMakeupLayer(makeup, again.model);
        EXPECT_DOUBLE_EQ(makeup->getScale(), 1.0);
        EXPECT_DOUBLE_EQ(makeup->getRotation(), 0);
        EXPECT_EQ(makeup->getPosition(), engine::Vec2(0, 0));
        EXPECT_FALSE(G::MakeupLayer);
        drain();
        EXPECT_EQ(makeup->getReferenceCount(), 1) << "the model's only";
        leaveStation();
        EXPECT_FALSE(watch) << "went with the station";
    }
}

// A new girl after a return home: the pupil pick of the earlier play stays, so her
// pupil sprite is hidden and her face's own eyes show.
TEST_F(MakeupLayerTest, AHiddenPupilLeavesTheFacesOwnEyes) {
    startLive(kIphone5);
    // Set before the build, because the pupil sprite's visibility is settled there: with a pick
    // already present it starts hidden.
    G::Pupil = 4;
    Station s = openStation();
    SpriteLayer* makeup = firstBuild(s);
    EXPECT_FALSE(makeup->getChildByTag(11)->isVisible());

    std::optional<engine::Image> picture = bundlePicture("images/makeup/model/1.png");
    ASSERT_TRUE(picture);
    // The eyes on the face picture, where the pupil sprite's eyes lie (face picture at
    // (70, 150), 800 high: the eye at (250, 590) is pixel (180, 360)).
    for (int x : {180, 320}) {
        // Rows count from the top: y 590 lies 440 above the picture's lower edge at 150, and 800 -
        // 440 = 360. Column 320 is the other eye, at x 390.
        const engine::Color4 eye = picture->colorAt(x, 360);
        // Checked along with the colour, since a transparent pixel can also have a low red value.
        EXPECT_EQ(eye.a, 255);
        EXPECT_LT(eye.r, 80) << "a dark pupil at " << x;
    }
}

TEST_F(MakeupLayerTest, MissingPiecesAreLoggedAndNothingBreaks) {
    startLive(kIphone5);
    // The null calls have no result to compare; they pass by returning without a crash.
    face::initGMakeupLayer(nullptr);
    face::addFaceScratchLayers(nullptr, nullptr, nullptr);
    face::setScratchImage(nullptr, true, "x.png", true);
    face::whenCallScene(nullptr, nullptr);
    face::reattachMakeupLayer(nullptr, nullptr);
    face::adoptMakeupLayer(nullptr, nullptr);
    EXPECT_EQ(face::addScratchLayer("x.png", true, nullptr, nullptr, 0, 0, 1, 1), nullptr);
    EXPECT_TRUE(loggedContaining("no face to hand on"));
    G::characterId = 9;
    // An unknown girl gets pupil 2, the number kFaces lists for girl 1, and the miss is logged.
    EXPECT_EQ(face::defaultsFor(9).pupilNum, 2);
    EXPECT_TRUE(loggedContaining("no girl 9"));
}

}  // namespace
