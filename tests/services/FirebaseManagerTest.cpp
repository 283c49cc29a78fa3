/*
 * Drives a FirebaseManager on a GameServicesCore against an in-process HTTP collector, and checks
 * what the collector receives, what is logged and what becomes of the physical games order. A test
 * builds settings, starts a core and then a manager on it, and pumps main-thread frames until an
 * expected state shows, because completions reach the manager only when a frame runs. The order is
 * a static of the manager and outlives both objects, so it is put back to the default between
 * tests. To keep the services' worker busy, a test holds the collector and lets one batch of
 * events hang there.
 */
#include "services/FirebaseManager.h"

#include "net/LoopbackCollector.h"
#include "services/AnalyticsService.h"
#include "services/GameServicesCore.h"
#include "services/InstallId.h"
#include "services/ProductSettings.h"
#include "services/ServicesTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace wp {
namespace {

using namespace std::chrono_literals;
using test::LogCapture;
using test::LoopbackCollector;
using test::PumpUntil;
using json = nlohmann::json;
using FM = FirebaseManager;

// The address of a port where nothing listens any more.
std::string DeadUrl(const std::string& path) {
    // The collector lives only for this call, so its end leaves an address that is well formed but
    // has no server behind it.
    LoopbackCollector gone;
    return gone.Url(path);
}

class FirebaseManagerTest : public ::testing::Test {
protected:
    // The order is static: a value activated in one test would otherwise be the starting value of
    // the next.
    void SetUp() override { FM::sPhysicalGamesOrder = std::string(FM::DEFAULT_PHYSICAL_GAMES_ORDER); }
    void TearDown() override {
        // Printed before the shutdown, so the output shows what led to the failure and not what
        // ending the services adds.
        if (HasFailure()) std::cerr << "The log of the test:\n" << log.Text();
        // Both objects must be gone before the pending tasks run. The other way round, completions
        // would find a live manager and the case of a late one would go untried.
        Stop();
        MainThread::RunPending();  // completions of the services just ended must find nothing
    }

    // Ends the manager and its core, whose worker writes to the log.
    void Stop() {
        // The manager is built on the core, so it goes first. A second call does nothing, since
        // resetting an empty pointer has no effect; that lets a case stop the services itself and
        // TearDown stop them again.
        manager.reset();
        core.reset();
    }

    // Settings that point every service at the collector, with `changes` on top.
    ProductSettings Settings(const json& changes = json::object()) {
        // A complete working set. A test changes just the keys it is about.
        json settings = {{"analytics_url", collector.Url(LoopbackCollector::EVENTS)},
                         {"analytics_health_url", collector.Url(LoopbackCollector::HEALTH)},
                         {"analytics_api_key", "test-key-7f3a"},
                         {"remote_config_url", collector.Url(LoopbackCollector::CONFIG)}};
        // update replaces the values of keys that exist and adds the others:
        // {"analytics_health_url", ""} blanks that address and leaves the other three entries as
        // they are.
        settings.update(changes);
        ProductSettings product;
        EXPECT_TRUE(product.Overlay(settings.dump(), "test settings"));
        return product;
    }

    // A started manager on `settings`.
    FM& Start(const ProductSettings& settings, HttpClient::Limits limits = {}) {
        // A test may call this several times. The old manager has to go before its core is
        // replaced below, while the data folder stays the same, so a second call acts as a restart
        // of the same installation.
        manager.reset();
        core = std::make_unique<GameServicesCore>(settings, dataDir.Path(), limits);
        manager = std::make_unique<FM>(*core);
        manager->Start();
        return *manager;
    }

    // A manager whose dependency check has come back available.
    FM& StartReady(const json& changes = json::object(), HttpClient::Limits limits = {}) {
        FM& started = Start(Settings(changes), limits);
        // ASSERT_TRUE returns without a value and so does not compile in a function that returns a
        // reference. A wait that runs out is recorded as a failure and the manager is handed back
        // all the same.
        EXPECT_TRUE(PumpUntil([&] { return started.sCanUseFirebase; }));
        return started;
    }

    // The manager writes this line at the end of a successful fetch even if the order stayed the
    // same, which makes it the sign that activation is over.
    bool OrderLogged() const { return log.Count(LogLevel::Debug, "FirebaseManager sPhysicalGamesOrder = ") > 0; }
    // A fetch ends in one of two lines, so waiting for the success line alone would run into the
    // time limit after a failure.
    bool FetchEnded() const {
        return OrderLogged() || log.Count(LogLevel::Error, "FetchComplete was unsuccessful") > 0;
    }

    // Every event the collector has received, in order of arrival.
    std::vector<json> ReceivedEvents() const {
        std::vector<json> events;
        for (const auto& request : collector.Received(LoopbackCollector::EVENTS)) {
            // parse and at throw on a malformed body or a batch without "events", so a bad request
            // ends the test instead of passing for an empty one.
            const json batch = json::parse(request.body);
            for (const auto& event : batch.at("events")) events.push_back(event);
        }
        return events;
    }
    // More events than asked for end the wait too. A test that needs an exact number has to assert
    // it afterwards.
    bool WaitForEvents(std::size_t count) {
        return PumpUntil([&] { return ReceivedEvents().size() >= count; });
    }
    // Once the start-up fetch is over, holds the collector and logs one event: the services'
    // worker then sits in that request until the collector is released. Whether it got there.
    bool HoldABatch(FM& firebase) {
        // A fetch still under way could be what the held collector catches, and the worker would
        // then hang in the wrong request.
        if (!PumpUntil([&] { return FetchEnded(); })) return false;
        collector.Hold();
        firebase.LogEvent(FM::ROUND_STARTED);
        // The event leaves with the frame, so one frame is run here before the wait, which watches
        // the collector.
        MainThread::RunPending();
        return collector.WaitFor([](const auto& received) {
            // An events request anywhere in the list satisfies this, so callers use it before they
            // have sent events of their own.
            return std::any_of(received.begin(), received.end(),
                               [](const auto& r) { return r.path == LoopbackCollector::EVENTS; });
        });
    }

    // Members end in reverse order, so the log outlives the manager, the core and the worker that
    // writes to it, and the collector outlives its clients.
    LogCapture log;
    LoopbackCollector collector;
    test::TempDir dataDir;
    std::unique_ptr<GameServicesCore> core;
    std::unique_ptr<FM> manager;
};

// No frame runs before the first pump, so the first two events meet a manager that is not ready,
// however fast the health check was answered.
TEST_F(FirebaseManagerTest, EventsBeforeReadinessAreDroppedAndLaterOnesArriveInOrderWithTheirTypes) {
    FM& firebase = Start(Settings());
    EXPECT_EQ(FM::Instance, &firebase);
    // The check's answer reaches the manager only with the next frame.
    firebase.LogEvent(FM::ROUND_STARTED);
    firebase.LogEvent(FM::GAME_SELECTED_SCORE, FM::SCORE_PARAM_NAME, "100");
    // Two events give three lines, as a parameter has a line of its own. Comparing the whole list
    // also shows that no other debug line, such as one of the fetch, has been written yet.
    EXPECT_EQ(log.Lines(LogLevel::Debug),
              (std::vector<std::string>{"Analytics_ eventName = round_started", "Analytics_ eventName = game_selected_score",
                                        "Analytics_ param = 100"}));

    ASSERT_TRUE(PumpUntil([&] { return firebase.sCanUseFirebase; }));
    EXPECT_EQ(firebase.dependencyStatus, DependencyStatus::Available);
    firebase.LogEvent(FM::GAME_COMPLETED);
    firebase.LogEvent(FM::WINNER_SCORE, FM::AVERAGE_SCORE_PARAM_NAME, 42);
    firebase.LogEvent(FM::WORD_SHOWN, FM::WORD_PARAM_NAME, "բառ");
    EXPECT_EQ(log.Count(LogLevel::Debug, "Analytics_ param = 42"), 1);
    ASSERT_TRUE(WaitForEvents(3));

    const auto events = ReceivedEvents();
    // The wait ends at three or more; the exact count shows that the two early events were dropped
    // and not sent late.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].at("name"), "game_completed");
    // An event without a parameter leaves the member out altogether instead of sending null.
    EXPECT_FALSE(events[0].contains("param"));
    EXPECT_EQ(events[1].at("name"), "winner_score");
    EXPECT_EQ(events[1].at("param"), (json{{"name", "average_score"}, {"type", "integer"}, {"value", 42}}));
    // The JSON library treats 42 and 42.0 as equal, so the comparison above would let a
    // floating-point value through.
    EXPECT_TRUE(events[1].at("param").at("value").is_number_integer());
    EXPECT_EQ(events[2].at("name"), "word_shown");
    EXPECT_EQ(events[2].at("param"), (json{{"name", "word"}, {"type", "text"}, {"value", "բառ"}}));
    for (const auto& event : events) {
        EXPECT_TRUE(InstallId::IsWellFormed(event.at("install_id").get<std::string>()));
        EXPECT_EQ(event.at("install_id"), events[0].at("install_id"));
        // Only the length is compared, 24 characters, since the moment itself differs with every
        // run.
        EXPECT_EQ(event.at("time").get<std::string>().size(), std::string("2026-12-23T11:38:01.123Z").size());
    }

    // The three events of one frame went as one batch, with the key as a header and nowhere in the log.
    const auto requests = collector.Received(LoopbackCollector::EVENTS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("X-Api-Key"), "test-key-7f3a");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // The manager has become available, so the health check has been received and index 0 exists.
    EXPECT_EQ(collector.Received(LoopbackCollector::HEALTH)[0].Header("X-Api-Key"), "test-key-7f3a");
    EXPECT_FALSE(log.Mentions("test-key-7f3a"));
}

TEST_F(FirebaseManagerTest, AFrameOfMoreEventsThanABatchLeavesInFullBatchesInOrder) {
    FM& firebase = StartReady();
    // The end of a round logs a pair per word: more than one batch holds.
    const int count = static_cast<int>(AnalyticsService::BATCH_SIZE) * 2 + 7;
    // The value is the running number as text, so a lost or swapped event shows up below at its
    // own index.
    for (int i = 0; i < count; ++i) firebase.LogEvent(FM::WORD_SHOWN, FM::WORD_PARAM_NAME, std::to_string(i));
    ASSERT_TRUE(WaitForEvents(static_cast<std::size_t>(count)));
    const auto requests = collector.Received(LoopbackCollector::EVENTS);
    ASSERT_EQ(requests.size(), 3u);
    // The first request must be full and the last must hold the rest: no half-filled batch may
    // leave early.
    EXPECT_EQ(json::parse(requests[0].body).at("events").size(), AnalyticsService::BATCH_SIZE);
    EXPECT_EQ(json::parse(requests[2].body).at("events").size(), 7u);
    const auto events = ReceivedEvents();
    for (int i = 0; i < count; ++i) ASSERT_EQ(events[static_cast<std::size_t>(i)].at("param").at("value"), std::to_string(i));
}

TEST_F(FirebaseManagerTest, TheInstallIdIsKeptAcrossRuns) {
    StartReady().LogEvent(FM::GAME_STARTED);
    // Waiting here keeps the test independent of what a shutdown does with events not yet sent.
    ASSERT_TRUE(WaitForEvents(1));
    // The second start ends the first manager and core and builds new ones on the same data
    // folder, so an equal id has to come from what was stored there.
    StartReady().LogEvent(FM::GAME_STARTED);
    ASSERT_TRUE(WaitForEvents(2));
    const auto events = ReceivedEvents();
    EXPECT_EQ(events[0].at("install_id"), events[1].at("install_id"));
}

TEST_F(FirebaseManagerTest, TheRemoteOrderReplacesTheDefaultAfterActivationAndIsFetchedAfreshEachStart) {
    collector.SetConfig(R"({"PHYSICAL_PRODUCTS_ORDER":"bac","OTHER":"x"})");
    Start(Settings());
    // No frame has run since Start, so a fetched order cannot have been activated yet, even if the
    // answer is already in.
    EXPECT_EQ(FM::sPhysicalGamesOrder, "qabcdefghijklmnop");
    ASSERT_TRUE(PumpUntil([&] { return OrderLogged(); }));
    EXPECT_EQ(FM::sPhysicalGamesOrder, "bac");
    EXPECT_EQ(log.Count(LogLevel::Debug, "Firebase is initialized"), 1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "Fetching data..."), 1);
    // Count matches part of a line, which leaves the time after this text open.
    EXPECT_EQ(log.Count(LogLevel::Debug, "Remote data loaded and ready for use. Last fetch time "), 1);
    EXPECT_EQ(log.Count(LogLevel::Debug, "FirebaseManager sPhysicalGamesOrder = bac"), 1);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());

    collector.SetConfig(R"({"PHYSICAL_PRODUCTS_ORDER":"qp"})");
    Start(Settings());
    // Waits for the value and not for OrderLogged, which is still true from the first start. The
    // static order holds "bac" until the second fetch replaces it.
    ASSERT_TRUE(PumpUntil([&] { return FM::sPhysicalGamesOrder == "qp"; }));
    const auto fetches = collector.Received(LoopbackCollector::CONFIG);
    ASSERT_EQ(fetches.size(), 2u);
    // This header makes caches on the way ask the server again; without it an old configuration
    // could be handed out.
    EXPECT_EQ(fetches[1].Header("Cache-Control"), "no-cache");
}

TEST_F(FirebaseManagerTest, UnavailableServicesLeaveOneErrorLineNothingSentAndTheDefaultOrder) {
    // A different order is on offer, so the default still standing at the end shows that it was
    // not taken.
    collector.SetConfig(R"({"PHYSICAL_PRODUCTS_ORDER":"ba"})");
    struct Case {
        const char* name;
        json changes;
        DependencyStatus expected;
    };
    // An empty address gives Missing, no answer gives Unreachable, an HTTP error gives Refused,
    // and an address of another scheme or a key with a line break gives Invalid. Such a key would
    // split the header line and smuggle a second header into the request.
    const std::vector<Case> cases = {
        {"no addresses (shipped default)", {{"analytics_url", ""}, {"analytics_health_url", ""}, {"remote_config_url", ""}},
         DependencyStatus::UnavailableMissing},
        {"no health address", {{"analytics_health_url", ""}}, DependencyStatus::UnavailableMissing},
        {"collector down", {{"analytics_url", DeadUrl("/events")}, {"analytics_health_url", DeadUrl("/health")}},
         DependencyStatus::UnavailableUnreachable},
        {"health answers an error", {{"analytics_health_url", collector.Url("/missing")}},
         DependencyStatus::UnavailableRefused},
        {"not http", {{"analytics_url", "file:///tmp/events"}}, DependencyStatus::UnavailableInvalid},
        {"API key with a line break", {{"analytics_api_key", "k\r\nX-Other: 1"}}, DependencyStatus::UnavailableInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture caseLog;
        const test::AtExit stop([&] { Stop(); });  // before caseLog ends, even on a failed assertion
        FM& firebase = Start(Settings(c.changes));
        // UnavailableOther is the status until the check has answered, so leaving it marks the end
        // of the check. No case can therefore expect that value.
        ASSERT_TRUE(PumpUntil([&] { return firebase.dependencyStatus != DependencyStatus::UnavailableOther; }));
        firebase.LogEvent(FM::WINNER_SCORE, FM::AVERAGE_SCORE_PARAM_NAME, 7);
        // Absence is checked next; twenty frames give a stray event or fetch time to show itself.
        for (int frame = 0; frame < 20; ++frame) MainThread::RunPending();

        EXPECT_EQ(firebase.dependencyStatus, c.expected);
        EXPECT_FALSE(firebase.sCanUseFirebase);
        EXPECT_EQ(caseLog.Lines(LogLevel::Error),
                  std::vector<std::string>{"Could not resolve all Firebase dependencies: " +
                                           std::string(DependencyStatusName(c.expected))});
        // The event is still written to the debug log although nothing is sent.
        EXPECT_EQ(caseLog.Count(LogLevel::Debug, "Analytics_ param = 7"), 1);
        EXPECT_EQ(caseLog.Count(LogLevel::Debug, "Fetching data..."), 0);
        EXPECT_EQ(FM::sPhysicalGamesOrder, "qabcdefghijklmnop");
    }
    // The collector serves all the cases, so one look after the loop covers them together.
    EXPECT_TRUE(collector.Received(LoopbackCollector::EVENTS).empty());
    EXPECT_TRUE(collector.Received(LoopbackCollector::CONFIG).empty());
}

TEST_F(FirebaseManagerTest, TheShippedSettingsRunWithoutServices) {
    // The second path names a file the test has not made, so the shipped values apply without an
    // override.
    const ProductSettings shipped = ProductSettings::Load(std::filesystem::path(WP_RESOURCES_DIR) / "settings.json",
                                                          dataDir.Path() / "settings.json");
    FM& firebase = Start(shipped);
    ASSERT_TRUE(PumpUntil([&] { return firebase.dependencyStatus != DependencyStatus::UnavailableOther; }));
    EXPECT_EQ(firebase.dependencyStatus, DependencyStatus::UnavailableMissing);
    firebase.LogEvent(FM::GAME_STARTED);
    EXPECT_EQ(log.Lines(LogLevel::Error),
              std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableMissing"});
    EXPECT_EQ(FM::sPhysicalGamesOrder, "qabcdefghijklmnop");
}

TEST_F(FirebaseManagerTest, OnlyCatalogueLettersOfTheRemoteOrderAreKept) {
    struct Case {
        json value;
        std::string order;
        bool error;
    };
    // Letters outside a..q are removed and the rest keeps its sequence: "../../etc/passwd" loses
    // the dots, slashes, t, s, s and w and leaves "ecpad". If nothing is left, as with "ABC", the
    // default stays and the error is still logged. The last literal is split because b is a hex
    // digit and would be read as part of the escape before it.
    const std::vector<Case> cases = {
        {"ba", "ba", false},
        // An order that names no game keeps the default.
        {"", "qabcdefghijklmnop", false},
        {"qaZ1b", "qab", true},
        {"../../etc/passwd", "ecpad", true},
        {"a\nb\x01r/z", "ab", true},
        {"ABC", "qabcdefghijklmnop", true},
        {"\xc4\x85" "b", "b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        LogCapture caseLog;
        const test::AtExit stop([&] { Stop(); });  // before caseLog ends, even on a failed assertion
        // Without this the order of the case before would remain, and a case that expects the
        // default would see it.
        FM::sPhysicalGamesOrder = std::string(FM::DEFAULT_PHYSICAL_GAMES_ORDER);
        collector.SetConfig(json{{"PHYSICAL_PRODUCTS_ORDER", c.value}}.dump(-1, ' ', false, json::error_handler_t::ignore));
        Start(Settings());
        // Reads caseLog because OrderLogged looks at the fixture's log, which spans the whole
        // test.
        ASSERT_TRUE(PumpUntil([&] { return caseLog.Count(LogLevel::Debug, "FirebaseManager sPhysicalGamesOrder = ") > 0; }));
        EXPECT_EQ(FM::sPhysicalGamesOrder, c.order);
        // One line per order, however many characters go: "a\nb\x01r/z" loses five and still logs
        // once.
        EXPECT_EQ(caseLog.Count(LogLevel::Error, "characters outside a..q"), c.error ? 1 : 0);
    }
}

TEST_F(FirebaseManagerTest, AFailedFetchKeepsTheDefaultOrderWithErrorLines) {
    struct Case {
        const char* name;
        LoopbackCollector::Answer answer;
        const char* reason;
    };
    // Every body names "ba", so an order taken by mistake would show. The last one is well formed,
    // and its status alone has to make the fetch fail.
    const std::vector<Case> cases = {
        {"malformed JSON", {200, R"({"PHYSICAL_PRODUCTS_ORDER": "ba")", 0ms}, "not valid JSON"},
        {"not an object", {200, R"(["ba"])", 0ms}, "not a JSON object"},
        {"server error", {500, R"({"PHYSICAL_PRODUCTS_ORDER":"ba"})", 0ms}, "HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture caseLog;
        const test::AtExit stop([&] { Stop(); });  // before caseLog ends, even on a failed assertion
        collector.SetAnswer(LoopbackCollector::CONFIG, c.answer);
        Start(Settings());
        ASSERT_TRUE(PumpUntil([&] { return caseLog.Count(LogLevel::Error, "FetchComplete was unsuccessful") > 0; }));
        // One error line for the failure, its reason among the debug lines.
        EXPECT_EQ(caseLog.Lines(LogLevel::Error),
                  std::vector<std::string>{"FetchComplete was unsuccessful\nLastFetchStatus: Failure"});
        EXPECT_EQ(caseLog.Count(LogLevel::Debug, c.reason), 1);
        EXPECT_EQ(FM::sPhysicalGamesOrder, "qabcdefghijklmnop");
    }

    // A configuration without the key, or with a value that is not text, keeps the order too.
    for (const char* config : {R"({})", R"({"PHYSICAL_PRODUCTS_ORDER": 5})"}) {
        SCOPED_TRACE(config);
        LogCapture caseLog;
        const test::AtExit stop([&] { Stop(); });  // before caseLog ends, even on a failed assertion
        collector.SetConfig(config);
        Start(Settings());
        ASSERT_TRUE(PumpUntil([&] { return caseLog.Count(LogLevel::Debug, "sPhysicalGamesOrder = ") > 0; }));
        EXPECT_EQ(caseLog.Count(LogLevel::Error, "holds no PHYSICAL_PRODUCTS_ORDER"), 1);
        EXPECT_EQ(FM::sPhysicalGamesOrder, "qabcdefghijklmnop");
    }
}

TEST_F(FirebaseManagerTest, ASlowCollectorNeverBlocksAFrameAndAFloodIsDropped) {
    FM& firebase = StartReady();
    ASSERT_TRUE(HoldABatch(firebase));
    // The first batch is held by the collector; every frame still returns, the queue stays bounded.
    constexpr int kFlood = 2000;
    for (int frame = 0; frame < kFlood / 10; ++frame) {
        for (int i = 0; i < 10; ++i) firebase.LogEvent(FM::WORD_SHOWN, FM::WORD_PARAM_NAME, "flood");
        MainThread::RunPending();
    }
    // One line stands for the whole flood. A line per lost event would flood the log in turn.
    EXPECT_EQ(log.Count(LogLevel::Error, "Analytics_ events dropped"), 1);

    collector.Release();
    ASSERT_TRUE(PumpUntil([&] {
        firebase.LogEvent(FM::GAME_COMPLETED);  // logged until one gets through the drained queue
        const auto events = ReceivedEvents();
        // Events arrive in the order they were accepted, so once the newest is a game_completed,
        // the flood events queued before it have arrived and can be counted.
        return !events.empty() && events.back().at("name") == "game_completed";
    }));
    const auto events = ReceivedEvents();
    const auto flood = std::count_if(events.begin(), events.end(), [](const json& e) { return e.at("name") == "word_shown"; });
    // Part of the flood was queued and part was lost. How much depends on the queue's limit and on
    // timing, so only the bounds are checked.
    EXPECT_GT(flood, 0);
    EXPECT_LT(flood, kFlood);
}

TEST_F(FirebaseManagerTest, ShuttingDownWithATransferInProgressDoesNotWaitForTheCollector) {
    // A transfer that would wait a minute for its answer.
    ASSERT_TRUE(HoldABatch(StartReady(json::object(), {1000ms, 60s, 64 * 1024})));
    const auto before = std::chrono::steady_clock::now();
    // The collector is still holding the request here; releasing it first would let the transfer
    // finish normally.
    manager.reset();
    core.reset();  // ends the held transfer instead of waiting out its timeout
    // Far below the 60 s of the transfer, yet with room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 20s);
    collector.Release();
}

TEST_F(FirebaseManagerTest, AFailingCollectorLosesBatchesWithOneErrorLineAndRecovers) {
    FM& firebase = StartReady();
    collector.SetAnswer(LoopbackCollector::EVENTS, {500, "", 0ms});
    // Each event waits for its own request before the next is logged. Logged together they could
    // share a batch, and there would be one failure instead of three.
    for (int batch = 0; batch < 3; ++batch) {
        firebase.LogEvent(FM::GAME_STARTED);
        const std::size_t expected = static_cast<std::size_t>(batch) + 1;
        ASSERT_TRUE(PumpUntil([&] { return collector.Received(LoopbackCollector::EVENTS).size() == expected; }));
    }
    // The request is recorded when it arrives, the error line follows after the answer, so the
    // line needs a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return log.Count(LogLevel::Error, "did not take events (HTTP 500)") > 0; }));

    collector.SetAnswer(LoopbackCollector::EVENTS, {200, "", 0ms});
    firebase.LogEvent(FM::GAME_COMPLETED);
    ASSERT_TRUE(PumpUntil([&] { return log.Count(LogLevel::Info, "takes events again") == 1; }));
    // Three refused batches, one line: the error is logged when the failures begin, and the Info
    // line marks their end.
    EXPECT_EQ(log.Count(LogLevel::Error, "did not take events"), 1);
    ASSERT_FALSE(ReceivedEvents().empty());
    // The collector also records the batches it refused, so the event of the recovered batch is
    // the last one and not the only one.
    EXPECT_EQ(ReceivedEvents().back().at("name"), "game_completed");
}

TEST_F(FirebaseManagerTest, AFetchThatCannotRunIsReportedAsUnfinished) {
    FM& firebase = StartReady();
    ASSERT_TRUE(HoldABatch(firebase));
    // Fills the services' queue behind the held request.
    ASSERT_TRUE(PumpUntil([&] {
        // The first dropped event proves that the queue is full. Logging until then avoids tying
        // the test to the queue's size.
        firebase.LogEvent(FM::GAME_STARTED);
        return log.Count(LogLevel::Error, "Analytics_ events dropped") > 0;
    }));
    // The fetch needs a place in the same queue, finds none and is reported as unfinished instead
    // of waiting.
    firebase.FetchDataAsync();
    ASSERT_TRUE(PumpUntil([&] { return log.Count(LogLevel::Error, "Retrieval hasn't finished.") == 1; }));
    EXPECT_EQ(FM::sPhysicalGamesOrder, "qabcdefghijklmnop");
    collector.Release();
}

TEST_F(FirebaseManagerTest, TextThatIsNotUtf8StillReachesTheCollector) {
    FM& firebase = StartReady();
    // The byte 0xff cannot occur in UTF-8, and JSON text has to be valid UTF-8.
    firebase.LogEvent(FM::WORD_GUESSED, FM::WORD_PARAM_NAME, "ok\xff");
    // Logged in the same frame, so it shows that the odd text does not cost the events around it.
    firebase.LogEvent(FM::GAME_COMPLETED);
    ASSERT_TRUE(WaitForEvents(2));
    // The invalid byte is replaced by U+FFFD, which is EF BF BD in UTF-8; the valid text before it
    // stays.
    EXPECT_EQ(ReceivedEvents()[0].at("param").at("value"), "ok\xef\xbf\xbd");
}

}  // namespace
}  // namespace wp
