#pragma once
// A loopback port whose connections are answered byte by byte by a function of the
// test's own: the replies no HTTP server library sends (a status line of garbage,
// headers or chunks that never end, a drip of one byte a second). The function gets
// the connection once its request has been read, and a flag that turns true when the
// server stops; the connection is closed when it returns.

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackSocket.h"

class RawServer {
  public:
    using Reply = std::function<void(int connection, const std::atomic<bool>& stopping)>;

    explicit RawServer(Reply reply) : reply_(std::move(reply)), socket_(LoopbackSocket::bound(8)) {
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~RawServer() {
        stopping_ = true;
        acceptor_.join();
        std::lock_guard lock(mutex_);
        for (std::thread& connection : connections_) connection.join();
        ::close(socket_.fd);
    }
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    std::string url(const std::string& target) const { return socket_.url(target); }

    // Sends all of the text; false once the other side has gone.
    static bool send(int connection, std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::send(connection, text.data(), text.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            text.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
    // Waits, but no longer than the server runs.
    static void pause(std::chrono::milliseconds wait, const std::atomic<bool>& stopping) {
        for (auto end = std::chrono::steady_clock::now() + wait;
             !stopping && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

  private:
    void acceptLoop() {
        while (!stopping_) {
            pollfd listening{socket_.fd, POLLIN, 0};
            if (::poll(&listening, 1, 20) <= 0) continue;
            const int connection = ::accept(socket_.fd, nullptr, nullptr);
            if (connection < 0) continue;
            std::lock_guard lock(mutex_);
            connections_.emplace_back([this, connection] {
                readRequest(connection);
                reply_(connection, stopping_);
                ::close(connection);
            });
        }
    }
    // Reads up to the blank line that ends the request's head.
    void readRequest(int connection) {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos && !stopping_) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            head.append(buffer, static_cast<size_t>(n));
        }
    }

    Reply reply_;
    LoopbackSocket socket_;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};
