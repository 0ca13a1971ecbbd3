// The station overlay card chooser: its cards from G::selection4 moved by their own
// offsets at scale 0.8, a card that chooses its girl and opens the overlay when its
// bounce ends, the overlay over everything (z 10086, asked first at 1024, a 150 mask
// over the visible size), buttons that grow in and answer only where grown, dark taps
// that do nothing, the first of two station presses leading on, and the stations'
// arguments read when the loading scene asks for them.

#include <algorithm>
#include <ostream>
#include <string>

#include "../common/SimulatedClock.h"
#include "../common/TestNames.h"
#include "CardsFixture.h"
#include "core/Canvas.h"
#include "core/GameState.h"
#include "core/ModuleNames.h"
#include "core/ModuleRegistry.h"
#include "core/PreloadLists.h"
#include "layers/ButtonLayer.h"
#include "scenes/choosers/board/StationOverlay.h"

using namespace cards_test;

namespace {

constexpr const char* kModule = module_names::kSceneCharactor4;
constexpr int kCardTag = 20;  // + the girl
const char* const kPressSound = "playEffect sfx/common/menu-item-click.mp3";

class StationCards : public CardsTest {
  protected:
    void startCards(const Device& d = kIphone5) { startChooser(d, kModule); }
    ButtonLayer* card(int n) const { return dynamic_cast<ButtonLayer*>(child(kCardTag + n)); }
    // Opens the overlay with card n and waits until its buttons have grown.
    void openOverlay(int n) {
        tapNode(kCardTag + n);
        // The overlay opens about 0.2 s after the tap and its buttons take 0.5 s to grow, so 0.75
        // s leaves 0.05 s to spare.
        advanceBy(0.25 + 0.5);
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        ASSERT_NE(overlay(), nullptr);
    }
    void tapButton(int tag) {
        engine::Node* button = overlayButton(tag);
        ASSERT_NE(button, nullptr) << "no station button " << tag;
        tap(centreOf(button));
    }
};

struct CardsOn {
    Device device;
    // Bottom-left corners of cards 1 to 4.
    double x[4];
    // The corners are listed card by card, because the offsets break the columns: on the iPhone 5
    // card 2 stands at x 321 and card 4 below it at 291.
    double y[4];
};

void PrintTo(const CardsOn& c, std::ostream* out) {
    *out << c.device.name;
}

class StationCardsLayout : public StationCards, public ::testing::WithParamInterface<CardsOn> {};

TEST_P(StationCardsLayout, CardsStandAtTheirRecordsMovedByTheirOffsets) {
    const CardsOn& c = GetParam();
    startCards(c.device);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        ButtonLayer* button = card(n);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 corner = bottomLeftOf(button);
        // The comparison allows for rounding, since the corner is worked out in floating point
        // from a record, an offset and the node's own geometry.
        EXPECT_NEAR(corner.x, c.x[n - 1], 1e-9);
        EXPECT_NEAR(corner.y, c.y[n - 1], 1e-9);
        EXPECT_DOUBLE_EQ(button->getScale(), 0.8);
        EXPECT_EQ(button->getLocalZOrder(), 100);
        EXPECT_EQ(button->getTouchPriority(), 5);
        EXPECT_DOUBLE_EQ(button->minClickInterval, 1);
        EXPECT_EQ(button->defaultTouchSound.value_or(""), "sfx/common/menu-item-click.mp3");
    }
    EXPECT_EQ(child(kHomeTag)->getLocalZOrder(), 150);
    EXPECT_EQ(child(kMoreTag)->getLocalZOrder(), 150);
    // The overlay is not there from the start. It is made by a card, and later tests rely on null
    // meaning that it is not open.
    EXPECT_EQ(overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, StationCardsLayout,
    ::testing::Values(CardsOn{kIphone4, {68, 321, 68, 291}, {420, 420, 23, 23}},
                      CardsOn{kIphone5, {68, 321, 68, 291}, {580, 580, 143, 143}},
                      CardsOn{kIpad, {132, 385, 132, 355}, {450, 450, 53, 53}},
                      CardsOn{kAndroid, {68, 321, 68, 291}, {580, 580, 143, 143}}),
    [](const auto& info) { return std::string(info.param.device.name); });

TEST_F(StationCards, ACardTappedAtOnceChoosesItsGirlAndOpensTheOverlayWhenItsBounceEnds) {
    startCards();
    const double pressedAt = now();
    tapNode(kCardTag + 3);
    // 0.18 and 0.22 bracket the end of the bounce at 0.2 s. The girl is still 1 at the first
    // check, so she is set at the end of the bounce and not at the press.
    advanceTo(pressedAt + 0.18);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(G::characterId, 1);
    advanceTo(pressedAt + 0.22);
    Layer* layer = overlay();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(G::characterId, 3);
    EXPECT_EQ(layer->getTouchPriority(), cards::kOverlayPriority);
    // The front of the responder list is asked first, so the overlay gets each touch before the
    // cards and the home button.
    EXPECT_EQ(static_cast<Layer*>(root())->getTouchResponders().front(), layer);

    // The mask darkens the whole visible size, under the buttons.
    engine::Node* mask = nullptr;
    // The mask carries no tag here, so it is recognised by its z order of -1, which also puts it
    // beneath the buttons at 10.
    for (engine::Node* node : layer->getChildren())
        if (node->getLocalZOrder() == -1) mask = node;
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getOpacity(), 150);
    EXPECT_EQ(mask->getColor().r, 0);
    // Compared with G::visibleSize and not with fixed numbers, so the mask has to follow the
    // device.
    EXPECT_EQ(mask->getContentSize().width, G::visibleSize.width);
    EXPECT_EQ(mask->getContentSize().height, G::visibleSize.height);
    EXPECT_EQ(mask->getPosition().x, 0);
    EXPECT_EQ(mask->getPosition().y, 0);
    // No voice, no delay and no scene change on this road.
    EXPECT_TRUE(records().loadings.empty());
}

TEST_F(StationCards, StationButtonsGrowFromNothingAtTheirPlaces) {
    // These are doubles so that the thirds keep their fractions: w / 3 is 213.33, which puts the
    // makeup button's corner at 164.33, 519.
    const double w = 640, h = 1136;
    startCards();
    tapNode(kCardTag + 1);
    advanceBy(0.2);
    // Each corner is the button's centre less 49 both ways. The spa button is centred at 320,
    // 757.33, so its corner is expected at 271, 708.33.
    struct Expected {
        int tag;
        double x, y;
        const char* picture;
    } const expected[] = {{cards::kSpaButtonTag, w / 2 - 49, 2 * h / 3 - 49, "more"},
                          {cards::kMakeupButtonTag, w / 3 - 49, h / 2 - 49, "menu"},
                          {cards::kDressButtonTag, 2 * w / 3 - 49, h / 2 - 49, "close"}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.tag);
        auto* button = dynamic_cast<ButtonLayer*>(overlayButton(e.tag));
        ASSERT_NE(button, nullptr);
        EXPECT_LT(button->getScale(), 0.2);
        const engine::Vec2 corner = bottomLeftOf(button);
        // The corner is already in its final place while the scale is below 0.2, so bottomLeftOf
        // measures the full-size box and not the part drawn so far.
        EXPECT_NEAR(corner.x, e.x, 1e-9);
        EXPECT_NEAR(corner.y, e.y, 1e-9);
        // Neither sound is set, so a station press is silent, unlike a press on a card.
        EXPECT_FALSE(button->defaultTouchSound.has_value());
        EXPECT_FALSE(button->touchSound.has_value());
        EXPECT_EQ(button->getLocalZOrder(), 10);
        EXPECT_EQ(button->getTouchPriority(), 1);
    }
    // This reaches 0.2 + 0.55 = 0.75 s after the tap, past the end of the 0.5 s growth.
    advanceBy(0.55);
    for (const Expected& e : expected) EXPECT_DOUBLE_EQ(overlayButton(e.tag)->getScale(), 1.0);
}

TEST_F(StationCards, AGrowingButtonAnswersOnlyWherItHasGrown) {
    startCards();
    tapNode(kCardTag + 1);
    advanceBy(0.25);  // the buttons are a tenth grown
    engine::Node* spa = overlayButton(cards::kSpaButtonTag);
    ASSERT_NE(spa, nullptr);
    // The node's position is its centre. Full-size the button reaches 49 from it, at a tenth grown
    // only about 4.9, so a tap 40 to the side falls inside the first box and outside the second.
    const engine::Vec2 centre = spa->getPosition();
    // Inside the full-size box, outside the grown one.
    tap(centre + engine::Vec2(40, 0));
    advanceBy(0.3);
    EXPECT_TRUE(records().loadings.empty());
    // At 0.55 s the button is about 0.35 / 0.5 = 70 percent grown. The tap counts all the same, so
    // a button need not be fully grown to answer.
    tap(centre);
    advanceBy(0.3);
    EXPECT_EQ(records().loadings.size(), 1u);
}

TEST_F(StationCards, DarkTapsDoNothingAndNothingBeneathAnswers) {
    startCards();
    openOverlay(1);
    // The mark is taken once the overlay is open, so the press that opened it is not counted among
    // the sounds.
    const size_t mark = audioMark();
    // Card 4's centre, the home button and the more-games button lie outside the three
    // station buttons.
    for (int tag : {kCardTag + 4, kHomeTag, kMoreTag}) {
        SCOPED_TRACE(tag);
        tap(centreOf(child(tag)));
        advanceBy(0.5);
        // An untouched node shows that the overlay kept the touch from it. Without this check, a
        // node that took the touch but had not acted yet would pass.
        EXPECT_FALSE(static_cast<Layer*>(child(tag))->isTouched());
    }
    // A further wait gives any delayed effect of the three taps time to show before the checks.
    advanceBy(2.5);
    // Card 4 would have set the girl to 4, so 1 shows that its tap had no effect.
    EXPECT_EQ(G::characterId, 1);
    EXPECT_TRUE(records().loadings.empty());
    const std::vector<std::string> audio = audioSince(mark);
    EXPECT_EQ(std::count(audio.begin(), audio.end(), kPressSound), 0);
    EXPECT_EQ(std::string(scene()->getModuleName()), kModule);
}

TEST_F(StationCards, OfTwoStationPressesTheFirstLeadsOn) {
    startCards();
    openOverlay(2);
    const size_t mark = audioMark();
    tapButton(cards::kMakeupButtonTag);
    // The second press follows after 0.05 s, before the first has led on, and the full second
    // afterwards leaves time for both. A single loading that goes on to makeup shows that the
    // dress press was dropped.
    advanceBy(0.05);
    tapButton(cards::kDressButtonTag);
    advanceBy(1.0);
    ASSERT_EQ(records().loadings.size(), 1u);
    const recording::MadeScene* made = goOn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->module, module_names::kSceneMakeup);
    // The overlay's buttons were made after the press sound was cleared.
    const std::vector<std::string> audio = audioSince(mark);
    EXPECT_EQ(std::count(audio.begin(), audio.end(), kPressSound), 0);
}

// A station button, with or without the carried layers set when the loading scene
// asks for the station.
struct StationCase {
    const char* name;
    int tag;
    const char* module;
    // Key into the preload table. The loading scene must be handed the sounds and musics of this
    // very list.
    const char* list;
    // True when the test puts a makeup layer and a model into G before the loading scene goes on.
    bool carried;
};

// Makes googletest show the case's name for a failing parameter.
void PrintTo(const StationCase& c, std::ostream* out) {
    *out << c.name;
}

class StationRoads : public StationCards, public ::testing::WithParamInterface<StationCase> {};

TEST_P(StationRoads, LeadsStraightToItsStationWithTheLayersCarriedThen) {
    const StationCase& c = GetParam();
    startCards();
    // Starts from 1 so that the 2 expected after the press can only have been set on the way
    // through the overlay.
    G::version = 1;
    openOverlay(4);
    tapButton(c.tag);
    advanceBy(0.3);
    EXPECT_EQ(G::version, 2);
    ASSERT_EQ(records().loadings.size(), 1u);
    const recording::LoadingCall& loading = records().loadings[0];
    EXPECT_EQ(loading.adType, "");
    // The expected lists come from the registry's own table, so editing a preload list does not
    // call for a change here.
    const shell::PreloadList& list = shell::ModuleRegistry::instance().table<shell::PreloadTable>(
        shell::kPreloadListsModule)[c.list];
    EXPECT_EQ(loading.sounds, list.sounds.list());
    EXPECT_EQ(loading.musics, list.musics.list());

    // The layers are read when the loading scene calls, not at the click.
    engine::RefPtr<engine::Node> makeup(engine::Node::create());
    engine::RefPtr<engine::Node> model(engine::Node::create());
    if (c.carried) {
        G::MakeupLayer.carry(makeup.get());
        G::Model.carry(model.get());
    }
    const recording::MadeScene* made = goOn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->module, c.module);
    // Girl 4 comes from the card that openOverlay(4) pressed.
    EXPECT_EQ(made->args.characterId, 4);
    EXPECT_TRUE(made->args.fromMap);
    // The spa takes neither layer, makeup takes only the makeup layer, and dress takes both. So
    // "makeup carried" expects the makeup node with a null model, while "dress carried" expects
    // both nodes and fromMakeup true.
    const bool takesMakeup = c.tag != cards::kSpaButtonTag;
    const bool takesModel = c.tag == cards::kDressButtonTag;
    EXPECT_EQ(made->args.layerMakeup, c.carried && takesMakeup ? makeup.get() : nullptr);
    EXPECT_EQ(made->args.layerModel, c.carried && takesModel ? model.get() : nullptr);
    // fromMakeup is expected only for dress with the layers carried. A dress station reached with
    // nothing carried gets false and two null layers.
    EXPECT_EQ(made->args.fromMakeup, c.carried && takesModel);
    // G outlives the test, so both layers are let go here. Otherwise the next case, which may
    // expect nothing carried, would find them.
    G::MakeupLayer.letGo();
    G::Model.letGo();
    simulated::steps(1);
}

// Each station is run without and with carried layers, so a layer passed to a station that should
// not get it fails as surely as a missing one. The names contain spaces, which googletest does not
// accept in test names, so they go through ByCaseName and must stay distinct.
INSTANTIATE_TEST_SUITE_P(Stations, StationRoads,
                         ::testing::Values(StationCase{"spa", cards::kSpaButtonTag,
                                                       module_names::kSceneSpa, "spa", false},
                                           StationCase{"spa carried", cards::kSpaButtonTag,
                                                       module_names::kSceneSpa, "spa", true},
                                           StationCase{"makeup fresh face", cards::kMakeupButtonTag,
                                                       module_names::kSceneMakeup, "makeup", false},
                                           StationCase{"makeup carried", cards::kMakeupButtonTag,
                                                       module_names::kSceneMakeup, "makeup", true},
                                           StationCase{"dress new model", cards::kDressButtonTag,
                                                       module_names::kSceneDress, "dress", false},
                                           StationCase{"dress carried", cards::kDressButtonTag,
                                                       module_names::kSceneDress, "dress", true}),
                         test_names::ByCaseName{});

}  // namespace
