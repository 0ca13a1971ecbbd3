// The girl model builder: the fourteen children in order with their tags, z orders,
// places and default outfit for every girl and device class; the eyebrow and the hair
// picks; the face put on; the blink's timeline.

#include "FigureFixture.h"
#include "core/Database.h"
#include "core/DevicePickers.h"
#include "core/GirlFigure.h"
#include "engine/Action.h"
#include "engine/Scene.h"
#include "kit/NumberedPath.h"

using namespace figure_test;

namespace {

constexpr int kTags[] = {23, 35, 32, 31, 11, 12, 13, 18, 14, 15, 16, 17, 19, 39};

// The start z of each child, in the same order, for a girl.
std::vector<int> zOrders(int c) {
    const int hair = c <= 2 ? 80 : 135, cape = c <= 2 ? 154 : 131;
    return {2, 101, 3, hair, 106, 108, cape, 107, 1130, 10003, 130, 130, 199, 1};
}

struct Girl {
    int id;
    // Default garment ids in bench order and whether each shows.
    int garment[9];
    bool shows[9];
    int hair;
};

const Girl kGirls[] = {
    {1, {13, 29, 14, 16, 15, 12, 6, 10, 15}, {0, 1, 0, 1, 1, 1, 1, 0, 1}, 1},
    {2, {1, 23, 2, 14, 6, 6, 2, 3, 7}, {0, 1, 0, 1, 1, 1, 1, 0, 1}, 19},
    {3, {2, 23, 4, 5, 5, 1, 4, 6, 16}, {1, 0, 0, 1, 1, 1, 1, 0, 1}, 23},
    {4, {15, 19, 7, 12, 10, 7, 8, 1, 13}, {0, 1, 0, 1, 1, 1, 1, 0, 1}, 10},
};

const char* const kGarmentKeys[] = {"shortdress", "longdress", "capeon",   "shoes",    "headwear",
                                    "earring",    "necklace",  "bracelet", "handstuff"};

class ModelChildren : public FigureTest, public ::testing::WithParamInterface<Device> {};

TEST_P(ModelChildren, EveryGirlInHerDefaultOutfitInTableOrder) {
    startLive(GetParam());
    const double s = GetParam().name == std::string("iphone4") ? 0.19 : 0.2269;
    const data::Table& dress = database::images["dress"];
    for (const Girl& g : kGirls) {
        SCOPED_TRACE("girl " + std::to_string(g.id));
        clearLog();
        engine::RefPtr<SpriteLayer> model = buildGirl(g.id);
        EXPECT_TRUE(logged("characterId is " + std::to_string(g.id) + "......"));

        const std::vector<engine::Node*> children = model->getChildren();
        ASSERT_EQ(children.size(), std::size(kTags));
        const std::vector<int> z = zOrders(g.id);
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE("child " + std::to_string(i + 1));
            EXPECT_EQ(children[i]->getTag(), kTags[i]);
            EXPECT_EQ(children[i]->getLocalZOrder(), z[i]);
            EXPECT_DOUBLE_EQ(children[i]->getScale(), i == 1 ? s : 1.0);
            auto* layer = dynamic_cast<Layer*>(children[i]);
            ASSERT_NE(layer, nullptr);
            EXPECT_FALSE(layer->isTouchEnabled()) << "no child takes a touch";
        }

        const data::ImageRecord body = data::recordOf(dress["model"][g.id]);
        EXPECT_EQ(pictureOf(model.get(), 23), body.image);
        EXPECT_EQ(cornerOf(children[0]), engine::Vec2(body.x, body.y));
        EXPECT_EQ(pictureOf(model.get(), 32), dress["eyebrow"][g.id].text("image"));
        const data::ImageRecord brow = data::recordOf(dress["eyebrow"][1]);
        EXPECT_EQ(cornerOf(children[2]), engine::Vec2(brow.x, brow.y)) << "one place for all";
        EXPECT_EQ(pictureOf(model.get(), 31),
                  numberedPath(dress["hair"][1].text("format"), g.hair));
        EXPECT_EQ(pictureOf(model.get(), 35),
                  "images/spa/close_eyes/" + std::to_string(g.id) + ".png");
        EXPECT_FALSE(children[1]->isVisible()) << "eyes open";
        EXPECT_FALSE(children[13]->isVisible()) << "no cape, no back piece";
        EXPECT_EQ(pictureOf(model.get(), 39), "images/dress/capedown/1.png");

        for (int n = 0; n < 9; ++n) {
            SCOPED_TRACE(kGarmentKeys[n]);
            engine::Node* garment = children[4 + n];
            const data::ImageRecord first =
                data::recordOf(dress["clothes_layer"][kGarmentKeys[n]][1]);
            EXPECT_EQ(pictureOf(model.get(), garment->getTag()),
                      numberedPath(first.format, g.garment[n]));
            EXPECT_EQ(garment->isVisible(), g.shows[n]);
            EXPECT_EQ(cornerOf(garment), engine::Vec2(first.x, first.y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ModelChildren, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

// The closed eyes lie under the brows, shrunk to the face's scale, so that a blink
// covers the face's own eyes on every class: each eye of the closed-eyes picture lands
// on the eye of the face the builder puts on her.
TEST_P(ModelChildren, ClosedEyesLieOverTheFacesEyes) {
    namespace gf = girl_figure;
    startLive(GetParam());
    const int device = G::iOSValue(gf::kIphone4, gf::kIphone5, gf::kIpad);
    const double s = gf::kMakeupScale[device];
    engine::RefPtr<SpriteLayer> model = buildGirl(2);
    engine::Node* eyes = model->getChildByTag(35);
    const engine::Size size = eyes->getContentSize();
    EXPECT_EQ(size.width, gf::kClosedEyes.width);
    for (const gf::Point eye : {gf::kLeftEye, gf::kRightEye}) {
        // The eye in the closed-eyes picture's pixels, then in the model, shrunk about the
        // picture's centre.
        const double px = eye.x - gf::kClosedEyes.x, py = eye.y - gf::kClosedEyes.y;
        const double x = eyes->getPositionX() + s * (px - size.width / 2);
        const double y = eyes->getPositionY() - s * (py - size.height / 2);
        const gf::Point onFace = gf::faceToModel(eye, device);
        EXPECT_NEAR(x, onFace.x, 0.01);
        EXPECT_NEAR(y, onFace.y, 0.01);
    }
}

// iPhone 4 shrinks the face more than the other classes, so what the head carries has
// pictures of its own there; below the chin every class wears the same pictures.
TEST_P(ModelChildren, OnlyIphone4HasHeadPicturesOfItsOwn) {
    startLive(GetParam());
    const bool iphone4 = GetParam().name == std::string("iphone4");
    const data::Table& dress = database::images["dress"];
    const std::string own = iphone4 ? "images/dress/iphone4/" : "images/dress/";
    EXPECT_EQ(dress["model"][1].text("image"), own + "model/1.png");
    EXPECT_EQ(dress["eyebrow"][1].text("image"), own + "eyebrow/1.png");
    EXPECT_EQ(dress["hair"][1].text("format"), own + "hair/%d.png");
    for (const char* key : kGarmentKeys) {
        const bool head = key == std::string("headwear") || key == std::string("earring");
        EXPECT_EQ(dress["clothes_layer"][key][1].text("format"),
                  (head ? own : std::string("images/dress/")) + key + "/%d.png")
            << key;
    }
}

TEST_F(FigureTest, PicksAndThePlayedMakeupChangeHairAndEyebrow) {
    struct Case {
        const char* name;
        int girl;
        std::optional<int> hair;
        bool makeupPlayed;
        const char* hairPicture;
        bool eyebrowShows;
    };
    const Case cases[] = {
        {"default hair, brows shown", 3, std::nullopt, false, "images/dress/hair/23.png", true},
        {"picked hair whatever the girl", 3, 14, false, "images/dress/hair/14.png", true},
        {"picked hair on girl 1", 1, 2, true, "images/dress/hair/2.png", false},
        {"makeup played hides the brows", 4, std::nullopt, true, "images/dress/hair/10.png", false},
    };
    startLive(kIphone5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G::Hair = c.hair;
        G::MakupGirl = c.makeupPlayed;
        engine::RefPtr<SpriteLayer> model = buildGirl(c.girl);
        EXPECT_EQ(pictureOf(model.get(), 31), c.hairPicture);
        EXPECT_EQ(model->getChildByTag(32)->isVisible(), c.eyebrowShows);
        // A hair pick keeps the start z: the station's entry applies the hair rule.
        EXPECT_EQ(model->getChildByTag(31)->getLocalZOrder(), c.girl <= 2 ? 80 : 135);
    }
}

// The face goes on at the makeup point, shrunk, under tag 666 at z 100, and the brows
// go; without a face only the brows' visibility changes.
TEST_P(ModelChildren, TheFaceGoesOnAtTheMakeupPoint) {
    startLive(GetParam());
    const std::string device = GetParam().name;
    const engine::Vec2 point = device == "iphone4" ? engine::Vec2(238, 764)
                               : device == "ipad"  ? engine::Vec2(303.5, 767)
                                                   : engine::Vec2(254, 767);
    const double s = device == "iphone4" ? 0.19 : 0.2269;
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "makeup played" : "makeup not played");
        G::MakupGirl = false;
        engine::RefPtr<SpriteLayer> model = buildGirl(1);
        G::MakupGirl = played;

        model_builder::initModelLayerWithMakeup(model.get(), nullptr);
        EXPECT_EQ(model->getChildrenCount(), 14u);
        EXPECT_EQ(model->getChildByTag(G::tagLayerMakeup), nullptr);
        EXPECT_EQ(model->getChildByTag(32)->isVisible(), !played);

        engine::RefPtr<SpriteLayer> face(SpriteLayer::create());
        face->setAnchorPoint({0, 0});
        face->setRotation(30);
        face->setScale(1);
        model_builder::initModelLayerWithMakeup(model.get(), face.get());
        EXPECT_EQ(model->getChildByTag(G::tagLayerMakeup), face.get());
        EXPECT_EQ(face->getLocalZOrder(), 100);
        EXPECT_EQ(face->getPosition(), point);
        EXPECT_DOUBLE_EQ(face->getScaleX(), s);
        EXPECT_DOUBLE_EQ(face->getScaleY(), s);
        EXPECT_DOUBLE_EQ(face->getRotation(), 0);
        EXPECT_FALSE(model->getChildByTag(32)->isVisible()) << "the face carries the brows";
    }
}

TEST_F(FigureTest, AFaceStillOnAnotherParentIsTakenOffWithALogLine) {
    startLive(kIphone5);
    engine::RefPtr<SpriteLayer> model = buildGirl(1);
    engine::RefPtr<engine::Node> elsewhere(engine::Node::create());
    engine::Node* face = engine::Node::create();
    elsewhere->addChild(face);
    model_builder::initModelLayerWithMakeup(model.get(), face);
    EXPECT_EQ(face->getParent(), model.get());
    EXPECT_EQ(elsewhere->getChildrenCount(), 0u);
    EXPECT_TRUE(loggedContaining("the face still had a parent"));
    // Nothing given, nothing done: logged, no crash.
    model_builder::initModelLayerWithMakeup(nullptr, nullptr);
    model_builder::createModelLayer(nullptr);
    model_builder::closedEyesLayerWinking(elsewhere.get());
    EXPECT_TRUE(loggedContaining("no closed eyes to blink"));
}

// Closed from 0 to 0.5 s, open until 4.5 s, closed again until 5.0 s, and so on.
TEST_F(FigureTest, TheBlinkClosesTheEyesHalfASecondEveryFourAndAHalf) {
    startLive(kIphone5);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().replaceScene(scene);
    step();
    engine::RefPtr<SpriteLayer> model = buildGirl(1);
    scene->addChild(model.get());
    engine::Node* eyes = model->getChildByTag(35);
    model_builder::closedEyesLayerWinking(model.get());
    auto* blink = dynamic_cast<Layer*>(eyes)->properties().get<engine::WeakRef<engine::Action>>(
        model_builder::kWinkingAction);
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(*blink);

    struct Moment {
        double at;
        bool closed;
    };
    const Moment moments[] = {{0.1, true},  {0.45, true}, {0.55, false}, {4.4, false},
                              {4.55, true}, {4.95, true}, {5.05, false}, {9.05, true}};
    double now = 0;
    step();  // the blink starts with the next step
    for (const Moment& m : moments) {
        advance(m.at - now);
        now = m.at;
        EXPECT_EQ(eyes->isVisible(), m.closed) << "at " << m.at;
    }
    // The blink is the model's: taken out with clean-up, the eyes stop.
    model->removeFromParentAndCleanup(true);
    EXPECT_EQ(eyes->getNumberOfRunningActions(), 0u);
}

TEST(IsValueInTable, FindsOnlyElementsOfTheList) {
    EXPECT_FALSE(model_builder::isValueInTable(1, {}));
    EXPECT_TRUE(model_builder::isValueInTable(14, {1, 4, 11, 14, 30, 33}));
    EXPECT_FALSE(model_builder::isValueInTable(2, {1, 4, 11, 14, 30, 33}));
}

}  // namespace
