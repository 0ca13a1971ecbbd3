// The spotlight choosers as built, per look and device class: every node's tag, z,
// place, scale and visibility, the particle layer, and the choosers standing in for the
// live choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/TestNames.h"
#include "SpotlightFixture.h"
#include "core/Canvas.h"
#include "engine/ParticleSystem.h"

namespace spotlight_test {

namespace {

// A node as built: layout pieces are placed by their bottom-left corner, the models
// and the effect by their own position.
struct NodeAt {
    // Tags double as lookup keys: the layout test finds each node through child(tag), so a tag
    // must appear once in a list.
    int tag, z;
    // True compares the node's bottom-left corner with x and y, false its position; the flag
    // changes only how the test measures.
    bool corner;
    // One number for each device class, picked by of(device). The middle one is the iphone5 value,
    // as builtAt in GrowingTest repeats 490, 410, 510, 440 from the growing look's middle column.
    Triple x, y, scale;
    bool visible;
};

const Triple kOne{1, 1, 1};
// In spite of the name this scales the pieces tagged 30, 31 and 320; the girls' scale comes in
// separately as modelScale.
const Triple kScaleModel{1, 1, 0.9};

// Builds the nodes that every look but the beams starts from; callers then append their own
// pieces. modelY must hold four entries, since it is indexed without a check, and girlOneShown
// affects girl 1 alone.
std::vector<NodeAt> spotlightNodes(const Triple& modelScale, const std::vector<Triple>& modelY,
                                   bool girlOneShown) {
    std::vector<NodeAt> nodes = {
        {3201, 0, true, {0, 0, 0}, {0, 0, 0}, kOne, true},
        {30, 1500, true, {500, 540, 620}, {560, 460, 520}, kScaleModel, true},
        {31, 1500, true, {80, 40, 80}, {560, 460, 520}, kScaleModel, true},
        {320, 1000, true, {220, 220, 280}, {540, 455, 515}, kScaleModel, false},
    };
    // Girl n gets tag 1000 + n and height modelY[n - 1], so girl 3 is tag 1003 at modelY[2]. All
    // four share one x and z 801, just above the decoration at 800.
    for (int n = 1; n <= 4; ++n)
        nodes.push_back({1000 + n,
                         801,
                         false,
                         {330, 330, 390},
                         modelY[n - 1],
                         modelScale,
                         girlOneShown && n == 1});
    return nodes;
}

// Hidden as built; in the spotlight look it comes on with girl 1 at one second, which the opening
// tests check.
const NodeAt kDecoration{32025, 800, true, {0, 0, 64}, {200, 200, 200}, kOne, false};

// Gives the complete list of nodes expected for a look, chosen by its name. A name that matches no
// branch gets the partner look's list at the end, so a new look needs a branch of its own here.
std::vector<NodeAt> nodesOf(const Look& look) {
    const std::string name = look.name;
    // Both looks share every number; only look.effect separates them, by adding node 1015.
    if (name == "spotlight" || name == "earlier") {
        std::vector<NodeAt> nodes = spotlightNodes(
            {1, 1.1, 1.03}, {{600, 530, 480}, {600, 390, 370}, {600, 510, 480}, {600, 440, 420}},
            false);
        nodes.push_back(kDecoration);
        if (look.effect)
            nodes.push_back(
                {1015, 801, false, {330, 330, 390}, {600, 540, 500}, {1, 1.1, 1.03}, false});
        return nodes;
    }
    // The girls are built small, at 0.3, and girl 1 is visible from the start. These are the
    // heights before growing: a grown girl stands 20 lower, as expectSizes checks.
    if (name == "growing") {
        std::vector<NodeAt> nodes = spotlightNodes(
            {0.3, 0.3, 0.3}, {{600, 490, 480}, {600, 410, 370}, {600, 510, 480}, {600, 440, 420}},
            true);
        nodes.push_back(kDecoration);
        return nodes;
    }
    // Written out in full because the shared list does not fit: the plate, tag 320, is visible at
    // once, and the pieces 30, 31 and 320 stand at 560, 560 and 555 in the middle column instead
    // of 460, 460 and 455.
    if (name == "beams") {
        std::vector<NodeAt> nodes = {
            {3201, 0, true, {0, 0, 0}, {0, 0, 0}, kOne, true},
            {877815, 0, true, {0, 60, 110}, {0, 410, 320}, {0.8, 0.8, 0.8}, true},
            {877816, 0, true, {65, 440, 490}, {330, 430, 340}, {0.8, 0.8, 0.8}, true},
            {877817, 0, true, {0, 220, 270}, {0, 440, 350}, {0.8, 0.8, 0.8}, true},
            {877818, 0, true, {65, 340, 390}, {330, 450, 360}, {0.8, 0.8, 0.8}, true},
            {30, 1500, true, {500, 500, 620}, {560, 560, 520}, kScaleModel, true},
            {31, 1500, true, {80, 80, 80}, {560, 560, 520}, kScaleModel, true},
            {320, 1000, true, {220, 220, 280}, {540, 555, 515}, kScaleModel, true},
        };
        // Girl 1 comes on as the chooser is entered.
        for (int n = 1; n <= 4; ++n)
            nodes.push_back(
                {1000 + n, 801, false, {330, 330, 390}, {600, 600, 540}, {1, 1, 0.9}, n == 1});
        return nodes;
    }
    // The partner look: all four models share one set of heights, and three more pieces are built
    // hidden for the opening to light up.
    std::vector<NodeAt> nodes = spotlightNodes(
        {1, 1.1, 1}, {{600, 540, 500}, {600, 540, 500}, {600, 540, 500}, {600, 540, 500}}, false);
    nodes.push_back({42011, 801, true, {220, 220, 284}, {800, 980, 870}, kOne, false});
    // At z 799 this piece is drawn beneath 32013 at 800 and beneath the models at 801.
    nodes.push_back({42012, 799, true, {120, 120, 184}, {180, 280, 240}, kOne, false});
    nodes.push_back({32013, 800, true, {0, 160, 284}, {200, 225, 225}, kOne, false});
    return nodes;
}

using LayoutCase = chooser_test::LookOnDevice<Look>;

class SpotlightLayout : public SpotlightTest, public ::testing::WithParamInterface<LayoutCase> {};

// Checks the list in both directions: each expected node must exist with the right values, and the
// count at the end rules out extra ones.
TEST_P(SpotlightLayout, EveryNodeStandsWhereTheLookPutsIt) {
    const LayoutCase& c = GetParam();
    enter(*c.look, *c.device);
    ASSERT_NE(layer(), nullptr);
    const std::vector<NodeAt> nodes = nodesOf(*c.look);
    for (const NodeAt& want : nodes) {
        // Adds the tag to any failure message inside the loop, which would otherwise not tell
        // which node was wrong.
        SCOPED_TRACE("tag " + std::to_string(want.tag));
        engine::Node* node = child(want.tag);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), want.z);
        // A corner and a position are different points unless the anchor is at the bottom left, so
        // the expected numbers hold only for the kind of point the flag names.
        const engine::Vec2 at = want.corner ? bottomLeftOf(node) : node->getPosition();
        EXPECT_NEAR(at.x, want.x.of(*c.device), 1e-9);
        EXPECT_NEAR(at.y, want.y.of(*c.device), 1e-9);
        EXPECT_NEAR(node->getScale(), want.scale.of(*c.device), 1e-9);
        EXPECT_EQ(node->isVisible(), want.visible);
    }
    // Nothing else but the particle layer.
    size_t others = 0;
    // With every expected tag already found, an equal count proves there is nothing more; a second
    // node under a known tag would raise the count and fail here.
    for (engine::Node* node : root()->getChildren())
        if (node->getLocalZOrder() != spotlight::kParticleZ) ++others;
    EXPECT_EQ(others, nodes.size());
    // The plate carries the first choice's picture from the start, even in the looks where it is
    // still hidden.
    EXPECT_EQ(platePicture(), plateOf(1));
}

const LayoutCase kLayoutCases[] = {
    {"spotlight_iphone4", &kSpotlight, &home_test::kIphone4},
    {"spotlight_iphone5", &kSpotlight, &home_test::kIphone5},
    {"spotlight_ipad", &kSpotlight, &home_test::kIpad},
    {"spotlight_android", &kSpotlight, &home_test::kAndroid},
    {"earlier_iphone5", &kEarlier, &home_test::kIphone5},
    {"growing_iphone4", &kGrowing, &home_test::kIphone4},
    {"growing_iphone5", &kGrowing, &home_test::kIphone5},
    {"growing_ipad", &kGrowing, &home_test::kIpad},
    {"beams_iphone4", &kBeams, &home_test::kIphone4},
    {"beams_iphone5", &kBeams, &home_test::kIphone5},
    {"beams_ipad", &kBeams, &home_test::kIpad},
    {"partner_iphone4", &kPartner, &home_test::kIphone4},
    {"partner_iphone5", &kPartner, &home_test::kIphone5},
    {"partner_ipad", &kPartner, &home_test::kIpad},
};
INSTANTIATE_TEST_SUITE_P(LooksAndDevices, SpotlightLayout, ::testing::ValuesIn(kLayoutCases),
                         test_names::ByCaseName());

// --- the particle layer --------------------------------------------------------------------

struct ParticleCase {
    const char* name;
    const Look* look;
    const Device* device;
    // Empty means that the look must have no particle layer at all; otherwise the length is also
    // the number of systems expected.
    std::vector<Triple> y;  // of each system, raised by 70 already
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct, so it must stay in the namespace of its type.
void PrintTo(const ParticleCase& c, std::ostream* out) {
    *out << c.name;
}

class SpotlightParticles : public SpotlightTest,
                           public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(SpotlightParticles, TheStarsStandAtTheVisibleCentre) {
    const ParticleCase& c = GetParam();
    enter(*c.look, *c.device);
    // The layer is found by its z, the same test that the layout count uses to leave it out.
    std::vector<engine::Node*> layers;
    for (engine::Node* node : root()->getChildren())
        if (node->getLocalZOrder() == spotlight::kParticleZ) layers.push_back(node);
    // Returning here also keeps layers.front() below from being called on an empty vector.
    if (c.y.empty()) {
        EXPECT_TRUE(layers.empty());
        return;
    }
    ASSERT_EQ(layers.size(), 1u);
    const auto& systems = layers.front()->getChildren();
    // This has to stop the test on a mismatch, because the loop indexes c.y by the position of the
    // child. The heights must therefore be listed in the order in which the systems were added.
    ASSERT_EQ(systems.size(), c.y.size());
    for (size_t k = 0; k < systems.size(); ++k) {
        EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(systems[k]), nullptr);
        // The x is compared with the global centre of the entered screen, so the cases carry
        // heights only.
        EXPECT_NEAR(systems[k]->getPosition().x, G::visibleCenter.x, 1e-9);
        EXPECT_NEAR(systems[k]->getPosition().y, c.y[k].of(*c.device), 1e-9);
    }
}

// Each value includes the raise of 70: 836, 1000 and 900 become 906, 1070 and 970. The beams'
// second system, 836, 100 and 100, becomes 906, 170 and 170.
const Triple kStarlightY{906, 1070, 970};
INSTANTIATE_TEST_SUITE_P(
    Looks, SpotlightParticles,
    ::testing::Values(
        ParticleCase{"spotlight_iphone4", &kSpotlight, &home_test::kIphone4, {kStarlightY}},
        ParticleCase{"spotlight_ipad", &kSpotlight, &home_test::kIpad, {kStarlightY}},
        ParticleCase{"growing_iphone5", &kGrowing, &home_test::kIphone5, {kStarlightY}},
        ParticleCase{
            "beams_iphone5", &kBeams, &home_test::kIphone5, {kStarlightY, {906, 170, 170}}},
        ParticleCase{"beams_ipad", &kBeams, &home_test::kIpad, {kStarlightY, {906, 170, 170}}},
        ParticleCase{"partner_iphone5", &kPartner, &home_test::kIphone5, {}}),
    test_names::ByCaseName());

// --- standing in ---------------------------------------------------------------------------------

struct StandInCase {
    const char* name;
    // Pairs of a module name and the variant to take its place. Two pairs can form a chain, as in
    // the earlier spotlight: 14 leads to 10, and 10 to its copy.
    std::vector<std::pair<const char*, const char*>> selections;
    const char* liveModule;
    // The name the scene reports, which is the chosen variant's and not liveModule. In the chained
    // case it stays scene_characters10, so the name alone cannot show which copy ran.
    const char* madeAs;
    bool effect;  // tells the two looks of scene_characters10 apart
};
void PrintTo(const StandInCase& c, std::ostream* out) {
    *out << c.name;
}

class SpotlightStandsIn : public SpotlightTest,
                          public ::testing::WithParamInterface<StandInCase> {};

TEST_P(SpotlightStandsIn, SelectedInPlaceOfALiveChoiceItIsMadeByItsOwnName) {
    const StandInCase& c = GetParam();
    // The selections are handed to start as a callback and have to be in place before runScene
    // asks for the live module.
    start(home_test::kIphone5, [&c] {
        for (const auto& [name, variant] : c.selections)
            shell::ModuleRegistry::instance().select(name, variant);
    });
    runScene(c.liveModule);
    EXPECT_EQ(sceneName(), c.madeAs);
    ASSERT_NE(layer(), nullptr);
    // Only the later spotlight builds the effect node, so its absence proves that the second
    // selection of the chain took hold.
    EXPECT_EQ(child(spotlight::kEffectTag) != nullptr, c.effect);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, SpotlightStandsIn,
    ::testing::Values(StandInCase{"spotlight",
                                  {{"scene_characters14", "scene_characters10"}},
                                  "scene_characters14",
                                  "scene_characters10",
                                  true},
                      StandInCase{"earlier_spotlight",
                                  {{"scene_characters14", "scene_characters10"},
                                   {"scene_characters10", "scene_charcters10-1"}},
                                  "scene_characters14",
                                  "scene_characters10",
                                  false},
                      StandInCase{"growing",
                                  {{"scene_characters14", "scene_characters12"}},
                                  "scene_characters14",
                                  "scene_characters12",
                                  false},
                      StandInCase{"beams",
                                  {{"scene_characters14", "scene_characters6"}},
                                  "scene_characters14",
                                  "scene_characters6",
                                  false},
                      StandInCase{"partner",
                                  {{"scene_characters8", "scene_characters11"}},
                                  "scene_characters8",
                                  "scene_characters11",
                                  false}),
    test_names::ByCaseName());

}  // namespace

}  // namespace spotlight_test
