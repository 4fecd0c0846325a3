#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// A transfer that takes longer, or brings more bytes, fails.
struct DownloadLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);
    std::size_t bytes = 8 << 20;
};

/// One GET of an http or https address, with certificates checked. It never blocks: it moves on only when it is
/// polled, and destroying it drops the transfer.
class Download {
public:
    struct Result {
        /// Empty after a failure.
        std::string body;
        /// Empty after a success.
        std::string error;
    };

    explicit Download(const std::string& address, DownloadLimits limits = {});
    ~Download();

    /// Nothing while the transfer is under way. Don't poll again once there is a result.
    std::optional<Result> Poll();

private:
    struct Transfer;

    std::unique_ptr<Transfer> transfer;
};

} // namespace engine
