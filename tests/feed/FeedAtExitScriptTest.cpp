// The built program ends its run while the feed's request is still under way, at a
// silent server and at one that answers only after the run: the worker is cancelled and
// joined, its reply dropped, and the program exits without a sanitizer report. (A
// headless run takes each reply 0.1 simulated seconds after its request, so these runs
// quit at once, before that.)

#include <string>

#include "../common/ScriptRun.h"
#include "LoopbackServer.h"
#include "SilentPort.h"

namespace {

using FeedAtExit = ScriptRunTest;

const char* const kQuitAtOnce = "at 0 dump scene\nat 0 quit\n";

void expectACleanEnd(const std::string& out) {
    EXPECT_NE(out.find("scene: "), std::string::npos) << out;  // the run went through its dump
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
    expectACleanEnd(runScript(kQuitAtOnce, "--feed-url '" + silent.url("/feed?v=1") + "'"));
}

TEST_F(FeedAtExit, ARunEndingBeforeASlowAnswerExitsCleanly) {
    LoopbackServer server;
    server.answer("/feed?v=1&format=json", {200, "application/json", R"({"apps": []})", "", 3000});
    expectACleanEnd(runScript(kQuitAtOnce, "--feed-url '" + server.url("/feed?v=1") + "'"));
}
