#pragma once
// A blocking HTTP client on libcurl for the worker thread: http and https only, bounded in time
// and in the size of what it reads back.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wp {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent with Post
};

struct HttpResponse {
    int status = 0;     // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // why the transfer failed; empty when an answer came

    // Whether an answer came and its status is 2xx.
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{3000};
        std::chrono::milliseconds totalTimeout{10000};
        std::size_t maxResponseBytes = 64 * 1024;
    };

    // A client bounded by `limits`; a transfer in progress ends soon after `*abort` turns true.
    explicit HttpClient(Limits limits, const std::atomic<bool>* abort = nullptr);

    // Performs `request` and waits for its answer, an error or a timeout; never throws.
    HttpResponse Send(const HttpRequest& request) const;

    // Whether `url` is a well-formed http or https address.
    static bool IsAllowedUrl(std::string_view url);

    // `url` without user name, password, query or fragment: safe to write to the log.
    static std::string ForLog(std::string_view url);

private:
    Limits limits_;
    const std::atomic<bool>* abort_;
};

}  // namespace wp
