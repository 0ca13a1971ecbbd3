// HTTP GET of the native utility object against a local server started by the test:
// status, header text and body, raw mode into the writable folder, and a refused
// connection reported once. The answer always comes on the main thread.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../common/WorkerWait.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "native/CurlTransport.h"
#include "native/NativeHost.h"
#include "native/Utils.h"

namespace {

struct Answer {
    int status = -1;
    std::string headers;
    std::string response;
    std::thread::id thread;
    int calls = 0;
};

class UtilsHttp : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::instance().reset();
        native::resetAll();
        native::Http::instance().setTransport(native::curlTransport());
        server.Get("/feed", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"apps\":[]}", "application/json; charset=utf-8");
        });
        server.Get("/icon.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("\x89PNG\r\n\x1a\n", 8) + "body", "image/png");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::string pattern =
            (std::filesystem::temp_directory_path() / "makeover-http-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        writable = pattern;
        engine::FileUtils::instance().setWritablePath(writable.string());
    }
    void TearDown() override {
        server.stop();
        serverThread.join();
        engine::Director::instance().reset();
        native::resetAll();
        native::Utils::reset();
        std::filesystem::remove_all(writable);
    }

    std::string url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Steps the game until the answer is in (the worker thread needs real time).
    Answer get(const std::string& address, bool raw = false, const std::string& file = "") {
        Answer answer;
        engine::RefPtr<native::Utils> request(native::Utils::create());
        request->httpGet(
            address,
            [&answer](int status, const std::string& headers, const std::string& response) {
                answer.status = status;
                answer.headers = headers;
                answer.response = response;
                answer.thread = std::this_thread::get_id();
                ++answer.calls;
            },
            raw, file);
        EXPECT_EQ(answer.calls, 0);  // never inside the call
        stepUntilWorkersAnswer([&answer] { return answer.calls != 0; });
        for (int i = 0; i < 10; ++i) engine::Director::instance().step();  // no second answer
        return answer;
    }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::filesystem::path writable;
};

TEST_F(UtilsHttp, AnswersWithStatusHeaderTextAndBodyOnTheMainThread) {
    Answer answer = get(url("/feed"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 200);
    EXPECT_NE(answer.headers.find("application/json"), std::string::npos) << answer.headers;
    EXPECT_EQ(answer.response, "{\"apps\":[]}");
    EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

TEST_F(UtilsHttp, RawModeWritesTheBodyIntoTheWritableFolder) {
    Answer answer = get(url("/icon.png"), true, "icon.png");
    ASSERT_EQ(answer.status, 200);
    const std::string path = engine::FileUtils::instance().getWritablePath() + "icon.png";
    EXPECT_EQ(answer.response, path);
    std::ifstream in(path, std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    EXPECT_EQ(body.str(), std::string("\x89PNG\r\n\x1a\n", 8) + "body");
}

TEST_F(UtilsHttp, AFailedStatusWritesNoFile) {
    Answer answer = get(url("/missing"), true, "missing.png");
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 404);
    EXPECT_FALSE(std::filesystem::exists(writable / "missing.png"));
}

TEST_F(UtilsHttp, ARefusedConnectionIsReportedOnce) {
    server.stop();
    serverThread.join();
    serverThread = std::thread([] {});
    Answer answer = get(url("/feed"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.headers, "");
    EXPECT_EQ(answer.response, "");
}

}  // namespace
