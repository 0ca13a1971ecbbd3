// How the feed takes the reply to its fetch: which replies it accepts, what it logs,
// and what its flags and document are afterwards.

#include "FeedFixture.h"

namespace {

// Pairs a reply to the feed's fetch with the state and log line it must lead to. The table of
// cases feeds one parameterised test, which starts a fetch, steps game time until it is over and
// compares. The tests after it cover what a single reply cannot show: the full log of a run,
// escapes, a dead address, overlapping refreshes, a feed destroyed early and the global feed.
struct ReplyCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    LoopbackServer::Answer answer;
    bool ready;
    const char* logLine;  // a line that must be logged; nullptr for none
};

// A failing case names itself in the test output.
void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

// FeedTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FeedReplyTest : public FeedTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(FeedReplyTest, SettlesWithFlagsAndLog) {
    const ReplyCase& c = GetParam();
    server.answer("/feed?app=1&format=json", c.answer);
    MoreGamesData feed(server.url("/feed?app=1&format=json"));
    feed.refresh();
    // The reply is delivered on game time, so before the first step the fetch is certain to be
    // pending.
    EXPECT_TRUE(feed.isRefreshing());
    settle(feed);

    // One expected value settles three checks: a finished feed is either ready with a document, or
    // in error with none. A failed icon differs, as it leaves the document readable.
    EXPECT_EQ(feed.isReady(), c.ready);
    EXPECT_EQ(feed.hasError(), !c.ready);
    EXPECT_EQ(feed.getData() != nullptr, c.ready);
    // logged() takes a std::string, which must not be built from a null pointer.
    if (c.logLine) {
        EXPECT_TRUE(logged(c.logLine)) << testing::PrintToString(log);
    }
    // The code is logged for refused replies too, such as the 500 and the 404.
    EXPECT_TRUE(logged("More Games HTTP code: " + std::to_string(c.answer.status)));
}

// A complete feed without icons to fetch, so a case that uses it depends on the reply alone.
const char* kEmpty = R"({"apps": []})";

INSTANTIATE_TEST_SUITE_P(
    Replies, FeedReplyTest,
    testing::Values(
        ReplyCase{"empty_list", {200, "application/json", kEmpty}, true, nullptr},
        ReplyCase{
            "charset_parameter", {200, "application/json; charset=utf-8", kEmpty}, true, nullptr},
        ReplyCase{
            "status_not_200", {500, "application/json", kEmpty}, false, "non-200 HTTP code error."},
        ReplyCase{
            "not_found", {404, "application/json", kEmpty}, false, "non-200 HTTP code error."},
        ReplyCase{
            "html", {200, "text/html", kEmpty}, false, "not application/json Content-Type error."},
        ReplyCase{"type_in_capitals",
                  {200, "APPLICATION/JSON", kEmpty},
                  false,
                  "not application/json Content-Type error."},
        ReplyCase{"bad_json",
                  {200, "application/json", R"({"apps": [)"},
                  false,
                  "JSON data parse error."},
        ReplyCase{"not_an_object",
                  {200, "application/json", "\"apps\""},
                  false,
                  "JSON data parse error."},
        ReplyCase{"no_apps",
                  {200, "application/json", R"({"games": []})"},
                  false,
                  "JSON data parse error."},
        ReplyCase{"apps_not_a_list",
                  {200, "application/json", R"({"apps": {"a": 1}})"},
                  false,
                  "JSON data parse error."},
        ReplyCase{"lone_surrogate",
                  {200, "application/json", R"({"apps": [{"name": "\ud800"}]})"},
                  false,
                  "JSON data parse error."}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(FeedTest, LogsTheWholeRunOfAGoodFeed) {
    serveIcon("/icons/a.png");
    const std::string icon = server.url("/icons/a.png");
    server.answer("/feed", {200, "application/json",
                            R"({"apps": [{"icon": ")" + icon + R"(", "name": "A"}]})"});
    MoreGamesData feed(server.url("/feed"));
    feed.refresh();
    settle(feed);
    ASSERT_TRUE(feed.isReady());

    const std::string name = MoreGamesData::iconFileName(icon);
    // Stops the test on any other count, because the checks below index up to log[5] and an extra
    // line would shift them.
    ASSERT_EQ(log.size(), 6u) << testing::PrintToString(log);
    EXPECT_EQ(log[0], "HTTP request to " + server.url("/feed") + " sent, waiting for response...");
    EXPECT_EQ(log[1], "More Games HTTP code: 200");
    // rfind from position 0 gives 0 only when the line starts with the text. The rest of the
    // header is up to the server, so just the content type is looked for.
    EXPECT_EQ(log[2].rfind("More Games HTTP response header:\n", 0), 0u) << log[2];
    EXPECT_NE(log[2].find("Content-Type: application/json"), std::string::npos) << log[2];
    // This line gives the bare file name, the next one the full path.
    EXPECT_EQ(log[3], "downloading " + icon + " as ... " + name);
    EXPECT_EQ(log[4], "URL " + icon + " saved to file " + cachePath(icon));
    EXPECT_EQ(log[5].rfind("More Games is ready, JSON inspect:\n{\n", 0), 0u) << log[5];
    // The document is logged after the chain, so it already holds the field the feed added.
    EXPECT_NE(log[5].find("\"icon_file\": \"" + cachePath(icon) + "\""), std::string::npos);
}

TEST_F(FeedTest, EscapesReachTheGameAsUtf8AndCannotRewriteFields) {
    server.answer("/feed", {200, "application/json", R"({"apps": [
        {"name": "Caf\u00e9 \u2014 \ud83d\ude00", "url": "http://a.test/1"},
        {"name": "x\u0022, \u0022url\u0022: \u0022http://evil.test\u005c", "url": "http://b.test/2"}
    ]})"});
    MoreGamesData feed(server.url("/feed"));
    feed.refresh();
    settle(feed);
    ASSERT_TRUE(feed.isReady());
    EXPECT_EQ(app(feed, 0).stringAt("name"), "Caf\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80");
    EXPECT_EQ(app(feed, 1).stringAt("url"), "http://b.test/2");
    EXPECT_EQ(app(feed, 1).stringAt("name"), R"(x", "url": "http://evil.test\)");
}

TEST_F(FeedTest, NoAnswerAtAllCountsAsAFailedFetch) {
    MoreGamesData feed("http://127.0.0.1:1/feed");  // nothing listens on port 1
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.hasError());
    // Without any reply the status is 0, which then takes the same path as other codes that are
    // not 200.
    EXPECT_TRUE(logged("More Games HTTP code: 0"));
    EXPECT_TRUE(logged("non-200 HTTP code error."));
}

TEST_F(FeedTest, ARefreshWhileFetchingIsRefused) {
    server.answer("/feed", {200, "application/json", kEmpty});
    MoreGamesData feed(server.url("/feed"));
    feed.refresh();
    // No step lies between the two calls, so the first fetch cannot have finished.
    feed.refresh();
    EXPECT_EQ(count("More Games is already fetching data."), 1u);
    EXPECT_TRUE(feed.isRefreshing());
    EXPECT_FALSE(feed.isReady());
    EXPECT_FALSE(feed.hasError());
    settle(feed);
    // The refused call sent nothing, and the first fetch still ends normally below.
    EXPECT_EQ(server.requests("/feed"), 1);
    EXPECT_TRUE(feed.isReady());
}

TEST_F(FeedTest, AReplyAfterTheFeedIsGoneIsDropped) {
    server.answer("/feed", {200, "application/json", kEmpty});
    {
        // The inner scope destroys the feed while its request is still under way.
        MoreGamesData feed(server.url("/feed"));
        feed.refresh();
    }
    // Makes sure the request really went out; otherwise the missing log line below would prove
    // nothing.
    ASSERT_TRUE(stepUntil([&] { return server.requests("/feed") == 1; }));
    // Past the time the reply would have reached the main thread.
    simulated::advance(0.5);
    // A live feed logs this line for such a reply, so its absence shows that nothing was handled
    // for the destroyed one.
    EXPECT_FALSE(logged("More Games HTTP code: 200"));
}

TEST_F(FeedTest, TheGlobalFeedFetchesTheNativeAddressAsJson) {
    server.answer("/feed?app=7&format=json", {200, "application/json", kEmpty});
    // Must be set before the load, which reads it and appends "&format=json"; the answer above is
    // registered under the finished address.
    native::NativeSettings::instance().feedUrl = server.url("/feed?app=7");
    G::loadMoreGamesData();
    ASSERT_NE(G::moreGamesData, nullptr);
    EXPECT_EQ(G::moreGamesData->url, server.url("/feed?app=7&format=json"));
    settle(*G::moreGamesData);
    EXPECT_TRUE(G::moreGamesData->isReady());
    EXPECT_EQ(server.requests("/feed?app=7&format=json"), 1);
}

TEST_F(FeedTest, WithoutAFeedAddressNothingIsFetched) {
    // Relies on the native settings holding no address here, so one set by another test must not
    // carry over.
    G::loadMoreGamesData();
    // The object exists even without an address, idle and with all three flags false.
    ASSERT_NE(G::moreGamesData, nullptr);
    EXPECT_FALSE(G::moreGamesData->isRefreshing());
    EXPECT_FALSE(G::moreGamesData->isReady());
    EXPECT_FALSE(G::moreGamesData->hasError()) << "an error would make the button retry";
    EXPECT_TRUE(logged("More Games: the native side gives no feed address, nothing fetched."));
}

}  // namespace
