// Work posted from many threads at once runs on the main thread, each piece once and
// in the order each thread posted it; log lines from many threads reach a sink that
// does not lock, one at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"

namespace {

constexpr int kThreads = 8;
constexpr int kEach = 500;

class MainThreadQueue : public ::testing::Test {
  protected:
    void SetUp() override { engine::Director::instance().reset(); }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::setLogSink(nullptr);
    }
};

TEST_F(MainThreadQueue, PostsFromManyThreadsRunOnceEachInTheirThreadsOrder) {
    engine::Director& director = engine::Director::instance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> ran(kThreads);  // touched on the main thread only
    bool offMain = false;
    std::atomic<int> finished = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                director.post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) offMain = true;
                    ran[t].push_back(i);
                });
            }
            ++finished;
        });
    }
    // The main thread steps while the others post.
    while (finished < kThreads) director.step();
    for (auto& poster : posters) poster.join();
    director.step();
    EXPECT_FALSE(offMain);
    std::vector<int> expected(kEach);
    for (int i = 0; i < kEach; ++i) expected[i] = i;
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(ran[t], expected) << "thread " << t;
}

TEST_F(MainThreadQueue, LogLinesFromManyThreadsReachAPlainSinkWhole) {
    std::vector<std::string> lines;  // no lock of its own
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) engine::logf("thread %d line %d", t, i);
        });
    }
    for (auto& writer : writers) writer.join();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (const std::string& line : lines) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        EXPECT_EQ(i, next[t]++);
    }
}

TEST_F(MainThreadQueue, ASinkMayLogAndReplaceItselfWhileItWrites) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) {
        lines.push_back(line);
        if (line == "first") {
            engine::logLine("from inside");
            engine::setLogSink([&lines](const std::string& l) { lines.push_back("new: " + l); });
        }
    });
    engine::logLine("first");
    engine::logLine("second");
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "from inside", "new: second"}));
}

}  // namespace
