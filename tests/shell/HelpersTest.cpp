// The shared helpers: the retain helpers on reference counts, the preload function,
// sound on and off, the node rectangle and the error handler.
#include <gtest/gtest.h>

#include <ostream>

#include "ShellFixture.h"
#include "core/LoadResources.h"
#include "core/RetainHelpers.h"
#include "core/SoundSettings.h"
#include "core/Trackback.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/Common.h"
#include "shell/NodeRect.h"

namespace {

// A node with a given count once the frame's deferred releases have run, optionally
// held by a parent that is part of the count.
struct Counted {
    // The parent is held firmly, but the node only weakly, so looking at the node adds nothing to
    // the count being tested and its end can be seen.
    engine::RefPtr<engine::Node> parent;
    engine::WeakRef<engine::Node> node;
};

// The count must be at least one, otherwise the node would be freed in the drain before it is
// handed out.
Counted makeCounted(int count, bool withParent) {
    Counted c;
    engine::Node* node = engine::Node::create();
    int held = 1;  // the creation's own reference, dropped at the end of the frame
    if (withParent) {
        c.parent = engine::RefPtr<engine::Node>(engine::Node::create());
        c.parent->addChild(node);
        ++held;
    }
    // Goes one above the wanted count, because the drain takes the creation's reference away. For
    // a count of 2 with a parent: one from the creation, one from the parent and one retained here
    // make 3, and the drain leaves 2.
    for (; held < count + 1; ++held) node->retain();
    engine::AutoreleasePool::instance().drain();
    c.node = node;
    return c;
}

// Each helper has two expected counts, since part of its work is put off to the end of the frame.
struct RetainCase {
    const char* name;
    int count;
    bool withParent;
    int afterCallSingle, afterFrameSingle;  // -1: freed
    int afterCallZero, afterFrameZero;
};

// A failing case names itself in the test output.
void PrintTo(const RetainCase& c, std::ostream* out) {
    *out << c.name;
}

class RetainHelpers : public ShellTest, public ::testing::WithParamInterface<RetainCase> {};

// A freed node reads as -1, so one comparison covers both the count and whether the node is still
// there.
int countOf(const engine::WeakRef<engine::Node>& node) {
    return node ? node->getReferenceCount() : -1;
}

TEST_P(RetainHelpers, ActOnTheCountsButNeverOnAParentsReference) {
    const RetainCase& c = GetParam();
    {
        // From a count of 5, three references go at once and one at the end of the frame, so it
        // reads 2 and then 1. A count of 1 is left as it is.
        Counted single = makeCounted(c.count, c.withParent);
        ASSERT_EQ(countOf(single.node), c.count);
        EXPECT_TRUE(G::toSingleRetain(single.node.get()));
        EXPECT_EQ(countOf(single.node), c.afterCallSingle);
        engine::AutoreleasePool::instance().drain();
        EXPECT_EQ(countOf(single.node), c.afterFrameSingle);
        // Without a parent the last reference belongs to the test and must be given back, or the
        // node would leak. With a parent, the parent drops it at the end of this block.
        if (single.node && !single.parent) single.node->release();
    }
    {
        // A fresh node is needed, as the first helper has already changed the other one. Here a
        // free node goes from 5 to 1 and is freed with the frame, while one on a parent goes to 2
        // and then keeps the parent's reference.
        Counted zero = makeCounted(c.count, c.withParent);
        G::toZeroRetain(zero.node.get());
        EXPECT_EQ(countOf(zero.node), c.afterCallZero);
        engine::AutoreleasePool::instance().drain();
        EXPECT_EQ(countOf(zero.node), c.afterFrameZero);
        if (zero.node && zero.parent) {
            EXPECT_EQ(zero.node->getParent(), zero.parent.get());
        }
        zero.parent.reset();  // the node goes with its parent
        EXPECT_EQ(countOf(zero.node), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RetainHelpers,
                         ::testing::Values(RetainCase{"one", 1, false, 1, 1, 1, -1},
                                           RetainCase{"two", 2, false, 2, 1, 1, -1},
                                           RetainCase{"five", 5, false, 2, 1, 1, -1},
                                           RetainCase{"oneHeldByParent", 1, true, 1, 1, 1, 1},
                                           RetainCase{"twoWithParent", 2, true, 2, 1, 2, 1},
                                           RetainCase{"fiveWithParent", 5, true, 2, 1, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A null node is accepted by both helpers, and the first one reports it by returning false.
TEST(RetainHelpersWithoutObject, DoNothing) {
    EXPECT_FALSE(G::toSingleRetain(nullptr));
    G::toZeroRetain(nullptr);
}

// Each argument can be a list, a single path or nothing. The expected line is the complete log
// text, with the time rounded to two decimals.
struct PreloadCase {
    const char* name;
    G::PreloadArg images, sounds, musics;
    const char* line;
    std::vector<std::string> effects, music;
};

// A failing case names itself in the test output.
void PrintTo(const PreloadCase& c, std::ostream* out) {
    *out << c.name;
}

class Preload : public ShellTest, public ::testing::WithParamInterface<PreloadCase> {};

// Only two of the three pictures in the list exist, so the log must say 2. The sound files are
// never written and still count, so for sounds the length of the list is what is reported.
TEST_P(Preload, PreloadsListsOnlyAndCountsPicturesThatLoad) {
    writeResource("a.png", "x");
    writeResource("b.png", "x");
    const PreloadCase& c = GetParam();
    G::loadResources(c.images, c.sounds, c.musics);
    EXPECT_TRUE(logged(c.line)) << c.line;
    EXPECT_EQ(engine::AudioEngine::instance().preloadedEffects(), c.effects);
    EXPECT_EQ(engine::AudioEngine::instance().preloadedMusic(), c.music);
}

// Braces make a list, even with one entry, and parentheses make a single path. A single path is
// neither preloaded nor counted, just like nothing at all or an empty list.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Preload,
    ::testing::Values(PreloadCase{"lists",
                                  G::PreloadArg{"a.png", "missing.png", "b.png"},
                                  G::PreloadArg{"s1.mp3", "s2.mp3"},
                                  G::PreloadArg{"m.mp3"},
                                  "loaded 2 images, 2 sounds and 1 musics in 0.00 seconds",
                                  {"s1.mp3", "s2.mp3"},
                                  {"m.mp3"}},
                      PreloadCase{"singlePaths",
                                  G::PreloadArg("a.png"),
                                  G::PreloadArg("s1.mp3"),
                                  G::PreloadArg(std::string("m.mp3")),
                                  "loaded 0 images, 0 sounds and 0 musics in 0.00 seconds",
                                  {},
                                  {}},
                      PreloadCase{"none",
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  "loaded 0 images, 0 sounds and 0 musics in 0.00 seconds",
                                  {},
                                  {}},
                      PreloadCase{"emptyLists",
                                  G::PreloadArg(std::vector<std::string>{}),
                                  G::PreloadArg(std::vector<std::string>{}),
                                  G::PreloadArg(std::vector<std::string>{}),
                                  "loaded 0 images, 0 sounds and 0 musics in 0.00 seconds",
                                  {},
                                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, SoundIsSwitchedByVolumeWithTheCurrentDefaults) {
    G::loadCommon();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // Music has to be playing before the mute, otherwise the later check that it goes on would
    // prove nothing.
    audio.playMusic("m.mp3");
    G::soundMute(true);
    EXPECT_EQ(audio.getMusicVolume(), 0.0);
    EXPECT_EQ(audio.getEffectsVolume(), 0.0);
    EXPECT_TRUE(G::isSoundMute);
    EXPECT_TRUE(audio.isMusicPlaying());  // goes on silently
    // The defaults change while the sound is off. Switching it on must use these new values and
    // not the volumes from before the mute.
    G::defaultMusicVolume = 0.3;
    G::defaultEffectsVolume = 0.7;
    G::soundMute(false);
    EXPECT_EQ(audio.getMusicVolume(), 0.3);
    EXPECT_EQ(audio.getEffectsVolume(), 0.7);
    EXPECT_FALSE(G::isSoundMute);
    G::loadCommon();  // a fresh start has the first defaults again
    EXPECT_EQ(G::defaultMusicVolume, 0.6);
}

// The scale of 3 and the corner anchor are there to be ignored. The origin is the position less
// half the content size: 60 - 50 = 10 and 40 - 20 = 20.
TEST(NodeRect, ContentSizeCentredOnThePositionWithoutAnchorOrScale) {
    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setContentSize({100, 40});
    node->setPosition(60, 40);
    node->setScale(3);
    node->setAnchorPoint({0, 0});
    engine::Rect r = G::nodeRect(node.get());
    EXPECT_EQ(r.origin, engine::Vec2(10, 20));
    EXPECT_EQ(r.size, engine::Size(100, 40));
}

TEST_F(ShellTest, TheErrorHandlerLogsTheFailureAndTheGameGoesOn) {
    G::loadCommon();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runWithScene(scene);
    int laterCalls = 0;
    // The message contains format signs on purpose: if it were used as a format, the log would
    // show something else or read arguments that do not exist.
    scene->scheduleOnce([] { throw std::runtime_error("bad %s %d format"); }, 0);
    // Scheduled after the failing call, so it shows that one exception does not stop the rest of
    // the queue. It must run once, although two steps follow.
    scene->scheduleOnce([&] { ++laterCalls; }, 0);
    steps(2);

    EXPECT_EQ(laterCalls, 1);
    std::vector<std::string> lines = logLines();
    auto first = std::find(lines.begin(), lines.end(), std::string(40, '-'));
    ASSERT_NE(first, lines.end());
    // Makes sure the three lines after the dashes exist before they are read by index.
    ASSERT_GT(lines.end() - first, 4);
    EXPECT_EQ(first[1], "ERROR: bad %s %d format");  // written as it is, not as a format
    EXPECT_EQ(first[2], "");
    EXPECT_EQ(first[3], "stack traceback:");
    // The search starts one line further on, or it would find the opening dashes again.
    auto last = std::find(first + 1, lines.end(), std::string(40, '-'));
    ASSERT_NE(last, lines.end());
    // The dashes, the message, the empty line and the heading take places 0 to 3, so closing
    // dashes at place 5 or later leave room for a stack line.
    EXPECT_GT(last - first, 4);  // at least one frame of the call stack
}

}  // namespace
