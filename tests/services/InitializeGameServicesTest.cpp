/*
 * Checks that starting InitializeGameServices gives the core its environment name, and that a
 * rejected name does no harm. The name is set on the object before Start and shows up in the core
 * only after frames have run. A FirebaseManager on the same core then proves that the services
 * work, in the first test by a batch that carries the environment.
 */
#include "services/InitializeGameServices.h"

#include "net/LoopbackCollector.h"
#include "services/FirebaseManager.h"
#include "services/GameServicesCore.h"
#include "services/ProductSettings.h"
#include "services/ServicesTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace wp {
namespace {

using test::LoopbackCollector;
using test::PumpUntil;

class InitializeGameServicesTest : public ::testing::Test {
protected:
    // Leaves out the API key and the remote configuration address, which the manager does not need
    // to become available.
    ProductSettings Settings() {
        ProductSettings settings;
        settings.Overlay(nlohmann::json{{"analytics_url", collector.Url(LoopbackCollector::EVENTS)},
                                        {"analytics_health_url", collector.Url(LoopbackCollector::HEALTH)}}
                             .dump(),
                         "test settings");
        return settings;
    }

    test::LogCapture log;
    LoopbackCollector collector;
    test::TempDir dataDir;
};

TEST_F(InitializeGameServicesTest, InitialisesTheCoreForProductionAndBatchesCarryTheEnvironment) {
    GameServicesCore core(Settings(), dataDir.Path());
    InitializeGameServices services(core);
    EXPECT_EQ(services.environment, "production");
    services.Start();
    // The environment stays empty until the initialisation has completed, so a filled one marks
    // its end.
    ASSERT_TRUE(PumpUntil([&] { return !core.Environment().empty(); }));
    EXPECT_EQ(core.Environment(), "production");
    // No manager exists yet, so the id file comes from the core and its initialisation.
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / GameServicesCore::INSTALL_ID_FILE));

    FirebaseManager firebase(core);
    firebase.Start();
    ASSERT_TRUE(PumpUntil([&] { return firebase.sCanUseFirebase; }));
    firebase.LogEvent(FirebaseManager::GAME_STARTED);
    ASSERT_TRUE(PumpUntil([&] { return !collector.Received(LoopbackCollector::EVENTS).empty(); }));
    const auto batch = nlohmann::json::parse(collector.Received(LoopbackCollector::EVENTS)[0].body);
    EXPECT_EQ(batch.at("environment"), "production");
}

TEST_F(InitializeGameServicesTest, AFailureIsDroppedSilentlyAndTheServicesStillWork) {
    GameServicesCore core(Settings(), dataDir.Path());
    InitializeGameServices services(core);
    services.environment = "not a name!";
    services.Start();
    // A failure gives no sign to wait for, so a fixed number of frames stands in for one.
    for (int frame = 0; frame < 20; ++frame) MainThread::RunPending();
    EXPECT_EQ(core.Environment(), "");
    // Has to come before the manager starts, because that writes log lines of its own.
    EXPECT_TRUE(log.Text().empty());

    FirebaseManager firebase(core);
    firebase.Start();
    EXPECT_TRUE(PumpUntil([&] { return firebase.sCanUseFirebase; }));
}

}  // namespace
}  // namespace wp
