// The carry slots: a slot takes a layer's carry reference once, drops only the one it
// holds, and reads nothing once a layer it merely named is gone. Under the sanitizer
// build a reference dropped twice, or a freed layer read, shows as an error.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "../common/TestNames.h"
#include "core/CarrySlot.h"
#include "core/GameState.h"
#include "core/RetainHelpers.h"
#include "engine/Node.h"

namespace {

void drain() {
    engine::AutoreleasePool::instance().drain();
}

// A layer held by a parent (or only by the test's handle), with the creation's own
// deferred release already run.
struct Fixture {
    engine::RefPtr<engine::Node> parent{engine::Node::create()};
    engine::RefPtr<engine::Node> a{engine::Node::create()};
    engine::RefPtr<engine::Node> b{engine::Node::create()};
    Fixture() { drain(); }
};

enum class Op { CarryA, CarryB, NameA, NameB, LetGo, Null };

struct SlotCase {
    const char* name;
    std::vector<Op> ops;
    int countA, countB;  // after the ops and the end of the frame; the test's handle is 1
    bool namesA, holds;
};

// A failing case names itself in the test output.
void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << c.name;
}

const SlotCase kCases[] = {
    {"carry takes one reference", {Op::CarryA}, 2, 1, true, true},
    {"carrying twice takes no second", {Op::CarryA, Op::CarryA}, 2, 1, true, true},
    {"naming takes none", {Op::NameA}, 1, 1, true, false},
    {"naming the carried layer keeps the carry", {Op::CarryA, Op::NameA}, 2, 1, true, true},
    {"carrying a named layer takes one", {Op::NameA, Op::CarryA}, 2, 1, true, true},
    {"let go drops the held reference", {Op::CarryA, Op::LetGo}, 1, 1, false, false},
    {"let go of a named layer drops nothing", {Op::NameA, Op::LetGo}, 1, 1, false, false},
    {"let go twice drops once", {Op::CarryA, Op::LetGo, Op::LetGo}, 1, 1, false, false},
    {"carrying another lets the first go", {Op::CarryA, Op::CarryB}, 1, 2, false, true},
    {"naming another lets the first go", {Op::CarryA, Op::NameB}, 1, 1, false, false},
    {"carrying nothing lets go", {Op::CarryA, Op::Null}, 1, 1, false, false},
};

class CarrySlotCases : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CarrySlotCases, HoldsAtMostOneCarryReference) {
    const SlotCase& c = GetParam();
    Fixture f;
    G::CarrySlot slot;
    for (Op op : c.ops) {
        switch (op) {
            case Op::CarryA:
                slot.carry(f.a.get());
                break;
            case Op::CarryB:
                slot.carry(f.b.get());
                break;
            case Op::NameA:
                slot.name(f.a.get());
                break;
            case Op::NameB:
                slot.name(f.b.get());
                break;
            case Op::LetGo:
                slot.letGo();
                break;
            case Op::Null:
                slot.carry(nullptr);
                break;
        }
    }
    drain();
    EXPECT_EQ(f.a->getReferenceCount(), c.countA);
    EXPECT_EQ(f.b->getReferenceCount(), c.countB);
    EXPECT_EQ(slot.get() == f.a.get(), c.namesA);
    EXPECT_EQ(slot.holdsCarry(), c.holds);
    slot.letGo();
    drain();
    EXPECT_EQ(f.a->getReferenceCount(), 1);
    EXPECT_EQ(f.b->getReferenceCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Operations, CarrySlotCases, ::testing::ValuesIn(kCases),
                         test_names::ByCaseName());

TEST(CarrySlot, TheCarryKeepsADetachedLayerUntilLetGoAtTheEndOfTheFrame) {
    G::CarrySlot slot;
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    engine::Node* layer = engine::Node::create();
    parent->addChild(layer);
    drain();
    engine::WeakRef<engine::Node> watch(layer);

    slot.carry(layer);
    parent->removeChild(layer, true);
    drain();
    ASSERT_TRUE(watch) << "the carry reference keeps it";
    EXPECT_EQ(layer->getReferenceCount(), 1);

    slot.letGo();
    EXPECT_TRUE(watch) << "still usable until the frame ends";
    drain();
    EXPECT_FALSE(watch);
}

TEST(CarrySlot, LettingGoOfALayerOnItsParentLeavesItWithTheParent) {
    G::CarrySlot slot;
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    engine::Node* layer = engine::Node::create();
    parent->addChild(layer);
    slot.carry(layer);
    drain();
    EXPECT_EQ(layer->getReferenceCount(), 2);
    slot.letGo();
    drain();
    EXPECT_EQ(layer->getReferenceCount(), 1);
    EXPECT_EQ(layer->getParent(), parent.get());
}

TEST(CarrySlot, ANamedLayerThatGoesWithItsSceneLeavesTheSlotEmpty) {
    G::CarrySlot slot;
    engine::WeakRef<engine::Node> watch;
    {
        engine::RefPtr<engine::Node> scene(engine::Node::create());
        engine::Node* girl = engine::Node::create();
        scene->addChild(girl);
        slot.name(girl);
        watch = girl;
        drain();
    }
    EXPECT_FALSE(watch);
    EXPECT_FALSE(slot);
    EXPECT_EQ(slot.get(), nullptr);
    slot.letGo();  // nothing to drop, nothing touched
    slot.carry(nullptr);
    EXPECT_FALSE(slot.holdsCarry());
}

// The retain helpers leave a game-state slot's carry alone, so a scene that still
// brings a carried layer to a single owner before handing it on cannot take the
// slot's reference away, and the slot's later let-go is never a second release.
TEST(CarrySlot, TheRetainHelpersLeaveTheSlotsCarryAlone) {
    struct Case {
        const char* name;
        bool withParent;
        bool single;  // toSingleRetain, else toZeroRetain
        int after;    // once the frame has ended
    };
    const Case cases[] = {
        {"single, detached", false, true, 1},
        {"single, on a parent", true, true, 2},
        {"zero, detached", false, false, 1},
        {"zero, on a parent", true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::Node> parent(engine::Node::create());
        engine::Node* layer = engine::Node::create();
        layer->retain();  // a stray reference of an earlier hand-over
        if (c.withParent) parent->addChild(layer);
        G::Model.carry(layer);
        drain();
        engine::WeakRef<engine::Node> watch(layer);
        if (c.single) {
            EXPECT_TRUE(G::toSingleRetain(layer));
        } else {
            G::toZeroRetain(layer);
        }
        drain();
        ASSERT_TRUE(watch);
        EXPECT_EQ(layer->getReferenceCount(), c.after);
        G::Model.letGo();
        drain();
        EXPECT_EQ(static_cast<bool>(watch), c.withParent);
        parent.reset();
        EXPECT_FALSE(watch);
    }
}

}  // namespace
