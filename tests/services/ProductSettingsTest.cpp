/*
 * Checks how settings are read from a shipped JSON file and an optional second file laid over it.
 * Load reads both and gives a settings object whose getters take a fallback. Trouble with a file
 * or a key ends in an error line and leaves the other values usable, so the tests look at the
 * values and the log together.
 */
#include "services/ProductSettings.h"

#include "services/GameServicesCore.h"
#include "services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wp {
namespace {

using test::LogCapture;

void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps line ends as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete before a Load.
    std::ofstream(path, std::ios::binary) << text;
}

class ProductSettingsTest : public ::testing::Test {
protected:
    // Neither file exists until a test writes it, which is how the cases of a missing file come
    // about.
    std::filesystem::path Shipped() const { return dir.Path() / "shipped.json"; }
    std::filesystem::path Override() const { return dir.Path() / "settings.json"; }

    test::TempDir dir;
    LogCapture log;
};

TEST_F(ProductSettingsTest, TheShippedFileLeavesTheServicesOff) {
    // The empty second path means that there is no override.
    const auto settings = ProductSettings::Load(std::filesystem::path(WP_RESOURCES_DIR) / "settings.json", {});
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    EXPECT_FALSE(settings.GetString("store_page_url").empty());
    for (auto key : {GameServicesCore::ANALYTICS_URL_KEY, GameServicesCore::ANALYTICS_HEALTH_URL_KEY,
                     GameServicesCore::ANALYTICS_API_KEY_KEY, GameServicesCore::REMOTE_CONFIG_URL_KEY}) {
        SCOPED_TRACE(key);
        // The fallback "absent" tells a key that is present but empty from one that is missing;
        // both would give "" without it.
        EXPECT_EQ(settings.GetString(key, "absent"), "");
    }
}

TEST_F(ProductSettingsTest, TheDataFolderFileOverridesKeyByKey) {
    Write(Shipped(), R"({"analytics_url": "", "web_url": "https://a.example/", "retries": 2, "beta": false})");
    // Each kind of key occurs: "analytics_url" and "beta" in both files, "web_url" and "retries"
    // in the shipped one alone, "extra" in the override alone.
    Write(Override(), R"({"analytics_url": "https://collector.example/events", "beta": true, "extra": 1.5})");
    const auto settings = ProductSettings::Load(Shipped(), Override());
    EXPECT_EQ(settings.GetString("analytics_url"), "https://collector.example/events");
    EXPECT_EQ(settings.GetString("web_url"), "https://a.example/");
    EXPECT_EQ(settings.GetInt("retries", 0), 2);
    EXPECT_TRUE(settings.GetBool("beta", false));
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

TEST_F(ProductSettingsTest, AMissingOverrideIsFineAndAMalformedOneIsLoggedAndIgnored) {
    Write(Shipped(), R"({"web_url": "https://a.example/", "retries": 2})");
    EXPECT_EQ(ProductSettings::Load(Shipped(), Override()).GetString("web_url"), "https://a.example/");
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());

    // A missing closing brace, an array instead of an object, and an empty file. None of them may
    // change a single value, not even the first, whose web_url can be made out.
    for (const char* broken : {R"({"web_url": "https://b.example/")", R"(["web_url"])", ""}) {
        SCOPED_TRACE(broken);
        // A capture per case, so that the one error line is counted afresh.
        LogCapture caseLog;
        Write(Override(), broken);
        const auto settings = ProductSettings::Load(Shipped(), Override());
        EXPECT_EQ(settings.GetString("web_url"), "https://a.example/");
        EXPECT_EQ(settings.GetInt("retries", 0), 2);
        EXPECT_EQ(caseLog.Lines(LogLevel::Error).size(), 1u);
    }

    // A well-formed file loses only the keys it cannot hold.
    Write(Override(), R"({"web_url": "https://b.example/", "retries": {"nested": 9}})");
    const auto settings = ProductSettings::Load(Shipped(), Override());
    EXPECT_EQ(settings.GetString("web_url"), "https://b.example/");
    EXPECT_EQ(settings.GetInt("retries", 0), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"retries\" is not text"), 1);
}

TEST_F(ProductSettingsTest, GettersGiveTheFallbackForAbsentKeysAndOtherTypes) {
    // The same 7 as text and as a number, to show that getters do not convert between types.
    Write(Shipped(), R"({"text": "7", "number": 7, "switch": true})");
    const auto settings = ProductSettings::Load(Shipped(), {});
    EXPECT_EQ(settings.GetString("number", "fallback"), "fallback");
    EXPECT_EQ(settings.GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(settings.GetInt("text", -1), -1);
    // A switch is not read as 1, nor is a number read as a switch below.
    EXPECT_EQ(settings.GetInt("switch", -1), -1);
    // False is also what a missing key would give here, so this shows that 7 does not count as
    // true.
    EXPECT_FALSE(settings.GetBool("number", false));
    EXPECT_EQ(settings.GetInt("number", -1), 7);
}

TEST_F(ProductSettingsTest, AnUnreadableShippedFileIsLoggedAndLeavesEveryFallback) {
    const auto settings = ProductSettings::Load(dir.Path() / "missing.json", {});
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot read"), 1);
    // The fallback differs from "", so it cannot be mistaken for a blank address.
    EXPECT_EQ(settings.GetString("analytics_url", "none"), "none");
}

}  // namespace
}  // namespace wp
