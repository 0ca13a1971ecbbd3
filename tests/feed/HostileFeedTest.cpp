// The whole game against hostile feeds served on the loopback address: bad statuses,
// content types and documents, escapes, path tricks in icon addresses, local files and
// other schemes, redirect loops and redirects to a closed port, huge bodies, chunks,
// headers and gzip bodies without end, a drip of a byte a second, a status line of
// garbage, a picture as large as the game decodes, slow and silent servers, long names
// and long lists. Each case logs its line, writes nothing outside the writable folder,
// and leaves a game that still answers a tap on its more-games button. The game runs on
// its own clock (every reply 0.1 s of game time after its request, the clock waiting
// for a late one), so no verdict depends on how fast the machine is.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "RawServer.h"
#include "SilentPort.h"
#include "SolidPng.h"
#include "core/World.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "native/CurlTransport.h"
#include "native/NativeHost.h"
#include "player/Options.h"
#include "player/Startup.h"
#include "shell/MoreGamesData.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMoreGamesTag = 3;  // the home screen's more-games button
// The native side's feed address, and what the game asks for.
constexpr const char* kFeedAddress = "/feed?v=1";
constexpr const char* kFeedTarget = "/feed?v=1&format=json";

std::string appJson(const std::string& name, const std::string& icon) {
    return R"({"name": ")" + name + R"(", "icon": ")" + icon + R"(", "url": "https://a.test/"})";
}
std::string feedOf(const std::vector<std::string>& apps) {
    std::string list;
    for (const std::string& app : apps) list += (list.empty() ? "" : ",") + app;
    return R"({"apps": [)" + list + "]}";
}

struct Served {
    LoopbackServer& server;
    const fs::path& outside;  // a folder beside the writable one, holding a picture
    std::string feedUrl;      // where the game fetches its feed
    // A server of raw bytes in place of the loopback server, for replies no HTTP server
    // library sends; the feed is then fetched from it.
    std::unique_ptr<RawServer> raw;
};

struct HostileCase {
    const char* name;
    std::function<void(Served&)> serve;
    // A part of a line the case must log; "@" stands for the server's address.
    std::string line;
    bool ready;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kIcon = solidPng(8, 8, 10, 200, 10);

void serveFeed(Served& s, const std::string& body,
               const std::string& contentType = "application/json", int status = 200) {
    s.server.answer(kFeedTarget, {status, contentType, body});
}

// The feed from a server of raw bytes: the reply is the head, then what `more` sends.
void serveRaw(Served& s, std::string head,
              std::function<void(int, const std::atomic<bool>&)> more) {
    s.raw = std::make_unique<RawServer>(
        [head, more](int connection, const std::atomic<bool>& stopping) {
            if (RawServer::send(connection, head) && more) more(connection, stopping);
        });
    s.feedUrl = s.raw->url(kFeedAddress);
}

// 64 MB of zeros, gzip-compressed into a small body.
std::string gzipOfZeros(size_t bytes) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '\0');
    std::string out;
    char buffer[1 << 16];
    for (size_t left = bytes; left > 0 || z.avail_in > 0;) {
        if (z.avail_in == 0 && left > 0) {
            const size_t n = std::min(left, zeros.size());
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
            z.avail_in = static_cast<uInt>(n);
            left -= n;
        }
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
        if (left == 0) break;
    }
    deflateEnd(&z);
    return out;
}

const std::string kJsonHead = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";

const std::vector<HostileCase>& cases() {
    static const std::vector<HostileCase> table = {
        {"badStatus", [](Served& s) { serveFeed(s, feedOf({}), "application/json", 500); },
         "non-200 HTTP code error.", false},
        {"htmlContentType", [](Served& s) { serveFeed(s, feedOf({}), "text/html"); },
         "not application/json Content-Type error.", false},
        {"brokenJson", [](Served& s) { serveFeed(s, R"({"apps": [{"name": )"); },
         "JSON data parse error.", false},
        {"escapesInNames",
         [](Served& s) {
             s.server.answer("/i/a.png", {200, "image/png", kIcon});
             serveFeed(
                 s, feedOf({appJson(R"(\u0000\u202e\ud83d\ude00\"\\)", s.server.url("/i/a.png"))}));
         },
         "More Games is ready", true},
        {"pathTricksInIconAddresses",
         [](Served& s) {
             for (const char* path : {"/i/..%2F..%2F..%2Fescape.png", "/i/%2e%2e/.hidden.png",
                                      "/i/a.png?x=/../../b.png"})
                 s.server.answer(path, {200, "image/png", kIcon});
             serveFeed(s, feedOf({appJson("A", s.server.url("/i/..%2F..%2F..%2Fescape.png")),
                                  appJson("B", s.server.url("/i/%2e%2e/.hidden.png")),
                                  appJson("C", s.server.url("/i/a.png?x=/../../b.png"))}));
         },
         "More Games is ready", true},
        {"localFileIcon",
         [](Served& s) {
             serveFeed(s, feedOf({appJson("A", "file://" + (s.outside / "local.png").string())}));
         },
         "More Games: the icon file://", false},
        {"otherSchemeIcon",
         [](Served& s) { serveFeed(s, feedOf({appJson("A", "ftp://127.0.0.1/a.png")})); },
         "More Games: the icon ftp://127.0.0.1/a.png is not a web address", false},
        {"redirectLoop",
         [](Served& s) {
             s.server.answer(kFeedTarget, {302, "text/plain", "", kFeedTarget});
         },
         "native http: \"@/feed?v=1&format=json\" redirects more than 5 times", false},
        {"redirectToALocalFile",
         [](Served& s) {
             s.server.answer(kFeedTarget, {302, "text/plain", "", "file:///etc/passwd"});
         },
         "native http: \"@/feed?v=1&format=json\" leads to an address that is not http(s)", false},
        {"hugeFeed", [](Served& s) { serveFeed(s, std::string(5 << 20, ' ') + feedOf({})); },
         "native http: the reply from \"@/feed?v=1&format=json\" is larger than", false},
        {"hugeIcon",
         [](Served& s) {
             s.server.answer("/i/big.png", {200, "image/png", kIcon + std::string(5 << 20, 'x')});
             serveFeed(s, feedOf({appJson("A", s.server.url("/i/big.png"))}));
         },
         "native http: the reply from \"@/i/big.png\" is larger than", false},
        {"chunkedRepliesThatNeverEnd",
         [](Served& s) {
             serveRaw(s, kJsonHead + "Transfer-Encoding: chunked\r\n\r\n",
                      [](int connection, const std::atomic<bool>& stopping) {
                          const std::string chunk = "400\r\n" + std::string(1024, ' ') + "\r\n";
                          while (!stopping && RawServer::send(connection, chunk)) {
                          }
                      });
         },
         "native http: the reply from \"@/feed?v=1&format=json\" is larger than", false},
        {"redirectToAClosedPort",
         [](Served& s) {
             s.server.answer(kFeedTarget, {302, "text/plain", "", closedPortUrl("/feed")});
         },
         "non-200 HTTP code error.", false},
        {"oneByteASecond",
         [](Served& s) {
             const std::string body = feedOf({});
             serveRaw(s, kJsonHead + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n",
                      [body](int connection, const std::atomic<bool>& stopping) {
                          for (char c : body) {
                              if (stopping || !RawServer::send(connection, std::string(1, c)))
                                  return;
                              RawServer::pause(std::chrono::seconds(1), stopping);
                          }
                      });
         },
         "\" gave no answer in time", false},
        {"gzipFlood",
         [](Served& s) {
             // Taken as it comes: the game asks for no compression and inflates nothing.
             const std::string body = gzipOfZeros(size_t{64} << 20);
             serveRaw(s,
                      kJsonHead + "Content-Encoding: gzip\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body,
                      nullptr);
         },
         "JSON data parse error.", false},
        {"headerFlood",
         [](Served& s) {
             serveRaw(s, kJsonHead, [](int connection, const std::atomic<bool>& stopping) {
                 const std::string header = "X-Flood: " + std::string(1000, 'h') + "\r\n";
                 while (!stopping && RawServer::send(connection, header)) {
                 }
             });
         },
         "native http: the headers from \"@/feed?v=1&format=json\" are larger than", false},
        {"garbageStatusLine",
         [](Served& s) {
             serveRaw(s, "SSH-2.0-OpenSSH_9.2p1 \x01\x02\xff garbage\r\n\r\n" + feedOf({}),
                      nullptr);
         },
         "non-200 HTTP code error.", false},
        {"iconOf4096By4096Pixels",
         [](Served& s) {
             static const std::string huge = solidPng(4096, 4096, 10, 200, 10);
             s.server.answer("/i/huge.png", {200, "image/png", huge});
             serveFeed(s, feedOf({appJson("A", s.server.url("/i/huge.png"))}));
         },
         "More Games is ready", true},
        {"slowServer",
         [](Served& s) {
             s.server.answer(kFeedTarget, {200, "application/json", feedOf({}), "", 1500});
         },
         "More Games is ready", true},
        {"silentServer", [](Served&) {}, "\" gave no answer in time", false},
        {"longName",
         [](Served& s) {
             s.server.answer("/i/a.png", {200, "image/png", kIcon});
             serveFeed(s, feedOf({appJson(std::string(3000, 'W'), s.server.url("/i/a.png"))}));
         },
         "More Games: an app name of 3000 bytes is cut to 200", true},
        {"thousandsOfApps",
         [](Served& s) {
             s.server.answer("/i/a.png", {200, "image/png", kIcon});
             std::vector<std::string> apps(3000, appJson("A", s.server.url("/i/a.png")));
             serveFeed(s, feedOf(apps));
         },
         "More Games: the feed lists 3000 apps, only the first 100 are taken", true},
    };
    return table;
}

class HostileFeed : public ::testing::TestWithParam<HostileCase> {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hostile-feed-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dir);
        fs::create_directories(dir / "writable");
        fs::create_directories(dir / "outside");
        std::ofstream(dir / "outside" / "local.png", std::ios::binary) << kIcon;
    }
    void TearDown() override {
        // No request may still be under way when the next test starts.
        waitUntil([] { return !G::moreGamesData || !G::moreGamesData->isRefreshing(); }, 60);
        G::resetWorld();
        engine::setLogSink(nullptr);
        if (HasFailure())
            for (const std::string& line : log) std::cout << "log: " << line.substr(0, 300) << "\n";
        fs::remove_all(dir);
    }

    void start(const std::string& feedUrl) {
        player::Options options;
        options.platform = engine::OsKind::Ios;
        options.frame = {640, 1136};
        options.ads = native::AdMode::Manual;
        options.writable = (dir / "writable").string();
        options.feedUrl = feedUrl;
        options.headless = true;  // replies on the game's own clock
        player::configureEngine(options);
        // A silent server is given up after 2 s rather than the game's 30.
        native::Http::instance().setTransport(native::curlTransport(2));
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
        });
        player::startGame();
    }
    // Steps the game until the condition holds, for at most `seconds` of game time.
    template <class Condition>
    void waitUntil(Condition done, double seconds) {
        engine::Director& director = engine::Director::instance();
        const double end = director.getTotalTime() + seconds;
        while (!done() && director.getTotalTime() < end) director.step();
    }
    bool logged(const std::string& part) {
        std::lock_guard lock(logMutex);
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    engine::Node* root() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (!scene || scene->isTransition() || scene->getChildrenCount() == 0) return nullptr;
        return scene->getChildren().front();
    }
    // Every file the run left in the test's folder, outside the writable folder's top.
    std::vector<std::string> filesOutsideTheWritableFolder() const {
        std::vector<std::string> stray;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const fs::path parent = entry.path().parent_path();
            if (parent == dir &&
                (entry.path().filename() == "writable" || entry.path().filename() == "outside"))
                continue;
            if (parent == dir / "writable" && entry.is_regular_file()) continue;
            if (entry.path() == dir / "outside" / "local.png") continue;
            stray.push_back(entry.path().string());
        }
        return stray;
    }

    fs::path dir;
    LoopbackServer server;
    std::mutex logMutex;
    std::vector<std::string> log;
};

TEST_P(HostileFeed, LogsItsLineWritesOnlyIconsAndTheGameStillAnswers) {
    const HostileCase& c = GetParam();
    SilentPort silent;
    const fs::path outside = dir / "outside";
    Served served{server, outside, server.url(kFeedAddress), nullptr};
    if (std::string(c.name) == "silentServer") served.feedUrl = silent.url(kFeedAddress);
    c.serve(served);
    start(served.feedUrl);
    ASSERT_NE(G::moreGamesData, nullptr);
    waitUntil([] { return !G::moreGamesData->isRefreshing(); }, 60);
    ASSERT_FALSE(G::moreGamesData->isRefreshing()) << "the feed never finished";

    std::string line = c.line;
    if (const size_t at = line.find('@'); at != std::string::npos)
        line.replace(at, 1, served.feedUrl.substr(0, served.feedUrl.size() - strlen(kFeedAddress)));
    EXPECT_TRUE(logged(line)) << line;
    EXPECT_EQ(G::moreGamesData->isReady(), c.ready);
    EXPECT_EQ(filesOutsideTheWritableFolder(), std::vector<std::string>{});
    EXPECT_LE(server.requests(kFeedTarget), 1 + native::Http::kMaxRedirects);
    for (const auto& entry : fs::directory_iterator(dir / "writable")) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name[0], '.') << name;
    }

    // A tap on the more-games button opens the popup, or the message box while the
    // feed is not ready.
    engine::Node* home = root();
    ASSERT_NE(home, nullptr);
    engine::Node* button = home->getChildByTag(kMoreGamesTag);
    ASSERT_NE(button, nullptr);
    const size_t children = home->getChildrenCount();
    const engine::Rect box = button->boundingBoxInWorld();
    const engine::Vec2 centre(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
    engine::Director& director = engine::Director::instance();
    director.dispatchTouch(engine::TouchPhase::Began, centre);
    director.step();
    director.dispatchTouch(engine::TouchPhase::Ended, centre);
    director.step();
    director.step();
    if (c.ready) {
        EXPECT_GT(home->getChildrenCount(), children) << "no popup opened";
        EXPECT_TRUE(native::Alerts::instance().open().empty());
    } else {
        ASSERT_EQ(native::Alerts::instance().open().size(), 1u);
        EXPECT_EQ(native::Alerts::instance().open().front().title, "More Games");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFeed, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
