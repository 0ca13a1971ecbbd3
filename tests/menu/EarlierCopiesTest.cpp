// The earlier copies of Layer and SpriteLayer, each started in place of the live class
// through the registry, against the live class in the same scenario; and the class
// template, which only a selection brings in.

#include <functional>

#include "MenuFixture.h"
#include "layers/LayerClassModules.h"
#include "scenes/classes/ClassTemplate.h"
#include "scenes/classes/Layer1.h"
#include "scenes/classes/SpriteLayer111.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

// A scenario played on an object of the class in force; its outcome as text.
using Scenario = std::function<std::string(MenuTest& test, const LayerClass& cls)>;

struct CopyCase {
    const char* point;
    const char* module;
    const char* variant;
    Scenario scenario;
    std::string live;
    std::string earlier;
};

class EarlierCopies : public MenuTest {
  public:
    using MenuTest::drain;
    using MenuTest::now;
    using MenuTest::runRoot;
    using MenuTest::steps;
    using MenuTest::strictAsked;
    using MenuTest::touch;
};

std::string text(const Vec2& p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

// The first idle callback of a scene root left untouched.
std::string idleCallback(MenuTest& t, const LayerClass& cls) {
    auto& test = static_cast<EarlierCopies&>(t);
    Layer* layer = cls.create();
    test.runRoot()->addChild(layer);
    double at = 0;
    layer->touchIntervalCreate([&at, &test] {
        if (at == 0) at = test.now();
    });
    while (at == 0 && test.now() < 10) test.steps(1);
    return std::to_string(static_cast<int>(at + 0.5)) + " s";
}

// Which of two points hits a 100 x 100 layer at the origin whose hit box is shifted right.
std::string shiftedHitBox(MenuTest&, const LayerClass& cls) {
    engine::RefPtr<Layer> layer(cls.create());
    layer->setContentSize({100, 100});
    layer->setTouchHitOffset(Vec2(200, 0));
    layer->setTouchEnabled(true);
    return std::string(layer->touchHit(50, 50) ? "box" : "") +
           (layer->touchHit(250, 50) ? "shifted" : "");
}

// The point the strict pixel test is handed for a touch on a moved, scaled layer.
std::string strictTestPoint(MenuTest& t, const LayerClass& cls) {
    auto& test = static_cast<EarlierCopies&>(t);
    engine::RefPtr<Layer> layer(cls.create());
    layer->setContentSize({100, 100});
    layer->setPosition(100, 100);
    layer->setScale(2);
    layer->setTouchThroughTransparentStrict(true);
    layer->setTouchEnabled(true);
    test.strictAsked.clear();
    layer->touchHit(150, 150);
    return test.strictAsked.empty() ? "none" : text(test.strictAsked[0]);
}

std::string nameOf(MenuTest&, const LayerClass& cls) {
    engine::RefPtr<Layer> layer(cls.create());
    return "\"" + layer->name() + "\"";
}

// A show model (inside the band, following the finger) at (50, 0) dragged 10 left.
std::string bandDrag(MenuTest& t, const LayerClass& cls) {
    auto& test = static_cast<EarlierCopies&>(t);
    Layer* root = test.runRoot();
    test.steps(1);
    auto* model = static_cast<SpriteLayer*>(cls.create());
    model->setContentSize({100, 100});
    model->setPosition(50, 0);
    model->inside = true;
    model->moveOnTouch = true;
    bool movedHandler = false;
    model->setTouchMovedHandler([&movedHandler](Layer*, double, double) { movedHandler = true; });
    root->addChild(model);
    root->addToTouchResponders(model);
    test.touch(TouchPhase::Began, 60, 10);
    const bool remembered = model->lastTouchPoint.has_value();
    test.touch(TouchPhase::Moved, 50, 10);
    test.touch(TouchPhase::Ended, 50, 10);
    return text(model->getPosition()) + (movedHandler ? " handler" : "") +
           (remembered ? " remembered" : "");
}

const CopyCase kCases[] = {
    {"idle seconds", "Layer", Layer1::kVariant, idleCallback, "7 s", "5 s"},
    {"touchHitOffset", "Layer", Layer1::kVariant, shiftedHitBox, "shifted", "box"},
    {"strict test point", "Layer", Layer1::kVariant, strictTestPoint, "50,50", "150,150"},
    {"name", "Layer", Layer1::kVariant, nameOf, "\"abc\"", "\"\""},
    // Live: 50 - 10 - 50 is below 0, so the band refuses; earlier: a plain drag.
    {"free drag in a band", "SpriteLayer", SpriteLayer_111::kVariant, bandDrag, "50,0 remembered",
     "40,0 handler"},
};

}  // namespace

TEST_F(EarlierCopies, EachCopyStartedInPlaceOfTheLiveClassShowsItsDifference) {
    shell::ModuleRegistry& registry = shell::ModuleRegistry::instance();
    for (const CopyCase& c : kCases) {
        for (bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(c.point) + (earlier ? ", earlier copy" : ", live class"));
            registry.unloadAll();
            registry.select(c.module, earlier ? c.variant : "");
            const LayerClass& cls = layer_classes::classOf(c.module);
            EXPECT_STREQ(cls.name, c.module) << "registered under the live name";
            EXPECT_EQ(c.scenario(*this, cls), earlier ? c.earlier : c.live);
            engine::Director::instance().reset();
        }
    }
}

TEST_F(EarlierCopies, TheEarlierSpriteLayerHasNoCapPictures) {
    // Through the live class's own methods, as any caller reaches them: the earlier
    // copy takes no cap picture; its picture and glide home are the live ones.
    pictures["pic.png"] = {40, 20};
    pictures["cap.png"] = {10, 30};
    shell::ModuleRegistry& registry = shell::ModuleRegistry::instance();
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "earlier copy" : "live class");
        registry.unloadAll();
        registry.select("SpriteLayer", earlier ? SpriteLayer_111::kVariant : "");
        engine::RefPtr<SpriteLayer> layer(
            static_cast<SpriteLayer*>(layer_classes::classOf("SpriteLayer").create()));
        layer->setSprite("pic.png");
        EXPECT_EQ(layer->getContentSize(), engine::Size(40, 20));
        EXPECT_FALSE(layer->rotation);
        for (auto setCap : {&SpriteLayer::setCapSptire, &SpriteLayer::setCapSptire1}) {
            (layer.get()->*setCap)("cap.png");
            ASSERT_NE(layer->getSprite(), nullptr);
            EXPECT_EQ(layer->getSprite()->getContentSize(),
                      earlier ? engine::Size(40, 20) : engine::Size(10, 30));
        }
    }
}

TEST_F(EarlierCopies, TheClassTemplateIsLoadedOnlyWhenSelected) {
    shell::ModuleRegistry& registry = shell::ModuleRegistry::instance();
    EXPECT_FALSE(registry.has(TheSampleClassName::kModule));
    registry.select(TheSampleClassName::kModule, TheSampleClassName::kVariant);
    const auto& table = registry.table<SampleClassTable>(TheSampleClassName::kModule);
    engine::RefPtr<TheSampleClassName> a(table.create());
    engine::RefPtr<TheSampleClassName> b(table.create());
    EXPECT_EQ(a->className(), "TheSampleClassName");
    EXPECT_FALSE(a->anotherMemberVar.has_value());
    a->tableVariable["k"] = 1;
    EXPECT_TRUE(b->tableVariable.empty()) << "each object has its own container";
    a->anotherMemberMethod();
    EXPECT_EQ(log.back(), "hey man");
    EXPECT_EQ(SOME_GLOBAL_CONSTANTS_GOES_HERE, 0);
}
