// A web server on a local port the test picks, answering every request with one fixed status, or
// accepting connections and never answering.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace tf::test {

// Binds a loopback listener at construction and, in answer mode, starts one worker thread that
// takes clients one after another: it reads once, counts the request, replies with an empty body
// and closes. In silent mode no thread runs, so connections wait in the listen queue and the
// client gets no bytes. The destructor ends the worker before the members go, and the flag and
// counter shared by the two threads are atomic.
class LocalHttpServer {
  public:
    enum class Mode { answer, silent };

    explicit LocalHttpServer(Mode mode = Mode::answer, std::string status = "204 No Content")
        : status_(status) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one, for
        // url() to use.
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 8);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (mode == Mode::answer) worker_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        // Wakes a worker blocked in accept, which then fails and ends Serve(); without it the join
        // could wait forever.
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        if (worker_.joinable()) worker_.join();
    }
    std::string url(const std::string& path = "/generate_204") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

    // A local port nothing listens on: connecting is refused.
    static int ClosedPort() {
        LocalHttpServer probe(Mode::silent);
        return probe.port_;
    }

  private:
    void Serve() {
        while (!stop_) {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char buffer[2048];
            (void)!read(client, buffer, sizeof buffer);
            // Counted before the reply goes out, so a client that has its answer already finds its
            // request in requests().
            ++requests_;
            const std::string reply =
                "HTTP/1.1 " + status_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)!write(client, reply.data(), reply.size());
            close(client);
        }
    }
    std::string status_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread worker_;
};

}  // namespace tf::test
