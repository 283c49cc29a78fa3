#include "platform/net/HttpClient.h"

#include "net/LoopbackCollector.h"

#include <gtest/gtest.h>

#include <future>

namespace wp {
namespace {

using test::LoopbackCollector;
using namespace std::chrono_literals;

HttpClient::Limits ShortLimits() { return {1000ms, 1000ms, 1024}; }

TEST(HttpClientTest, RefusesAddressesThatAreNotHttpOrHttps) {
    LoopbackCollector collector;
    const std::string port = std::to_string(collector.Port());
    HttpClient http(ShortLimits());
    for (const std::string& url : {"ftp://127.0.0.1:" + port + "/health", std::string("file:///etc/passwd"),
                                  "gopher://127.0.0.1:" + port + "/", "dict://127.0.0.1:" + port + "/",
                                  std::string(""), std::string("no address"), std::string("http://")}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(HttpClient::IsAllowedUrl(url));
        const HttpResponse response = http.Send({HttpMethod::Get, url, {}, {}});
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(response.status, 0);
    }
    EXPECT_TRUE(collector.Received(LoopbackCollector::HEALTH).empty());
    EXPECT_TRUE(HttpClient::IsAllowedUrl("https://collector.example/events"));
    EXPECT_TRUE(HttpClient::IsAllowedUrl(collector.Url("/health")));
}

TEST(HttpClientTest, GetsAndPostsWithHeaders) {
    LoopbackCollector collector;
    collector.SetConfig(R"({"PHYSICAL_PRODUCTS_ORDER":"ba"})");
    HttpClient http(ShortLimits());

    const HttpResponse got = http.Send({HttpMethod::Get, collector.Url(LoopbackCollector::CONFIG), {}, {}});
    EXPECT_TRUE(got.Ok()) << got.error;
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, R"({"PHYSICAL_PRODUCTS_ORDER":"ba"})");

    const HttpResponse posted = http.Send(
        {HttpMethod::Post, collector.Url(LoopbackCollector::EVENTS), {{"X-Api-Key", "k-1"}}, R"({"events":[]})"});
    EXPECT_TRUE(posted.Ok()) << posted.error;
    const auto received = collector.Received(LoopbackCollector::EVENTS);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, R"({"events":[]})");
    EXPECT_EQ(received[0].Header("X-Api-Key"), "k-1");
}

TEST(HttpClientTest, ReportsErrorStatusesAndRedirectsAsAnswersThatAreNotOk) {
    LoopbackCollector collector;
    HttpClient http(ShortLimits());
    for (int status : {302, 404, 500, 503}) {
        collector.SetAnswer("/x", {status, "", 0ms});
        const HttpResponse response = http.Send({HttpMethod::Get, collector.Url("/x"), {}, {}});
        EXPECT_EQ(response.status, status);
        EXPECT_TRUE(response.error.empty());
        EXPECT_FALSE(response.Ok());
    }
}

TEST(HttpClientTest, FailsWithoutAnAnswerWhenNothingListensOrTheAnswerIsLate) {
    std::string deadUrl;
    {
        LoopbackCollector gone;
        deadUrl = gone.Url(LoopbackCollector::HEALTH);
    }
    HttpClient http({300ms, 300ms, 1024});
    const HttpResponse refused = http.Send({HttpMethod::Get, deadUrl, {}, {}});
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());

    LoopbackCollector slow;
    slow.SetAnswer(LoopbackCollector::HEALTH, {200, "ok", 10s});
    const HttpResponse late = http.Send({HttpMethod::Get, slow.Url(LoopbackCollector::HEALTH), {}, {}});
    EXPECT_EQ(late.status, 0);
    EXPECT_FALSE(late.error.empty());
}

TEST(HttpClientTest, StopsReadingAnAnswerLargerThanAllowed) {
    LoopbackCollector collector;
    collector.SetConfig(std::string(4096, 'a'));
    HttpClient http({1000ms, 1000ms, 1024});
    const HttpResponse response = http.Send({HttpMethod::Get, collector.Url(LoopbackCollector::CONFIG), {}, {}});
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.error, "the answer is larger than allowed");
    EXPECT_TRUE(response.body.empty());
}

TEST(HttpClientTest, RefusesHeadersWithLineBreaksBeforeSending) {
    LoopbackCollector collector;
    HttpClient http(ShortLimits());
    const HttpResponse response = http.Send(
        {HttpMethod::Get, collector.Url(LoopbackCollector::HEALTH), {{"X-Api-Key", "k\r\nX-Injected: 1"}}, {}});
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(collector.Received(LoopbackCollector::HEALTH).empty());
}

TEST(HttpClientTest, AbortEndsATransferInProgress) {
    LoopbackCollector collector;
    collector.Hold();
    std::atomic<bool> abort{false};
    HttpClient http({1000ms, 60s, 1024}, &abort);
    auto sent = std::async(std::launch::async, [&] {
        return http.Send({HttpMethod::Get, collector.Url(LoopbackCollector::HEALTH), {}, {}});
    });
    ASSERT_TRUE(collector.WaitFor([](const auto& received) { return !received.empty(); }));
    abort = true;
    ASSERT_EQ(sent.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(sent.get().error, "stopped");
    collector.Release();
}

TEST(HttpClientTest, LogFormDropsCredentialsQueryAndFragment) {
    EXPECT_EQ(HttpClient::ForLog("https://user:secret@collector.example:8443/v1/events?key=abc#x"),
              "https://collector.example:8443/v1/events");
    EXPECT_EQ(HttpClient::ForLog("http://127.0.0.1:9/health"), "http://127.0.0.1:9/health");
}

}  // namespace
}  // namespace wp
