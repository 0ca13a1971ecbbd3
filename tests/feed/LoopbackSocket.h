#pragma once
// A socket bound to a free port of the loopback address, listening when asked: the
// ground of the tests' silent, raw and closed ports.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

struct LoopbackSocket {
    int fd = -1;
    int port = 0;

    static LoopbackSocket bound(int backlog) {
        LoopbackSocket s;
        s.fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s.fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        if (backlog > 0) ::listen(s.fd, backlog);
        socklen_t length = sizeof address;
        ::getsockname(s.fd, reinterpret_cast<sockaddr*>(&address), &length);
        s.port = ntohs(address.sin_port);
        return s;
    }
    std::string url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(port) + target;
    }
};

// An address of the loopback host where nothing listens (its port was free a moment ago).
inline std::string closedPortUrl(const std::string& target) {
    const LoopbackSocket s = LoopbackSocket::bound(0);
    ::close(s.fd);
    return s.url(target);
}
