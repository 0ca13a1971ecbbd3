// In a headless run every reply comes a fixed simulated time after its request, so the
// feed from the loopback address and both its icons are in, and "More Games is ready"
// is logged, at the same simulated time on every run: after the feed (0.1 s) and the
// two icons one after the other (0.1 s each).

#include <string>

#include "../common/ScriptRun.h"
#include "LoopbackServer.h"
#include "SolidPng.h"

namespace {

constexpr double kDumpEvery = 0.05;

// `dump scene` every 0.05 s for a second: the echo before a line tells when it came.
std::string script() {
    std::string s;
    for (int i = 1; i * kDumpEvery <= 1.0 + 1e-9; ++i)
        s += "at " + std::to_string(i * kDumpEvery) + " dump scene\n";
    return s;
}

// The time of the last command echoed before the line, or -1 when it is missing.
double timeBefore(const std::string& out, const std::string& line) {
    const size_t at = out.find(line);
    if (at == std::string::npos) return -1;
    const size_t echo = out.rfind("\n[", at);
    if (echo == std::string::npos) return 0;
    return std::stod(out.substr(echo + 2));
}

class FeedTiming : public ScriptRunTest {
  protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        server.answer("/icons/alpha.png", {200, "image/png", solidPng(60, 60, 230, 30, 30)});
        server.answer("/icons/beta.png", {200, "image/png", solidPng(60, 60, 30, 30, 230)});
        server.answer(
            "/feed?app=1&format=json",
            {200, "application/json",
             R"({"apps": [{"name": "Alpha", "icon": ")" + server.url("/icons/alpha.png") +
                 R"("}, {"name": "Beta", "icon": ")" + server.url("/icons/beta.png") + R"("}]})"});
    }
    // A run with a writable folder of its own, so that both icons are downloaded.
    std::string run(int n) {
        return runScript(script(), "--feed-url '" + server.url("/feed?app=1") + "' --writable '" +
                                       (dir / ("w" + std::to_string(n))).string() + "'");
    }
    LoopbackServer server;
};

TEST_F(FeedTiming, TheFeedIsReadyAtTheSameSimulatedTimeEveryRun) {
    double firstReady = -1;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string out = run(n);
        for (const char* icon : {"/icons/alpha.png", "/icons/beta.png"})
            EXPECT_NE(out.find("URL " + server.url(icon) + " saved to file"), std::string::npos)
                << out;
        EXPECT_EQ(out.find("file cache for URL"), std::string::npos) << out;
        const double ready = timeBefore(out, "More Games is ready");
        if (n == 1) firstReady = ready;
        EXPECT_DOUBLE_EQ(ready, firstReady) << out;
    }
    // The feed and two icons, 0.1 s each.
    EXPECT_GE(firstReady, 0.25);
    EXPECT_LE(firstReady, 0.3);
    EXPECT_EQ(server.requests("/icons/alpha.png"), 3);
    EXPECT_EQ(server.requests("/icons/beta.png"), 3);
}

}  // namespace
