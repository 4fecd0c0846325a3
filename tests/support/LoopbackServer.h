#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace support {

/// A web server on the loopback address that says exactly what it is told to.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>".
    const std::string& Host() const { return host; }
    /// The raw bytes to send for a path before hanging up; with none, the connection stays open and silent.
    void Answer(const std::string& path, std::optional<std::string> bytes);

    static std::string Ok(const std::string& body);
    /// How many requests have come in.
    int Requests() const { return requests; }

private:
    void Serve();
    std::optional<std::string> AnswerTo(const std::string& request);

    int listener;
    std::string host;
    std::mutex mutex;
    std::map<std::string, std::optional<std::string>> answers;
    std::atomic<int> requests = 0;
    std::thread thread;
};

} // namespace support
