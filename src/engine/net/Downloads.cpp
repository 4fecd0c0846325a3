#include "engine/net/Downloads.h"

namespace engine {

struct Downloads::Transfer {
    Transfer(const std::string& address, DownloadLimits limits) : download(std::make_unique<Download>(address, limits))
    {
    }

    /// Dropped once it has answered.
    std::unique_ptr<Download> download;
    std::optional<Download::Result> result;
};

std::optional<Download::Result> Downloads::Share::Poll()
{
    if (!transfer->result) {
        transfer->result = transfer->download->Poll();
        if (transfer->result)
            transfer->download.reset();
    }
    return transfer->result;
}

Downloads::Share Downloads::Fetch(const std::string& address, DownloadLimits limits)
{
    std::shared_ptr<Transfer>& transfer = transfers[address];
    // One that nobody has polled since its askers went may have timed out meanwhile.
    const bool abandoned = transfer && !transfer->result && transfer.use_count() == 1;
    const bool failed = transfer && transfer->result && !transfer->result->error.empty();
    if (!transfer || abandoned || failed)
        transfer = std::make_shared<Transfer>(address, limits);
    return Share(transfer);
}

} // namespace engine
