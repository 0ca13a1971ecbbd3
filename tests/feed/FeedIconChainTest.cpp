// The feed's icon chain: list order, the stop at the first app without an icon, the
// icon cache in the writable folder, and failed downloads.

#include <fstream>

#include "FeedFixture.h"

namespace {

// Runs real fetches against the loopback server and judges each from several sides: the feed's
// flags, the "icon_file" fields in its document, the log, the files in the writable folder and the
// server's request counts. A test registers its answers first, then calls refresh() and settle(),
// because the chain moves only while the game is stepped.
class IconChainTest : public FeedTest {
  protected:
    // Serves a feed of apps; an empty icon path gives an app without "icon".
    void serveFeed(const std::vector<std::string>& iconPaths) {
        // For {"/i/a.png", ""} the list holds App 0 with an "icon" and App 1 with only a "name".
        // Paths go in unescaped, so they must hold no quote or backslash.
        std::string apps;
        for (size_t i = 0; i < iconPaths.size(); ++i) {
            if (i) apps += ",";
            apps += R"({"name": "App )" + std::to_string(i) + "\"";
            if (!iconPaths[i].empty()) apps += R"(, "icon": ")" + server.url(iconPaths[i]) + "\"";
            apps += "}";
        }
        server.answer("/feed", {200, "application/json", R"({"apps": [)" + apps + "]}"});
    }
    // The served documents never contain "icon_file", so finding it means the feed added it once
    // the icon was on disk. Needs a parsed document, as app() dereferences getData().
    bool hasIconFile(const MoreGamesData& feed, size_t index) {
        return app(feed, index).find("icon_file") != nullptr;
    }
    // The order in which the icons were asked for, from the log.
    std::vector<std::string> downloads() {
        // Held for the whole loop, since a line added meanwhile could move the vector's elements.
        std::lock_guard lock(logMutex);
        std::vector<std::string> urls;
        for (const std::string& line : log) {
            if (line.rfind("downloading ", 0) == 0)
                urls.push_back(line.substr(12, line.find(" as ... ") - 12));
        }
        return urls;
    }
    // The base class is constructed first, so the server can already give its address here.
    MoreGamesData feed{server.url("/feed")};
};

TEST_F(IconChainTest, DownloadsOneAfterAnotherInListOrder) {
    // The list order c, a, b differs from the alphabet and from the order of registration below,
    // so neither can pass for it.
    serveFeed({"/i/c.png", "/i/a.png", "/i/b.png"});
    for (const char* path : {"/i/a.png", "/i/b.png", "/i/c.png"}) serveIcon(path);
    feed.refresh();
    settle(feed);
    ASSERT_TRUE(feed.isReady());
    EXPECT_EQ(downloads(), (std::vector<std::string>{server.url("/i/c.png"), server.url("/i/a.png"),
                                                     server.url("/i/b.png")}));
    for (size_t i = 0; i < 3; ++i) {
        const std::string path = *app(feed, i).stringAt("icon_file");
        EXPECT_EQ(path, cachePath(*app(feed, i).stringAt("icon")));
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
    }
}

TEST_F(IconChainTest, StopsAtTheFirstAppWithoutAnIcon) {
    serveFeed({"/i/a.png", "", "/i/c.png"});
    serveIcon("/i/a.png");
    serveIcon("/i/c.png");
    feed.refresh();
    settle(feed);
    // Ending the chain early is not an error: the feed is ready with the icons it has.
    EXPECT_TRUE(feed.isReady());
    EXPECT_TRUE(hasIconFile(feed, 0));
    EXPECT_FALSE(hasIconFile(feed, 1));
    EXPECT_FALSE(hasIconFile(feed, 2));
    // The third icon is served, so a count of zero means it was never asked for.
    EXPECT_EQ(server.requests("/i/c.png"), 0);
}

TEST_F(IconChainTest, AnAppThatIsNotAnObjectEndsTheChain) {
    // The number comes first and a good app second, so any request for the icon would show that
    // the chain had skipped the 7 and gone on.
    server.answer("/feed", {200, "application/json",
                            R"({"apps": [7, {"icon": ")" + server.url("/i/a.png") + "\"}]}"});
    serveIcon("/i/a.png");
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.isReady());
    EXPECT_EQ(server.requests("/i/a.png"), 0);
}

TEST_F(IconChainTest, IconsCachedInAnEarlierRunAreNotFetchedAgain) {
    serveFeed({"/i/a.png", "/i/b.png"});
    for (const char* path : {"/i/a.png", "/i/b.png"}) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // refresh() looks for it.
        std::ofstream(cachePath(server.url(path))) << pngBytes();
    }
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.isReady());
    EXPECT_EQ(server.requests("/i/a.png") + server.requests("/i/b.png"), 0);
    EXPECT_TRUE(
        logged("file cache for URL " + server.url("/i/a.png") + " is found, no download required"));
    EXPECT_EQ(app(feed, 1).stringAt("icon_file"), cachePath(server.url("/i/b.png")));
}

TEST_F(IconChainTest, OneFailedIconFailsTheFeedAndTheNextRefreshTakesTheRestFromTheCache) {
    // No answer is registered for /i/missing.png until the second half of the test.
    serveFeed({"/i/a.png", "/i/missing.png", "/i/c.png"});
    serveIcon("/i/a.png");
    serveIcon("/i/c.png");
    feed.refresh();
    settle(feed);
    EXPECT_FALSE(feed.isReady());
    EXPECT_TRUE(feed.hasError());
    EXPECT_TRUE(logged("download failed for URL " + server.url("/i/missing.png")));
    EXPECT_TRUE(
        logged("More Games data done with error, may initiate a refresh call to resolve "
               "the problem."));
    // The chain went on past the failure, and the document stays readable.
    EXPECT_TRUE(hasIconFile(feed, 0));
    EXPECT_FALSE(hasIconFile(feed, 1));
    EXPECT_TRUE(hasIconFile(feed, 2));

    serveIcon("/i/missing.png");
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.isReady());
    // The first run fetched a and c once each and the second took them from disk; only the missing
    // icon was asked for in both.
    EXPECT_EQ(server.requests("/i/a.png"), 1);
    EXPECT_EQ(server.requests("/i/c.png"), 1);
    EXPECT_EQ(server.requests("/i/missing.png"), 2);
}

TEST_F(IconChainTest, ABrokenDownloadIsNeverTakenForACachedIcon) {
    serveFeed({"/i/a.png"});
    // Status and content type are right and only the bytes are no picture, so the failure has to
    // come from checking the body.
    server.answer("/i/a.png", {200, "image/png", "<html>not a picture</html>"});
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.hasError());
    EXPECT_FALSE(std::filesystem::exists(cachePath(server.url("/i/a.png"))));
    // Looks at the whole folder, so a leftover under a temporary name is caught too.
    EXPECT_TRUE(std::filesystem::is_empty(writable)) << "a partial file was left behind";

    serveIcon("/i/a.png");
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.isReady());
    EXPECT_EQ(server.requests("/i/a.png"), 2);
}

TEST_F(IconChainTest, ARefreshDuringTheIconChainIsRefusedAndChangesNoFlag) {
    serveFeed({"/i/a.png"});
    serveIcon("/i/a.png");
    feed.refresh();
    // The download line marks the start of the chain, and the icon's reply is still 0.1 s of game
    // time away, so the next refresh() falls in between.
    ASSERT_TRUE(stepUntil([&] { return !downloads().empty(); }));
    feed.refresh();
    EXPECT_TRUE(logged("More Games is already fetching data."));
    EXPECT_TRUE(feed.isRefreshing());
    EXPECT_FALSE(feed.isReady());
    EXPECT_FALSE(feed.hasError());
    settle(feed);
    EXPECT_TRUE(feed.isReady());
    EXPECT_EQ(server.requests("/feed"), 1);
}

TEST_F(IconChainTest, ALongListIsCutToItsFirstAppsWhoseCachedIconsAreTaken) {
    constexpr int kApps = 20000;
    std::string apps;
    for (int i = 0; i < kApps; ++i) {
        const std::string icon = "http://icons.test/" + std::to_string(i) + ".png";
        // Apps from index kMaxApps on get no file, so taking one of them would need a download and
        // could not pass unnoticed.
        if (i < static_cast<int>(MoreGamesData::kMaxApps))
            std::ofstream(cachePath(icon)) << "x";  // any file there counts as the cached icon
        apps += (i ? "," : "") + (R"({"icon": ")" + icon + "\"}");
    }
    server.answer("/feed", {200, "application/json", R"({"apps": [)" + apps + "]}"});
    feed.refresh();
    settle(feed);
    EXPECT_TRUE(feed.isReady());
    EXPECT_EQ(feed.getData()->find("apps")->asArray()->size(), MoreGamesData::kMaxApps);
    // The chain goes in list order and stops at a gap, so an icon on the last app kept means that
    // those before it have theirs.
    EXPECT_TRUE(hasIconFile(feed, MoreGamesData::kMaxApps - 1));
    // The numbers in this line are written out and must follow kApps and kMaxApps.
    EXPECT_TRUE(logged("More Games: the feed lists 20000 apps, only the first 100 are taken"));
}

}  // namespace
