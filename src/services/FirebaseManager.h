#pragma once
// The one process-wide wrapper through which the game reports analytics events and reads the
// remote configuration (the order of the other-games showcase). Main thread only.

#include "model/AnalyticsEvents.h"
#include "model/AnalyticsLog.h"
#include "services/DependencyStatus.h"

#include <memory>
#include <string>
#include <string_view>

namespace wp {

class GameServicesCore;
class AnalyticsService;
class RemoteConfigService;
struct FetchTask;

class FirebaseManager final : public AnalyticsLog {
public:
    // Event and parameter names (written once, in the model).
    static constexpr std::string_view GAME_SELECTED_SCORE = AnalyticsEvents::GAME_SELECTED_SCORE;
    static constexpr std::string_view GAME_STARTED = AnalyticsEvents::GAME_STARTED;
    static constexpr std::string_view TEAMS_COUNT = AnalyticsEvents::TEAMS_COUNT;
    static constexpr std::string_view SELECTED_PACKS = AnalyticsEvents::SELECTED_PACKS;
    static constexpr std::string_view ROUND_STARTED = AnalyticsEvents::ROUND_STARTED;
    static constexpr std::string_view ROUND_COMPLETED = AnalyticsEvents::ROUND_COMPLETED;
    static constexpr std::string_view WORDS_GUESSED_COUNT = AnalyticsEvents::WORDS_GUESSED_COUNT;
    static constexpr std::string_view WORD_SHOWN = AnalyticsEvents::WORD_SHOWN;
    static constexpr std::string_view WORD_GUESSED = AnalyticsEvents::WORD_GUESSED;
    static constexpr std::string_view LISTEN_RECORD_BTN_CLICKED = AnalyticsEvents::LISTEN_RECORD_BTN_CLICKED;
    static constexpr std::string_view GAME_COMPLETED = AnalyticsEvents::GAME_COMPLETED;
    static constexpr std::string_view WINNER_SCORE = AnalyticsEvents::WINNER_SCORE;
    static constexpr std::string_view AUDIO_RECORD_ENABLED = AnalyticsEvents::AUDIO_RECORD_ENABLED;
    static constexpr std::string_view OPEN_FB_BTN_CLICKED = AnalyticsEvents::OPEN_FB_BTN_CLICKED;
    static constexpr std::string_view OPEN_INSTA_BTN_CLICKED = AnalyticsEvents::OPEN_INSTA_BTN_CLICKED;
    static constexpr std::string_view OPEN_YOUTUBE_BTN_CLICKED = AnalyticsEvents::OPEN_YOUTUBE_BTN_CLICKED;
    static constexpr std::string_view OPEN_WEB_BTN_CLICKED = AnalyticsEvents::OPEN_WEB_BTN_CLICKED;
    static constexpr std::string_view SHARE_GAME_BTN_CLICKED = AnalyticsEvents::SHARE_GAME_BTN_CLICKED;
    static constexpr std::string_view SEND_EMAIL_BTN_CLICKED = AnalyticsEvents::SEND_EMAIL_BTN_CLICKED;
    static constexpr std::string_view RATE_BTN_CLICKED = AnalyticsEvents::RATE_BTN_CLICKED;
    static constexpr std::string_view RATE_NEXT_TIME_BTN_CLICKED = AnalyticsEvents::RATE_NEXT_TIME_BTN_CLICKED;
    static constexpr std::string_view WORD_PARAM_NAME = AnalyticsEvents::WORD_PARAM_NAME;
    static constexpr std::string_view WORDS_COUNT_PARAM_NAME = AnalyticsEvents::WORDS_COUNT_PARAM_NAME;
    static constexpr std::string_view TEAM_PARAM_NAME = AnalyticsEvents::TEAM_PARAM_NAME;
    static constexpr std::string_view SCORE_PARAM_NAME = AnalyticsEvents::SCORE_PARAM_NAME;
    static constexpr std::string_view AVERAGE_SCORE_PARAM_NAME = AnalyticsEvents::AVERAGE_SCORE_PARAM_NAME;
    static constexpr std::string_view PACK_PARAM_NAME = AnalyticsEvents::PACK_PARAM_NAME;
    // The remote-configuration key of the showcase order.
    static constexpr std::string_view PHYSICAL_PRODUCTS_ORDER = "PHYSICAL_PRODUCTS_ORDER";
    // The showcase order until a remote one is activated: "q", then "a" to "p".
    static constexpr std::string_view DEFAULT_PHYSICAL_GAMES_ORDER = "qabcdefghijklmnop";
    // The letters of the other-games catalogue; an order holds nothing else.
    static constexpr char FIRST_GAME_LETTER = 'a';
    static constexpr char LAST_GAME_LETTER = 'q';

    // The one manager, set by Start.
    static inline FirebaseManager* Instance = nullptr;
    // The showcase order, one letter per game; replaced once the remote value is activated.
    static inline std::string sPhysicalGamesOrder{DEFAULT_PHYSICAL_GAMES_ORDER};

    // True once the dependency check has reported the services available; events reach the
    // collector only while it is true.
    bool sCanUseFirebase = false;
    // The dependency check's result; UnavailableOther until it completes.
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    // A manager that talks through `core`, which must outlive it.
    explicit FirebaseManager(GameServicesCore& core);
    // Clears Instance when it is this manager; completions still on their way find nothing.
    ~FirebaseManager() override;
    FirebaseManager(const FirebaseManager&) = delete;
    FirebaseManager& operator=(const FirebaseManager&) = delete;

    // Start-up, once: sets Instance and starts the dependency check; the fetch follows when the
    // services are available.
    void Start();

    // Writes the debug line and, when the services can be used, sends the event.
    void LogEvent(std::string_view eventName) override;
    // Writes the two debug lines and, when the services can be used, sends the event.
    void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view param) override;
    // Writes the two debug lines and, when the services can be used, sends the event.
    void LogEvent(std::string_view eventName, std::string_view paramName, std::int32_t param) override;

    // Fetches the remote configuration afresh; FetchComplete follows on the main thread.
    void FetchDataAsync();
    // Activates a successful fetch and takes the showcase order from it; logs why otherwise.
    void FetchComplete(const FetchTask& fetchTask);

private:
    void OnDependenciesChecked(DependencyStatus status);
    void OnActivated();

    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    GameServicesCore& core_;
    bool started_ = false;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace wp
