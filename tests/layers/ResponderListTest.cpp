// The responder list: where a responder goes in, what a new priority does, and what
// taking one out leaves behind.

#include "LayerFixture.h"

namespace {

class ResponderList : public LayerTest {
  protected:
    // Sets the priority while the child is still unlisted, so the insertion alone decides its
    // place. A priority set after listing takes the other path, a new sort of the list.
    Layer* add(const std::string& name, int64_t priority) {
        Layer* child = Layer::create();
        child->setName(name);
        dispatcher->addChild(child);
        child->setTouchPriority(priority);
        dispatcher->addToTouchResponders(child);
        return child;
    }
    std::vector<std::string> order() const { return namesOf(dispatcher->getTouchResponders()); }

    // Belongs to no scene, so this reference is what keeps it alive, and its children with it.
    engine::RefPtr<Layer> dispatcher{Layer::create()};
};

// One row: the responders in the order they are added, and the names expected in the list, first
// asked first.
struct InsertCase {
    const char* what;
    std::vector<std::pair<std::string, int64_t>> added;
    std::vector<std::string> order;
};

}  // namespace

TEST_F(ResponderList, InsertionGoesBeforeTheFirstOfLowerOrEqualPriority) {
    // In the middle case c with 3 passes a with 5 and stops before b with 1. Among equals the
    // newcomer stops before the first, so the one added last leads. 9999999999 does not fit into
    // 32 bits.
    const std::vector<InsertCase> cases = {
        {"equal priorities: last added first", {{"a", 1}, {"b", 1}, {"c", 1}}, {"c", "b", "a"}},
        {"rising", {{"a", 1}, {"b", 2}, {"c", 3}}, {"c", "b", "a"}},
        {"falling", {{"a", 3}, {"b", 2}, {"c", 1}}, {"a", "b", "c"}},
        {"into the middle", {{"a", 5}, {"b", 1}, {"c", 3}}, {"a", "c", "b"}},
        {"before the equal ones, after the higher",
         {{"a", 5}, {"b", 3}, {"c", 3}, {"d", 3}},
         {"a", "d", "c", "b"}},
        {"64-bit priorities", {{"a", 9999999999}, {"b", MAX_TOUCH_PRIORITY}}, {"a", "b"}},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh dispatcher for each row; responders left from the row before would shift the
        // order.
        dispatcher = Layer::create();
        for (const auto& [name, priority] : c.added) add(name, priority);
        EXPECT_EQ(order(), c.order);
    }
}

TEST_F(ResponderList, AddingAResponderSwitchesItOnAndNamesItsDispatcher) {
    Layer* child = Layer::create();
    EXPECT_FALSE(child->isTouchEnabled());
    dispatcher->addChild(child);
    dispatcher->addToTouchResponders(child);
    // Listing did this; no call here sets the flag.
    EXPECT_TRUE(child->isTouchEnabled());
    EXPECT_EQ(child->touchDispatcher(), dispatcher.get());
}

TEST_F(ResponderList, AResponderAddedTwiceIsListedTwice) {
    Layer* a = add("a", 1);
    add("b", 1);
    dispatcher->addToTouchResponders(a);
    // The list was b, a; the second a goes in before the first entry of equal priority, which is
    // b.
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "b", "a"}));
    dispatcher->removeFromTouchResponders(a);
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "a"})) << "only the first entry goes";
}

TEST_F(ResponderList, ANewPriorityResortsTheDispatchersList) {
    add("a", 1);
    Layer* b = add("b", 2);
    add("c", 3);
    b->setTouchPriority(10);
    // From c, b, a with 3, 2, 1: at 10 b goes to the front, and at 0 below it drops to the end.
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c", "a"}));
    b->setTouchPriority(0);
    EXPECT_EQ(order(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(b->getTouchPriority(), 0);
}

TEST_F(ResponderList, ASortKeepsTheOrderOfEqualPriorities) {
    add("a", 1);
    add("b", 1);
    Layer* c = add("c", 2);
    c->setTouchPriority(1);
    // All three now have priority 1, so only the order they stood in before the sort can decide.
    EXPECT_EQ(order(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ResponderList, RemovingSwitchesTheChildOffAndLeavesItsPriority) {
    Layer* a = add("a", 4);
    add("b", 1);
    dispatcher->removeFromTouchResponders(a);
    EXPECT_EQ(order(), (std::vector<std::string>{"b"}));
    EXPECT_FALSE(a->isTouchEnabled());
    // The link back to the dispatcher is cut as well, unlike the priority, which is there again
    // for a later listing.
    EXPECT_FALSE(a->touchDispatcher());
    EXPECT_EQ(a->getTouchPriority(), 4);
    EXPECT_EQ(a->getParent(), dispatcher.get()) << "the child stays in the tree";

    Layer* stranger = Layer::create();
    stranger->setTouchEnabled(true);
    dispatcher->removeFromTouchResponders(stranger);
    EXPECT_FALSE(stranger->isTouchEnabled()) << "one that is not listed is only switched off";
    EXPECT_EQ(order(), (std::vector<std::string>{"b"}));
}

TEST_F(ResponderList, RemovingAllEmptiesTheListAndLeavesTheFormerResponders) {
    Layer* a = add("a", 4);
    dispatcher->removeAllTouchResponders();
    EXPECT_TRUE(order().empty());
    // Unlike the removal of a single responder, this leaves the flag and the dispatcher link as
    // they were. Code that wants the former responders off has to switch them off itself.
    EXPECT_TRUE(a->isTouchEnabled());
    EXPECT_EQ(a->touchDispatcher(), dispatcher.get());
}

TEST_F(ResponderList, TheListKeepsNoResponderAlive) {
    add("a", 1);
    // Watches b without owning it, so that the parent and the pool are the only ones that could
    // keep it alive.
    engine::WeakRef<Layer> b(add("b", 2));
    add("c", 3);
    b->removeFromParent();
    drain();
    EXPECT_TRUE(b.expired());
    // The dead entry must not show up in what the list hands out.
    EXPECT_EQ(order(), (std::vector<std::string>{"c", "a"}));
    // An insertion after a death has to find its way too: 2 belongs between c with 3 and a with 1,
    // just where b stood.
    add("d", 2);
    EXPECT_EQ(order(), (std::vector<std::string>{"c", "d", "a"}));
}
