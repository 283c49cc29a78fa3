/*
 * Collects events on the main thread and posts them in batches to a worker, which sends them over
 * HTTP. Add buffers an event and schedules a single Flush; Flush cuts the buffer into jobs, and
 * Deliver runs as such a job. Two flags limit the log: dropping_ belongs to the main thread, while
 * failing_ is atomic and shared with the jobs. Nothing is retried, so a batch that cannot be
 * queued or delivered is lost.
 */
#include "services/AnalyticsService.h"

#include "core/Log.h"
#include "platform/net/HttpClient.h"
#include "services/GameServicesCore.h"

#include <chrono>
#include <ctime>
#include <string>

namespace wp {
namespace {

// The current time in UTC, ISO 8601 with milliseconds ("2026-12-23T11:38:01.123Z").
std::string Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the current second: 1500 ms since the epoch gives 500,
    // printed after the seconds as ".500".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03dZ", static_cast<int>(length), text,
                  static_cast<int>(millis));
    return withMillis;
}

nlohmann::json Event(std::string_view name) {
    // Stamped when the event is logged, so waiting in the queue does not shift its time.
    return {{"name", name}, {"time", Now()}};
}

// Serialises `body`; text that is not valid UTF-8 is replaced rather than failing the batch.
std::string Dump(const nlohmann::json& body) {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Sends one batch to the collector; runs on the worker.
void Deliver(GameServicesCore& core, std::atomic<bool>& failing, nlohmann::json& batch) {
    const std::string& installId = core.InstallIdOnWorker();
    // Added here rather than in Flush, because the install id is fetched on the worker.
    for (auto& event : batch["events"]) event["install_id"] = installId;
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = core.AnalyticsUrl();
    request.headers = core.CollectorHeaders();
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = Dump(batch);
    const HttpResponse response = core.Http().Send(request);
    if (response.Ok()) {
        // exchange returns the previous state, so the recovery is logged on the first success
        // after a failure and not for later ones.
        if (failing.exchange(false)) Log::Info("Analytics_ the collector takes events again");
        return;
    }
    if (!failing.exchange(true))
        Log::Error("Analytics_ the collector at " + HttpClient::ForLog(request.url) + " did not take events (" +
                   (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error) +
                   "); they are dropped until it does");
}

}  // namespace

AnalyticsService::AnalyticsService(GameServicesCore& core) : core_(core) {}

AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::Send(std::string_view eventName) { Add(Event(eventName)); }

void AnalyticsService::Send(std::string_view eventName, std::string_view paramName, std::string_view value) {
    nlohmann::json event = Event(eventName);
    event["param"] = {{"name", paramName}, {"type", "text"}, {"value", value}};
    Add(std::move(event));
}

void AnalyticsService::Send(std::string_view eventName, std::string_view paramName, std::int32_t value) {
    nlohmann::json event = Event(eventName);
    event["param"] = {{"name", paramName}, {"type", "integer"}, {"value", value}};
    Add(std::move(event));
}

void AnalyticsService::Add(nlohmann::json event) {
    // Checked before the push, so the buffer stops at 500 events and the new one is refused, not
    // an old one.
    if (buffer_.size() >= MAX_BUFFERED) return Drop("too many events at once");
    buffer_.push_back(std::move(event));
    // The first event after a flush posts the next one; later events just join the buffer.
    if (!flushPosted_) {
        flushPosted_ = true;
        GameServicesCore::PostGuarded(lifetime_, [this] { Flush(); });
    }
}

void AnalyticsService::Drop(std::string_view why) {
    // The flag is cleared again when Flush manages to queue a batch, and a later drop is then
    // logged anew.
    if (!dropping_) Log::Error("Analytics_ events dropped: " + std::string(why));
    dropping_ = true;
}

void AnalyticsService::Flush() {
    // Reset first, so that events added from now on can schedule another flush.
    flushPosted_ = false;
    for (std::size_t first = 0; first < buffer_.size(); first += BATCH_SIZE) {
        // The last batch takes what is left: 120 events go out as 50, 50 and 20.
        const std::size_t count = std::min(BATCH_SIZE, buffer_.size() - first);
        nlohmann::json events = nlohmann::json::array();
        for (std::size_t i = first; i < first + count; ++i) events.push_back(std::move(buffer_[i]));
        nlohmann::json batch = {{"events", std::move(events)}};
        if (!core_.Environment().empty()) batch["environment"] = core_.Environment();

        GameServicesCore* core = &core_;  // outlives the jobs: its end stops the worker
        // The job gets its own reference to the failure flag and does not capture this service, so
        // it can run after the service is gone. It is mutable because Deliver writes the install
        // id into the batch.
        const bool queued = core_.TryPost(
            [core, failing = failing_, batch = std::move(batch)]() mutable { Deliver(*core, *failing, batch); });
        if (queued)
            dropping_ = false;
        else
            Drop("the services' queue is full");
    }
    // The events were moved out above and just empty shells remain. Clearing also discards those
    // of batches the queue refused.
    buffer_.clear();
}

}  // namespace wp
