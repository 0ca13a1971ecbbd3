#pragma once
// A loopback port that takes connections into its backlog and never answers them: a
// server that has gone silent.

#include <unistd.h>

#include <string>

#include "LoopbackSocket.h"

class SilentPort {
  public:
    SilentPort() : socket_(LoopbackSocket::bound(4)) {}
    ~SilentPort() { ::close(socket_.fd); }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string url(const std::string& target) const { return socket_.url(target); }

  private:
    LoopbackSocket socket_;
};
