// The male model builder other scenes call by name: the wardrobe whose module loaded
// last builds the man, a call before either has loaded loads the second man's wardrobe,
// and that wardrobe's builder dresses the module's current model in the default outfit
// computed last, or, before any visit, in one with no visibility flag.

#include "LadybroFixture.h"
#include "core/Database.h"
#include "core/World.h"
#include "scenes/figure/ManLayer.h"
#include "scenes/wardrobe/ManWardrobe.h"

namespace wardrobe_test {
namespace {

engine::RefPtr<SpriteLayer> builtMan() {
    engine::RefPtr<SpriteLayer> layer(SpriteLayer::create());
    man_layer::createManLayer(layer.get());
    return layer;
}

bool shownIn(SpriteLayer* layer, int tag) {
    engine::Node* child = layer->getChildByTag(tag);
    return child && child->isVisible();
}

using ManLayerTest = LadybroTest;

TEST_F(ManLayerTest, TheWardrobeLoadedLastBuildsTheMan) {
    start();
    shell::ModuleRegistry& modules = shell::ModuleRegistry::instance();
    ASSERT_TRUE(modules.isLoaded(scene_dress_man::kModule));
    ASSERT_FALSE(modules.isLoaded(ladybro::kModule));
    // The start-up loads the man's wardrobe: his builder (with the front cape piece).
    EXPECT_TRUE(builtMan()->getChildByTag(scene_dress_man::kTagCapeOn));
    EXPECT_FALSE(builtMan()->getChildByTag(kBroAccessory + 1));

    modules.load(ladybro::kModule);
    engine::RefPtr<SpriteLayer> man = builtMan();
    EXPECT_FALSE(man->getChildByTag(scene_dress_man::kTagCapeOn));
    for (int tag = kBroTop; tag <= kBroAccessory; ++tag)
        EXPECT_TRUE(man->getChildByTag(tag)) << tag;
}

TEST_F(ManLayerTest, BeforeAnyVisitTheSecondManWearsModelOnesDefaultsWithHatAndNoGlasses) {
    start();
    shell::ModuleRegistry::instance().load(ladybro::kModule);
    engine::RefPtr<SpriteLayer> man = builtMan();
    EXPECT_EQ(pictureOf(man.get(), ladybro::kTagBody), "images/dressman/model/1.png");
    EXPECT_EQ(pictureOf(man.get(), ladybro::kTagHair), "images/dressman/hair/1.png");
    EXPECT_EQ(pictureOf(man.get(), kBroTop), broGarment("top", 2));
    EXPECT_EQ(pictureOf(man.get(), kBroHand), broGarment("hand", 1));
    EXPECT_TRUE(shownIn(man.get(), kBroHat));
    EXPECT_FALSE(shownIn(man.get(), kBroGlasses));
    EXPECT_FALSE(shownIn(man.get(), kBroNecklace));
    EXPECT_TRUE(shownIn(man.get(), kBroShoes));
}

TEST_F(ManLayerTest, AfterAVisitTheBuilderDressesThatVisitsModelInItsOutfit) {
    start();
    openBro(4, 1);
    leaveForEmptyScene();
    engine::RefPtr<SpriteLayer> man = builtMan();
    EXPECT_EQ(pictureOf(man.get(), ladybro::kTagBody), "images/dressman/model/2.png");
    EXPECT_EQ(pictureOf(man.get(), kBroTop), broGarment("top", 5));
    // create(1): the glasses, no hat.
    EXPECT_TRUE(shownIn(man.get(), kBroGlasses));
    EXPECT_FALSE(shownIn(man.get(), kBroHat));
}

TEST_F(ManLayerTest, WithNeitherWardrobeLoadedTheCallLoadsTheSecondMans) {
    start();
    G::resetWorld();
    database::load();
    ASSERT_FALSE(shell::ModuleRegistry::instance().isLoaded(ladybro::kModule));
    engine::RefPtr<SpriteLayer> man = builtMan();
    EXPECT_TRUE(shell::ModuleRegistry::instance().isLoaded(ladybro::kModule));
    EXPECT_TRUE(man->getChildByTag(kBroAccessory));
}

}  // namespace
}  // namespace wardrobe_test
