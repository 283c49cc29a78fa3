/*
 * Carries the start-up of analytics and remote configuration as a chain of callbacks: the
 * dependency check, then a fetch, its activation and the new showcase order. A failed check or
 * fetch ends the chain with an error line and leaves the order as it was. Each callback holds a
 * weak guard beside `this`, so one that arrives after the manager is gone does nothing. Events may
 * be logged at any point, but they are sent only once the check has passed.
 */
#include "services/FirebaseManager.h"

#include "core/Log.h"
#include "services/AnalyticsService.h"
#include "services/GameServicesCore.h"
#include "services/RemoteConfigService.h"

#include <ctime>
#include <string>

namespace wp {
namespace {

// `order` without the characters that name no game of the catalogue: the showcase builds
// resource paths from these letters, so nothing else may pass.
std::string GameLetters(std::string_view order) {
    // Order and repeats survive the filter: "q,b,B" becomes "qb", and the difference in size, 3,
    // is the count reported as dropped.
    std::string letters;
    for (char c : order)
        if (c >= FirebaseManager::FIRST_GAME_LETTER && c <= FirebaseManager::LAST_GAME_LETTER) letters += c;
    if (letters.size() != order.size())
        Log::Error("FirebaseManager dropped " + std::to_string(order.size() - letters.size()) +
                   " characters outside a..q from " + std::string(FirebaseManager::PHYSICAL_PRODUCTS_ORDER));
    return letters;
}

std::string UtcText(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The format gives 23 characters for a four-digit year, so it fits with its terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}  // namespace

// The two services take the parameter `core`, since the member core_ is declared after them and is
// not yet bound while they are built.
FirebaseManager::FirebaseManager(GameServicesCore& core)
    : analytics_(std::make_unique<AnalyticsService>(core)),
      remoteConfig_(std::make_unique<RemoteConfigService>(core)),
      core_(core) {}

FirebaseManager::~FirebaseManager() {
    if (Instance == this) Instance = nullptr;
}

void FirebaseManager::Start() {
    if (started_) return;
    started_ = true;
    // Set before the check completes, so callers can log events at once; until then those reach
    // only the debug log.
    Instance = this;
    std::weak_ptr<void> guard = lifetime_;
    core_.CheckDependenciesAsync([this, guard](DependencyStatus status) {
        if (guard.lock()) OnDependenciesChecked(status);
    });
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: " + std::string(DependencyStatusName(status)));
        return;
    }
    Log::Debug("Firebase is initialized");
    // Events logged before this point were not queued, so opening the gate does not send them.
    sCanUseFirebase = true;
    FetchDataAsync();
}

void FirebaseManager::LogEvent(std::string_view eventName) {
    Log::Debug("Analytics_ eventName = " + std::string(eventName));
    if (sCanUseFirebase) analytics_->Send(eventName);
}

void FirebaseManager::LogEvent(std::string_view eventName, std::string_view paramName, std::string_view param) {
    Log::Debug("Analytics_ eventName = " + std::string(eventName));
    Log::Debug("Analytics_ param = " + std::string(param));
    if (sCanUseFirebase) analytics_->Send(eventName, paramName, param);
}

void FirebaseManager::LogEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) {
    Log::Debug("Analytics_ eventName = " + std::string(eventName));
    Log::Debug("Analytics_ param = " + std::to_string(param));
    if (sCanUseFirebase) analytics_->Send(eventName, paramName, param);
}

void FirebaseManager::FetchDataAsync() {
    Log::Debug("Fetching data...");
    std::weak_ptr<void> guard = lifetime_;
    remoteConfig_->FetchAsync([this, guard](const FetchTask& task) {
        if (guard.lock()) FetchComplete(task);
    });
}

void FirebaseManager::FetchComplete(const FetchTask& fetchTask) {
    if (!fetchTask.isCompleted) {
        Log::Error("Retrieval hasn't finished.");
        return;
    }
    // A finished task may still have failed, so the outcome is read from the service's own status
    // before anything is activated.
    const ConfigInfo& info = remoteConfig_->Info();
    if (info.lastFetchStatus != LastFetchStatus::Success) {
        Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: " +
                   std::string(LastFetchStatusName(info.lastFetchStatus)));
        return;
    }
    std::weak_ptr<void> guard = lifetime_;
    remoteConfig_->ActivateAsync([this, guard](bool) {
        if (guard.lock()) OnActivated();
    });
}

void FirebaseManager::OnActivated() {
    Log::Debug("Remote data loaded and ready for use. Last fetch time " +
               UtcText(remoteConfig_->Info().fetchTime) + ".");
    // A configuration without the key keeps the order the showcase already has.
    if (auto order = remoteConfig_->GetString(PHYSICAL_PRODUCTS_ORDER)) {
        // The order is replaced whole, not merged: "c1a" becomes "ca", and a showcase built
        // afterwards lists just those two games, while "123" leaves no letters and changes
        // nothing.
        std::string letters = GameLetters(*order);
        // An empty showcase helps nobody: an order without a single game keeps the one in place.
        if (letters.empty())
            Log::Error("FirebaseManager the remote " + std::string(PHYSICAL_PRODUCTS_ORDER) +
                       " names no game; the showcase order stays");
        else
            sPhysicalGamesOrder = std::move(letters);
    } else
        Log::Error("FirebaseManager the remote configuration holds no " + std::string(PHYSICAL_PRODUCTS_ORDER) +
                   "; the showcase order stays");
    Log::Debug("FirebaseManager sPhysicalGamesOrder = " + sPhysicalGamesOrder);
}

}  // namespace wp
