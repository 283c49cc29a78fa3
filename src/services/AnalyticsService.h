#pragma once
// Sends analytics events to the collector: events logged during one frame leave together as one
// batch on the services' worker. It never blocks its caller and never holds more than a bounded
// number of events; what does not fit or cannot be delivered is dropped.

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace wp {

class GameServicesCore;

class AnalyticsService {
public:
    // Most events one request carries.
    static constexpr std::size_t BATCH_SIZE = 50;
    // Most events held between two frames; more are dropped.
    static constexpr std::size_t MAX_BUFFERED = 500;

    // Sends through `core`, which must outlive this service.
    explicit AnalyticsService(GameServicesCore& core);
    ~AnalyticsService();

    // Queues an event without parameter; main thread only.
    void Send(std::string_view eventName);
    // Queues an event with one text parameter; main thread only.
    void Send(std::string_view eventName, std::string_view paramName, std::string_view value);
    // Queues an event with one integer parameter; main thread only.
    void Send(std::string_view eventName, std::string_view paramName, std::int32_t value);

    // Hands the buffered events to the worker now; otherwise they leave at the next
    // MainThread::RunPending.
    void Flush();
    // How many events were dropped so far (full buffer, full worker queue, failed delivery).
    std::uint64_t DroppedEvents() const { return delivery_->dropped; }

private:
    // What the worker's jobs share with the service; outlives it while jobs are queued.
    struct Delivery {
        std::atomic<std::uint64_t> dropped{0};
        std::atomic<bool> failing{false};
    };

    void Add(nlohmann::json event);
    void Drop(std::size_t count, std::string_view why);

    GameServicesCore& core_;
    std::vector<nlohmann::json> buffer_;
    bool flushPosted_ = false;
    bool dropping_ = false;  // one error line per run of drops
    std::shared_ptr<Delivery> delivery_ = std::make_shared<Delivery>();
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace wp
