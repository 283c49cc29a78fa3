#pragma once
// The common ground of the outside services: their addresses and key from the product settings,
// the worker thread all their network work runs on, the HTTP client and the install's id.
// Created and used on the main thread; results of background work come back through MainThread.

#include "platform/net/HttpClient.h"
#include "platform/net/Worker.h"
#include "services/DependencyStatus.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wp {

class ProductSettings;

// What the core is initialised with.
struct InitializationOptions {
    std::string environment;  // the backend environment this build reports to ("production")
};

class GameServicesCore {
public:
    // Settings keys of the services.
    static constexpr std::string_view ANALYTICS_URL_KEY = "analytics_url";
    static constexpr std::string_view ANALYTICS_HEALTH_URL_KEY = "analytics_health_url";
    static constexpr std::string_view ANALYTICS_API_KEY_KEY = "analytics_api_key";
    static constexpr std::string_view REMOTE_CONFIG_URL_KEY = "remote_config_url";
    // The request header that carries the analytics API key.
    static constexpr std::string_view API_KEY_HEADER = "X-Api-Key";
    // The file of the install id, in the data folder.
    static constexpr std::string_view INSTALL_ID_FILE = "install_id";

    // Reads the services' settings; the install id is kept in `dataDir` (in memory when empty).
    GameServicesCore(const ProductSettings& settings, std::filesystem::path dataDir,
                     HttpClient::Limits limits = {});
    // Ends the transfer in progress and the worker thread; queued work is dropped.
    ~GameServicesCore();
    GameServicesCore(const GameServicesCore&) = delete;
    GameServicesCore& operator=(const GameServicesCore&) = delete;

    // Initialises the core with `options` in the background: checks the environment name and
    // prepares the install id; `done(ok)` runs on the main thread.
    void InitializeAsync(InitializationOptions options, std::function<void(bool ok)> done);
    // The environment of a completed initialisation; empty before.
    const std::string& Environment() const { return environment_; }

    // Checks in the background whether the analytics collector can be used (its address set and
    // its health endpoint answering); `done` gets the result on the main thread.
    void CheckDependenciesAsync(std::function<void(DependencyStatus)> done);

    // Where events are posted; empty when unset.
    const std::string& AnalyticsUrl() const { return analyticsUrl_; }
    // Where the remote configuration is fetched from; empty when unset.
    const std::string& RemoteConfigUrl() const { return remoteConfigUrl_; }
    // Headers every request to the collector carries (the API key when one is set).
    const std::vector<std::pair<std::string, std::string>>& CollectorHeaders() const { return collectorHeaders_; }

    // Queues `job` on the worker; false (job dropped) when the queue is full or the worker stopped.
    bool TryPost(std::function<void()> job) { return worker_.TryPost(std::move(job)); }
    // The HTTP client; for jobs on the worker.
    const HttpClient& Http() const { return http_; }
    // The install id, loaded or made on first use; on the worker only.
    const std::string& InstallIdOnWorker();

    // Runs `task` on the main thread unless `guard` has expired by then.
    static void PostGuarded(std::weak_ptr<void> guard, std::function<void()> task);

private:
    std::string analyticsUrl_;
    std::string healthUrl_;
    std::string remoteConfigUrl_;
    std::vector<std::pair<std::string, std::string>> collectorHeaders_;
    bool apiKeyUsable_ = true;
    std::filesystem::path dataDir_;
    std::string installId_;    // worker thread only
    std::string environment_;  // main thread only
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
    std::atomic<bool> stopping_{false};
    HttpClient http_;
    Worker worker_;  // last: its thread starts once everything it uses exists
};

}  // namespace wp
