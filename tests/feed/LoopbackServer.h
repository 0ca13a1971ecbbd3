#pragma once
// A small HTTP server on the loopback address for the tests of the feed: each path
// answers with a status, a content type and a body set by the test (or a redirect, or
// after a delay), and the server counts the requests per path.

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
  public:
    struct Answer {
        Answer(int status = 200, std::string contentType = "application/json",
               std::string body = "", std::string location = "", int delayMs = 0)
            : status(status),
              contentType(std::move(contentType)),
              body(std::move(body)),
              location(std::move(location)),
              delayMs(delayMs) {}
        int status;
        std::string contentType;
        std::string body;
        std::string location;  // a Location header, for redirects
        int delayMs;           // how long the server waits before it answers
    };

    LoopbackServer() {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Answer answer;
            {
                std::lock_guard lock(mutex_);
                // The path with the query as the client sent it.
                const std::string target = request.target;
                ++requests_[target];
                auto it = answers_.find(target);
                if (it == answers_.end()) {
                    response.status = 404;
                    return;
                }
                answer = it->second;
            }
            if (answer.delayMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            response.status = answer.status;
            if (!answer.location.empty()) response.set_header("Location", answer.location);
            response.set_content(answer.body, answer.contentType.c_str());
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }

    // The full URL of a path (with its query, if any).
    std::string url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(port_) + target;
    }
    void answer(const std::string& target, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[target] = std::move(answer);
    }
    int requests(const std::string& target) {
        std::lock_guard lock(mutex_);
        return requests_[target];
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
};
