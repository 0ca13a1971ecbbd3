// The HTTP workers never outlive the native side: a reset or the end of the game
// cancels and joins them, and a reply nobody waits for any more is dropped, its
// callback destroyed on the main thread without being called.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../common/WorkerWait.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "native/NativeHost.h"
#include "native/Utils.h"

namespace {

using native::Http;
using native::HttpReply;

class HttpWorkers : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::instance().reset();
        native::resetAll();
    }
    // The native side goes first, so a worker still hanging is joined before the director its
    // replies are posted to is reset.
    void TearDown() override {
        native::resetAll();
        engine::Director::instance().reset();
        native::Utils::reset();
    }
    static void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Director::instance().step();
    }
};

// A transport that hangs until its host stops it, as a dead network would.
Http::Transport hangingTransport(Http& http, std::atomic<bool>& sawStop,
                                 std::atomic<bool>& returned) {
    // Runs on a worker thread, so the flags are atomic. The host and both flags are held by
    // reference and must outlive that worker.
    return [&http, &sawStop, &returned](const std::string&) {
        while (!http.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawStop = true;
        // The gap between the two flags tells cancelling from joining: a reset that did not wait
        // would return with sawStop true and returned still false.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a slow give-up
        returned = true;
        return HttpReply{true, 200, "late", {}};
    };
}

TEST_F(HttpWorkers, AResetCancelsAndJoinsAHangingRequestAndDropsItsReply) {
    std::atomic<bool> sawStop = false, returned = false;
    Http& http = Http::instance();
    http.setTransport(hangingTransport(http, sawStop, returned));
    int calls = 0;
    http.get("http://example.com/feed", [&calls](const HttpReply&) { ++calls; });
    // The transport cannot return until it is stopped, so these steps deliver nothing and the
    // request stays pending.
    steps(3);
    EXPECT_EQ(http.pending(), 1u);
    http.reset();
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(returned) << "reset returned before its worker ended";
    EXPECT_EQ(http.pending(), 0u);
    // A reply left in the queue would run its callback in these steps; without them the zero below
    // would prove little.
    steps(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpWorkers, TheEndOfTheGameJoinsTheWorkers) {
    // Declared outside the block, since the worker writes the flags until the host's destructor
    // has joined it.
    std::atomic<bool> sawStop = false, returned = false;
    int calls = 0;
    {
        // A host of its own rather than the shared instance, so that its destructor runs at the
        // closing brace.
        Http http;
        http.setTransport(hangingTransport(http, sawStop, returned));
        http.get("https://example.com/icon.png", [&calls](const HttpReply&) { ++calls; });
    }
    EXPECT_TRUE(returned);
    steps(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpWorkers, AReplyThatCameBeforeTheResetIsDroppedToo) {
    Http& http = Http::instance();
    std::atomic<int> asked = 0;
    http.setTransport([&asked](const std::string&) {
        ++asked;
        return HttpReply{true, 200, "quick", {}};
    });
    int calls = 0;
    for (int i = 0; i < 4; ++i)
        http.get("http://example.com/" + std::to_string(i),
                 [&calls](const HttpReply&) { ++calls; });
    while (asked < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The count rises before the transport returns, so four asked does not yet mean four posted.
    // No step runs before the reset, so no callback can have been called.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the replies are posted
    http.reset();
    steps(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpWorkers, ARequesterWhoseReplyIsDroppedIsFreed) {
    std::atomic<bool> sawStop = false, returned = false;
    Http::instance().setTransport(hangingTransport(Http::instance(), sawStop, returned));
    // The weak reference does not keep the requester alive, so the request must be made before a
    // step runs the deferred release.
    engine::WeakRef<native::Utils> requester(native::Utils::create());
    int calls = 0;
    requester->httpGet("http://example.com/feed",
                       [&calls](int, const std::string&, const std::string&) { ++calls; });
    steps(2);  // its own deferred release has run: only the request holds it
    ASSERT_FALSE(requester.expired());
    // Destroying the dropped request's callback lets go of the last hold on the requester, so it
    // is gone before any further step.
    native::resetAll();
    EXPECT_TRUE(requester.expired());
    steps(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpWorkers, ManyRequestsAreEachAnsweredOnceOnTheMainThread) {
    Http& http = Http::instance();
    // Echoing the address as the body lets each callback check that it got its own request's
    // reply.
    http.setTransport([](const std::string& url) { return HttpReply{true, 200, url, {}}; });
    constexpr int kRequests = 32;
    // Counted by request, so replies may come in any order, yet one lost (0) or repeated (2) fails
    // the comparison.
    std::vector<int> answers(kRequests, 0);
    std::vector<std::thread::id> threads;
    for (int i = 0; i < kRequests; ++i) {
        http.get("http://example.com/" + std::to_string(i),
                 [&answers, &threads, i](const HttpReply& reply) {
                     EXPECT_EQ(reply.body, "http://example.com/" + std::to_string(i));
                     ++answers[i];
                     threads.push_back(std::this_thread::get_id());
                 });
    }
    stepUntilWorkersAnswer([&http] { return http.pending() == 0; });
    // Further steps give a repeated reply the chance to show up.
    steps(3);
    EXPECT_EQ(answers, std::vector<int>(kRequests, 1));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
