/*
 * FetchAsync sends a request on the worker and posts the outcome back to the main thread, where it
 * is recorded in info_ and, on success, kept in fetched_. GetString sees none of it until
 * ActivateAsync moves fetched_ into active_. The worker's job uses no member of the service, only
 * copies and the core, and each completion is posted with lifetime_ as its guard.
 */
#include "services/RemoteConfigService.h"

#include "core/Log.h"
#include "core/MainThread.h"
#include "platform/net/HttpClient.h"
#include "services/GameServicesCore.h"
#include "services/RemoteConfigAnswer.h"

namespace wp {
namespace {

// The outcome of one fetch as the worker hands it to the main thread.
struct Fetched {
    bool ok = false;
    std::map<std::string, std::string, std::less<>> values;
    std::string why;  // when not ok
};

Fetched Parse(const std::string& body) {
    RemoteConfigAnswer answer = RemoteConfigAnswer::Parse(body);
    if (!answer.Why().empty()) return {false, {}, answer.Why()};
    return {true, answer.TakeValues(), {}};
}

// Runs on the worker and returns each kind of failure as a Fetched with its reason: an error text,
// a status that is not Ok() or a refused body.
Fetched Fetch(const HttpClient& http, const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Cache-Control", "no-cache"}, {"Accept", "application/json"}};
    const HttpResponse response = http.Send(request);
    if (!response.error.empty()) return {false, {}, response.error};
    if (!response.Ok()) return {false, {}, "HTTP " + std::to_string(response.status)};
    return Parse(response.body);
}

}  // namespace

std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: break;
    }
    return "Pending";
}

RemoteConfigService::RemoteConfigService(GameServicesCore& core) : core_(core) {}

RemoteConfigService::~RemoteConfigService() = default;

void RemoteConfigService::FetchAsync(std::function<void(const FetchTask&)> done) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    auto finish = [this, done](Fetched fetched) {
        info_.fetchTime = std::chrono::system_clock::now();
        // A failure leaves fetched_ alone, so values from an earlier fetch can still be activated.
        if (fetched.ok) {
            info_.lastFetchStatus = LastFetchStatus::Success;
            fetched_ = std::move(fetched.values);
        } else {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            // The failure's one error line is FetchComplete's; the reason is a detail of it.
            Log::Debug("RemoteConfig_ fetch failed: " + fetched.why);
        }
        // Completed means the fetch ran its course, even if it failed; info_ is filled in first so
        // that `done` can read the outcome from Info().
        done(FetchTask{true});
    };
    const std::string url = core_.RemoteConfigUrl();
    if (url.empty()) {
        GameServicesCore::PostGuarded(lifetime_, [finish] { finish({false, {}, "no address is set"}); });
        return;
    }
    GameServicesCore* core = &core_;
    // Held weakly, so a waiting job does not prolong lifetime_ beyond the service.
    std::weak_ptr<void> guard = lifetime_;
    const bool queued = core_.TryPost([core, url, guard, finish] {
        Fetched fetched = Fetch(core->Http(), url);
        GameServicesCore::PostGuarded(guard, [finish, fetched = std::move(fetched)] { finish(fetched); });
    });
    // Here the status stays Pending and fetchTime keeps its old value, as `finish` does not run.
    if (!queued) GameServicesCore::PostGuarded(lifetime_, [done] { done(FetchTask{false}); });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    // Compared before the move below takes the fetched map away. With "a" active as "1" and
    // fetched as "2" this is true; a second call finds nothing fetched, reports false and keeps
    // active_.
    const bool changed = fetched_.has_value() && *fetched_ != active_;
    if (fetched_) active_ = std::move(*fetched_);
    fetched_.reset();
    GameServicesCore::PostGuarded(lifetime_, [done, changed] { done(changed); });
}

std::optional<std::string> RemoteConfigService::GetString(std::string_view key) const {
    const auto found = active_.find(key);
    if (found == active_.end()) return std::nullopt;
    return found->second;
}

}  // namespace wp
