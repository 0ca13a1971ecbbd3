// Native HTTP: file addresses are read, http(s) goes through the installed transport,
// other schemes are refused, and every reply comes later on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../common/WorkerWait.h"
#include "engine/Director.h"
#include "native/NativeHost.h"

namespace {

namespace fs = std::filesystem;
using native::Http;
using native::HttpReply;

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::instance().reset();
        native::resetAll();
        std::string pattern = (fs::temp_directory_path() / "makeover-http-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::ofstream(dir / "feed file.json") << "{\"apps\": []}";
    }
    void TearDown() override {
        fs::remove_all(dir);
        engine::Director::instance().reset();
        native::resetAll();
    }

    // Asks for the address; the reply must not come before the next step. A network
    // reply comes from a worker thread, so its step waits for real time.
    std::optional<HttpReply> fetch(const std::string& url) {
        std::optional<HttpReply> reply;
        Http::instance().get(url, [&reply](const HttpReply& r) { reply = r; });
        EXPECT_FALSE(reply.has_value()) << "replied inside get()";
        engine::Director::instance().step();
        stepUntilWorkersAnswer([&reply] { return reply || Http::instance().pending() == 0; });
        return reply;
    }

    fs::path dir;
};

TEST_F(HttpTest, RepliesByScheme) {
    struct Case {
        std::string url;
        bool withTransport;
        bool ok;
        int status;
        std::string body;
    };
    std::string file = (dir / "feed file.json").string();
    std::string escaped = (dir / "feed%20file.json").string();
    const std::vector<Case> cases = {
        {"file://" + file, false, true, 200, "{\"apps\": []}"},
        {"file://" + escaped, false, true, 200, "{\"apps\": []}"},
        {"FILE://" + file, false, true, 200, "{\"apps\": []}"},
        {"file://" + (dir / "absent.json").string(), false, false, 404, ""},
        {"http://example.com/feed", false, false, 0, ""},
        {"https://example.com/feed", true, true, 200, "from the network"},
        {"http://example.com/feed", true, true, 200, "from the network"},
        {"ftp://example.com/feed", true, false, 0, ""},
        {"javascript:alert(1)", true, false, 0, ""},
        {"", true, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + (c.withTransport ? " with a transport" : ""));
        std::vector<std::string> asked;
        Http::instance().reset();
        if (c.withTransport)
            Http::instance().setTransport([&asked](const std::string& url) {
                asked.push_back(url);  // one worker at a time: fetch waits for each reply
                return HttpReply{true, 200, "from the network", {}};
            });
        auto reply = fetch(c.url);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->ok, c.ok);
        EXPECT_EQ(reply->status, c.status);
        EXPECT_EQ(reply->body, c.body);
        // Only http(s) ever reaches the network.
        bool network = c.url.rfind("http", 0) == 0 && c.withTransport;
        EXPECT_EQ(asked.size(), network ? 1u : 0u);
    }
}

TEST_F(HttpTest, AFileLargerThanTheBodyLimitIsRefused) {
    const fs::path large = dir / "large.bin";
    std::ofstream(large, std::ios::binary) << std::string(Http::kMaxBodyBytes + 1, 'x');
    const fs::path limit = dir / "limit.bin";
    std::ofstream(limit, std::ios::binary) << std::string(Http::kMaxBodyBytes, 'x');
    auto refused = fetch("file://" + large.string());
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->ok);
    EXPECT_TRUE(refused->body.empty());
    auto taken = fetch("file://" + limit.string());
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(taken->ok);
    EXPECT_EQ(taken->body.size(), Http::kMaxBodyBytes);
}

TEST_F(HttpTest, FailingTransportGivesAFailedReply) {
    Http::instance().setTransport(
        [](const std::string&) -> HttpReply { throw std::runtime_error("connection reset"); });
    auto reply = fetch("https://example.com/feed");
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
}

}  // namespace
