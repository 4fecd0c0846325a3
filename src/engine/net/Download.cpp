/*
 * Fetches one address through a libcurl multi handle that drives a single easy handle. The
 * constructor sets the options and queues the transfer, but nothing is sent until Poll drives it.
 * During those polls Receive gathers the body, which Poll hands out once libcurl reports the end.
 */
#include "engine/net/Download.h"

#include "engine/net/WebAddress.h"

#include <curl/curl.h>

namespace engine {

namespace {

constexpr long kMostRedirects = 5;

} // namespace

struct Download::Transfer {
    // Runs before the members go, so the easy handle is taken out while both still exist. Being
    // declared after the multi handle, it is then freed first.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, Transfer* self)
    {
        // Reaching the limit exactly is allowed: with mostBytes at 10 and 8 held, a piece of 2 is
        // taken and one of 3 refused.
        if (self->body.size() + size > self->mostBytes)
            return 0; // Taking less than was offered ends the transfer with an error.
        self->body.append(data, size);
        return size;
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    std::size_t mostBytes = 0;
    bool isWebAddress = false;
};

Download::Download(const std::string& address, DownloadLimits limits) : transfer(std::make_unique<Transfer>())
{
    transfer->mostBytes = limits.bytes;
    // Without a scheme the library would guess one.
    transfer->isWebAddress = IsWebAddress(address);
    CURL* easy = transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // An HTTP status of 400 or more fails the transfer, rather than giving its page as the body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Dropping the transfer must not wait for a name that is still being looked up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(transfer->multi.get(), easy);
}

Download::~Download() = default;

std::optional<Download::Result> Download::Poll()
{
    // Returning before the perform call means that no request goes out for a refused address.
    if (!transfer->isWebAddress)
        return Result{.error = "Not an http or https address"};
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(transfer->multi.get(), &count); code != CURLM_OK)
        return Result{.error = curl_multi_strerror(code)};
    const CURLMsg* done = curl_multi_info_read(transfer->multi.get(), &count);
    if (!done)
        return std::nullopt;
    if (done->data.result != CURLE_OK)
        return Result{.error = curl_easy_strerror(done->data.result)};
    return Result{.body = std::move(transfer->body)};
}

} // namespace engine
