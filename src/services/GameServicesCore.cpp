/*
 * Reads the service settings once and runs slow work on a single worker thread, with results
 * posted back to the main thread. Both asynchronous methods turn down bad input before queueing
 * anything, and report a full queue through the same `done` callback as a result. State is split
 * by thread instead of locked: the install id belongs to the worker, the environment name to the
 * main thread.
 */
#include "services/GameServicesCore.h"

#include "core/Log.h"
#include "core/MainThread.h"
#include "services/InstallId.h"
#include "services/ProductSettings.h"

#include <algorithm>

namespace wp {
namespace {

constexpr std::size_t kWorkerQueueLength = 32;

bool IsEnvironmentName(std::string_view name) {
    return !name.empty() && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// A header value must be printable text; anything else could split or corrupt the request.
bool IsHeaderValue(std::string_view value) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and fail the
    // test. An empty value passes, so an unset key still counts as usable.
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; });
}

}  // namespace

GameServicesCore::GameServicesCore(const ProductSettings& settings, std::filesystem::path dataDir,
                                   HttpClient::Limits limits)
    : analyticsUrl_(settings.GetString(ANALYTICS_URL_KEY)),
      healthUrl_(settings.GetString(ANALYTICS_HEALTH_URL_KEY)),
      remoteConfigUrl_(settings.GetString(REMOTE_CONFIG_URL_KEY)),
      dataDir_(std::move(dataDir)),
      http_(limits, &stopping_),
      worker_(kWorkerQueueLength) {
    const std::string apiKey = settings.GetString(ANALYTICS_API_KEY_KEY);
    if (!IsHeaderValue(apiKey))
        apiKeyUsable_ = false;  // the dependency check reports it; the key itself is never written anywhere
    else if (!apiKey.empty())
        collectorHeaders_.emplace_back(API_KEY_HEADER, apiKey);
}

GameServicesCore::~GameServicesCore() {
    // The flag comes first: http_ holds its address, so a transfer in progress can end early and
    // not hold up the worker's stop.
    stopping_ = true;
    worker_.Stop();
}

void GameServicesCore::PostGuarded(std::weak_ptr<void> guard, std::function<void()> task) {
    MainThread::Post([guard = std::move(guard), task = std::move(task)] {
        // Tested when the task runs, not when it is posted, because the owner may be destroyed in
        // between.
        if (guard.lock()) task();
    });
}

void GameServicesCore::InitializeAsync(InitializationOptions options, std::function<void(bool)> done) {
    if (!IsEnvironmentName(options.environment)) {
        MainThread::Post([done] { done(false); });
        return;
    }
    const bool queued = TryPost([this, environment = options.environment, done] {
        InstallIdOnWorker();
        PostGuarded(lifetime_, [this, environment, done] {
            // Written on the main thread and before `done`, which can then read Environment(). If
            // the core is gone by now, neither step runs.
            environment_ = environment;
            done(true);
        });
    });
    if (!queued) MainThread::Post([done] { done(false); });
}

void GameServicesCore::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // `report` holds no `this`, so a result can arrive after the core is destroyed; callers guard
    // their own objects.
    auto report = [done](DependencyStatus status) { MainThread::Post([done, status] { done(status); }); };
    if (analyticsUrl_.empty() || healthUrl_.empty()) return report(DependencyStatus::UnavailableMissing);
    // The check's one error line names the status; the reason is a detail of it.
    if (!HttpClient::IsAllowedUrl(analyticsUrl_) || !HttpClient::IsAllowedUrl(healthUrl_)) {
        Log::Debug("Services_ the collector's addresses must be http or https");
        return report(DependencyStatus::UnavailableInvalid);
    }
    if (!apiKeyUsable_) {
        Log::Debug("Services_ the analytics API key holds characters a request header cannot carry");
        return report(DependencyStatus::UnavailableInvalid);
    }

    const bool queued = TryPost([this, report] {
        HttpRequest request;
        request.url = healthUrl_;
        request.headers = collectorHeaders_;
        const HttpResponse response = http_.Send(request);
        if (!response.Ok())
            Log::Debug("Services_ health check of " + HttpClient::ForLog(healthUrl_) + ": " +
                       (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
        // For a response that is not Ok, a status such as 503 means refused, and status 0, no HTTP
        // answer at all, means unreachable.
        report(response.Ok()            ? DependencyStatus::Available
               : response.status != 0 ? DependencyStatus::UnavailableRefused
                                       : DependencyStatus::UnavailableUnreachable);
    });
    if (!queued) report(DependencyStatus::UnavailableOther);
}

const std::string& GameServicesCore::InstallIdOnWorker() {
    // An empty folder is passed on as an empty path; joined with the file name it would point into
    // the working directory.
    if (installId_.empty())
        installId_ = InstallId::LoadOrCreate(dataDir_.empty() ? std::filesystem::path()
                                                              : dataDir_ / INSTALL_ID_FILE);
    return installId_;
}

}  // namespace wp
