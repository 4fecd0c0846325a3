#pragma once

#include "engine/core/Subsystem.h"
#include "engine/net/Download.h"

#include <map>
#include <memory>

namespace engine {

/// The running game's downloads, one to an address: whoever asks for an address again shares the transfer that is
/// under way, or is given the answer that came, without another request. A failed transfer is not kept, so the next
/// request tries again.
class Downloads : public Subsystem<Downloads> {
    struct Transfer;

public:
    /// One asker's share of a transfer.
    class Share {
    public:
        /// Nothing while the transfer is under way; then its result, the same for every share.
        std::optional<Download::Result> Poll();

    private:
        friend class Downloads;
        explicit Share(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

        std::shared_ptr<Transfer> transfer;
    };

    Downloads() = default;

    /// The limits of the first request for an address hold for all who share it.
    Share Fetch(const std::string& address, DownloadLimits limits = {});

private:
    std::map<std::string, std::shared_ptr<Transfer>> transfers;
};

} // namespace engine
