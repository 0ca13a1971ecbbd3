// The return home lets the carried layers go: each slot drops the carry reference it
// holds, so what nobody else holds is freed at the end of the frame, a layer still on
// its parent goes with the parent, and a reference someone else holds is left alone.
// Run under the sanitizer build, a wrong release shows there too.

#include "MenuFixture.h"

using native::AlertAnswer;

namespace {

// Where the carried layers are when the player goes home.
enum class GirlAt { Nowhere, Carried, InScene };

struct CarryCase {
    const char* name;
    GirlAt girl;
    bool faceOnGirl;     // the makeup layer sits on the girl under tag 666
    bool faceCarried;    // G::MakeupLayer holds it
    int partnerHolders;  // other holders of a carried partner, beyond the carry
    // After the frame that runs the clean-up:
    bool girlAlive;
    bool faceAlive;
};

const CarryCase kCases[] = {
    {"girl carried off-screen with her face", GirlAt::Carried, true, true, -1, false, false},
    {"girl still in the running scene with her face", GirlAt::InScene, true, true, -1, true, true},
    {"face carried alone", GirlAt::Nowhere, false, true, -1, false, false},
    {"partner carried and held twice elsewhere", GirlAt::Nowhere, false, false, 2, false, false},
    {"girl in the scene, face carried apart", GirlAt::InScene, false, true, 0, true, false},
};

class MenuHomeBack : public MenuTest {};

}  // namespace

TEST_F(MenuHomeBack, CarriedLayersGoWithoutFreeingWhatTheSceneStillHolds) {
    for (const CarryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Layer* root = runRoot();
        steps(1);

        engine::WeakRef<engine::Node> girl, face, partner;
        if (c.girl != GirlAt::Nowhere) {
            SpriteLayer* model = SpriteLayer::create();
            if (c.girl == GirlAt::InScene) root->addChild(model);
            G::Model.carry(model);
            girl = model;
        }
        if (c.faceCarried || c.faceOnGirl) {
            Layer* makeup = Layer::create();
            if (c.faceOnGirl) G::Model->addChild(makeup, 1000, G::tagLayerMakeup);
            if (c.faceCarried) G::MakeupLayer.carry(makeup);
            face = makeup;
        }
        std::vector<engine::RefPtr<engine::Node>> partnerHolders;
        if (c.partnerHolders >= 0) {
            SpriteLayer* other = SpriteLayer::create();
            G::AnotherModel.carry(other);
            for (int i = 0; i < c.partnerHolders; ++i) partnerHolders.emplace_back(other);
            partner = other;
        }
        drain();  // the creations' own deferred releases

        MenuAttributes extras;
        extras.homeSceneCreateFunc = [] { return engine::Scene::create(); };
        MenuLayer* menu = presetOn(root, presets().createDressMenu, extras);
        menu->onHome(menu);
        ASSERT_TRUE(answerAlert(AlertAnswer::Yes));
        wait(0.25);  // the clean-up has run, and the frame it ran in has ended

        EXPECT_FALSE(G::Model);
        EXPECT_FALSE(G::MakeupLayer);
        EXPECT_FALSE(G::AnotherModel);
        EXPECT_EQ(static_cast<bool>(girl), c.girlAlive);
        EXPECT_EQ(static_cast<bool>(face), c.faceAlive);
        if (engine::Node* held = partner.get()) {
            EXPECT_EQ(held->getReferenceCount(), c.partnerHolders) << "only its holders'";
        }
        partnerHolders.clear();
        EXPECT_FALSE(partner);
        if (engine::Node* standing = girl.get()) {
            EXPECT_EQ(standing->getReferenceCount(), 1) << "only its parent's";
            EXPECT_EQ(standing->getParent(), root);
        }
        if (engine::Node* worn = face.get()) {
            EXPECT_EQ(worn->getReferenceCount(), 1);
            EXPECT_EQ(worn->getParent(), girl.get());
        }

        // The loading scene takes the running scene's place: what it still held goes now.
        engine::Director::instance().replaceScene(engine::Scene::create());
        steps(2);
        EXPECT_FALSE(girl);
        EXPECT_FALSE(face);
    }
}

TEST_F(MenuHomeBack, NothingCarriedStillResetsThePlay) {
    Layer* root = runRoot();
    MenuLayer* menu = presetOn(root, presets().createSpaMenu);
    G::characterId = 4;
    G::Head = 1;
    menu->whenHomeBack();
    EXPECT_EQ(G::characterId, 1);
    EXPECT_FALSE(G::Head);
}

TEST_F(MenuHomeBack, TheRoadHomeRunsThroughTheLoadingSceneWithTheCrossPromotionAd) {
    startAs(kAndroid);  // where ads apply
    useReal(&MenuServices::startLoadingScene);

    Layer* root = runRoot();
    steps(1);
    SpriteLayer* model = SpriteLayer::create();
    root->addChild(model);
    G::Model.carry(model);
    engine::WeakRef<engine::Node> girl(model);
    int homes = 0;
    MenuAttributes extras;
    extras.homeSceneCreateFunc = [&homes] {
        ++homes;
        engine::Scene* home = engine::Scene::create();
        home->setModuleName("home stand-in");
        return home;
    };
    MenuLayer* menu = presetOn(root, presets().createShowMenu, extras);
    menu->onHome(menu);
    ASSERT_TRUE(answerAlert(AlertAnswer::Yes));
    wait(0.25);

    engine::Director& director = engine::Director::instance();
    EXPECT_EQ(director.getRunningScene()->getModuleName(), "scene_loading");
    EXPECT_FALSE(girl) << "went with the scene it stood in";
    EXPECT_FALSE(G::Model);
    wait(1.6);
    const std::vector<std::string>& requests = native::AdService::instance().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front(), "CBCP");
    wait(8);
    EXPECT_EQ(director.getRunningScene()->getModuleName(), "home stand-in");
    EXPECT_EQ(homes, 1);
}
