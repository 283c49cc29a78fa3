/*
 * Sends each request through a curl handle of its own and blocks until it ends. Send checks the
 * address and headers, sets up the handle and calls curl_easy_perform, which calls OnData and
 * OnProgress as it runs; both reach Send's local Transfer through their user pointer. A failure
 * comes back as text in `error` with the status left at 0. The deleters free curl's objects on the
 * early returns too.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace wp {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abort = nullptr;
};

// Called once per piece of the answer as it arrives, so the body grows over several calls; curl
// takes a return value other than the piece's size as a failure.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never passes the limit: with 65536 allowed and 60000
    // held, a piece of 5536 bytes still fits and one of 5537 is refused whole.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // makes curl end the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// curl calls this even while no data flows, so a stalled transfer can be stopped too; a nonzero
// result ends it with CURLE_ABORTED_BY_CALLBACK.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    return transfer.abort && transfer.abort->load() ? 1 : 0;
}

// Headers go out as lines, so a CR or LF inside one would start another header.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct TextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

// The parsed form of `url`, or null when curl cannot read it as an absolute address.
std::unique_ptr<CURLU, UrlDeleter> Parse(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return nullptr;
    return parsed;
}

// curl allocates the text it hands out, hence the deleter; a part the address lacks comes back as
// an empty string.
std::string Part(CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    if (curl_url_get(url, part, &raw, 0) != CURLUE_OK) return {};
    std::unique_ptr<char, TextDeleter> text(raw);
    return text.get();
}

}  // namespace

HttpClient::HttpClient(Limits limits, const std::atomic<bool>* abort) : limits_(limits), abort_(abort) {
    // Global set-up must precede the first transfer of any thread.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HttpClient::IsAllowedUrl(std::string_view url) {
    auto parsed = Parse(url);
    if (!parsed) return false;
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    return (scheme == "http" || scheme == "https") && !Part(parsed.get(), CURLUPART_HOST).empty();
}

std::string HttpClient::ForLog(std::string_view url) {
    auto parsed = Parse(url);
    if (!parsed) return "(unreadable address)";
    // Assembled from the wanted parts, so credentials, query and fragment never enter the text.
    std::string text = Part(parsed.get(), CURLUPART_SCHEME) + "://" + Part(parsed.get(), CURLUPART_HOST);
    const std::string port = Part(parsed.get(), CURLUPART_PORT);
    if (!port.empty()) text += ":" + port;
    return text + Part(parsed.get(), CURLUPART_PATH);
}

HttpResponse HttpClient::Send(const HttpRequest& request) const {
    HttpResponse response;
    if (!IsAllowedUrl(request.url)) {
        response.error = "only http and https addresses are allowed";
        return response;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        if (HasLineBreak(name) || HasLineBreak(value) || name.empty()) {
            response.error = "a request header holds a line break";
            return response;
        }
        // Copies the string, so the temporary may go. On failure it returns null and `headers`
        // still owns the old list.
        curl_slist* longer = curl_slist_append(headers.get(), (name + ": " + value).c_str());
        if (!longer) {
            response.error = "out of memory";
            return response;
        }
        (void)headers.release();
        // After the first header `longer` is the pointer already held, so without the release
        // before it this reset would free the list it takes over.
        headers.reset(longer);
    }
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = limits_.maxResponseBytes;
    transfer.abort = abort_;

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect is returned as an ordinary answer with its 3xx status, for which Ok() is false.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts must not raise signals on a worker thread
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.totalTimeout.count()));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "wordparty");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // curl leaves progress calls off by default; without this OnProgress would not run and the
    // abort flag would go unread.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // curl keeps this pointer without copying, so the body must stay unchanged until the
        // transfer ends; the explicit size below allows zero bytes in it.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }

    const CURLcode code = curl_easy_perform(c);
    // A status such as 404 is not an error here: it reaches the caller with its body.
    if (code != CURLE_OK) {
        // Asked first, because curl reports an oversized answer only as a write error.
        response.error = transfer.tooLarge ? "the answer is larger than allowed"
                         : code == CURLE_ABORTED_BY_CALLBACK ? "stopped"
                                                             : curl_easy_strerror(code);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(transfer.body);
    return response;
}

}  // namespace wp
