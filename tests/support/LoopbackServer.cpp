/*
 * Serves prepared replies over a loopback socket. The constructor opens the listener and starts a
 * thread on Serve, which takes one connection at a time and sends what AnswerTo finds for its
 * request. The test sets replies from its own thread, so both sides lock the mutex around them.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace support {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the host's address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("The test server cannot listen");
    host = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer()
{
    // The shutdown makes the waiting accept fail, which ends the loop. The descriptor is closed
    // only after the join, as the thread uses it until then.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::Answer(const std::string& path, std::optional<std::string> bytes)
{
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(bytes);
}

std::string LoopbackServer::Ok(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void LoopbackServer::Serve()
{
    std::vector<int> stalled;
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
        std::string request(4096, '\0');
        recv(client, request.data(), request.size(), 0);
        ++requests;
        if (const auto answer = AnswerTo(request)) {
            send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(client);
        } else {
            stalled.push_back(client);
        }
    }
    for (const int client : stalled)
        close(client);
}

std::optional<std::string> LoopbackServer::AnswerTo(const std::string& request)
{
    const std::scoped_lock lock(mutex);
    // The space after the path makes it match whole: "/a" does not answer "GET /ab ".
    for (const auto& [path, bytes] : answers)
        if (request.starts_with("GET " + path + " "))
            return bytes;
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
}

} // namespace support
