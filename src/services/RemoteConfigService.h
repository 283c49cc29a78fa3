#pragma once
// The remote configuration: a JSON object of key to text fetched from its address on the
// services' worker, held as fetched values until activated, then read by key.
// Every method runs on the main thread; completions come back through MainThread.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wp {

class GameServicesCore;

enum class LastFetchStatus { Success, Failure, Pending };

// The status's name as it appears in the log ("Failure").
std::string_view LastFetchStatusName(LastFetchStatus status);

// The record of the last fetch.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    std::chrono::system_clock::time_point fetchTime{};
};

// A fetch as its completion sees it: not completed when it never got to run.
struct FetchTask {
    bool isCompleted = false;
};

class RemoteConfigService {
public:
    // Fetches through `core`, which must outlive this service.
    explicit RemoteConfigService(GameServicesCore& core);
    ~RemoteConfigService();

    // Fetches the configuration afresh (nothing is cached) and records the outcome in Info();
    // `done` follows on the main thread.
    void FetchAsync(std::function<void(const FetchTask&)> done);
    // The record of the last fetch.
    const ConfigInfo& Info() const { return info_; }
    // Makes the last fetched values the active ones; `done(changed)` follows on the main thread.
    void ActivateAsync(std::function<void(bool changed)> done);
    // The active text under `key`; nothing when the configuration does not hold it.
    std::optional<std::string> GetString(std::string_view key) const;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    GameServicesCore& core_;
    ConfigInfo info_;
    std::optional<Values> fetched_;  // fetched and not yet activated
    Values active_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace wp
