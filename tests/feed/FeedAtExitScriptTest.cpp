// The built program ends its run while the feed's request is still under way, at a
// silent server and at one that answers only after the run: the worker is cancelled and
// joined, its reply dropped, and the program exits without a sanitizer report.

#include <string>

#include "../player/ScriptRun.h"
#include "LoopbackServer.h"
#include "SilentPort.h"

namespace {

using FeedAtExit = ScriptRunTest;

void expectACleanEnd(const std::string& out) {
    EXPECT_NE(out.find("scene: scene_home"), std::string::npos) << out;
    for (const char* report :
         {"AddressSanitizer", "LeakSanitizer", "runtime error", "ThreadSanitizer"})
        EXPECT_EQ(out.find(report), std::string::npos) << report << "\n" << out;
    EXPECT_EQ(out.find("More Games HTTP code"), std::string::npos)
        << "no reply may reach the game after its end\n"
        << out;
}

}  // namespace

TEST_F(FeedAtExit, ARunEndingWhileTheServerIsSilentExitsCleanly) {
    SilentPort silent;
    expectACleanEnd(
        runScript("at 0.5 dump scene\n", "--feed-url '" + silent.url("/feed?v=1") + "'"));
}

TEST_F(FeedAtExit, ARunEndingBeforeASlowAnswerExitsCleanly) {
    LoopbackServer server;
    server.answer("/feed?v=1&format=json", {200, "application/json", R"({"apps": []})", "", 3000});
    expectACleanEnd(
        runScript("at 0.5 dump scene\n", "--feed-url '" + server.url("/feed?v=1") + "'"));
}
