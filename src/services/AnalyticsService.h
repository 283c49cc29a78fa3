#pragma once
// Sends analytics events to the collector: events logged during one frame leave together as one
// batch on the services' worker. It never blocks its caller and never holds more than a bounded
// number of events; what does not fit or cannot be delivered is dropped.

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstddef>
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

private:
    // Hands the events buffered during this frame to the worker, in batches.
    void Flush();
    void Add(nlohmann::json event);
    // Notes dropped events in the log, once per run of drops.
    void Drop(std::string_view why);

    GameServicesCore& core_;
    std::vector<nlohmann::json> buffer_;
    bool flushPosted_ = false;
    bool dropping_ = false;  // one error line per run of drops
    // Whether the last delivery failed: one error line per run of failures. Shared with the
    // worker's jobs, which may outlive the service.
    std::shared_ptr<std::atomic<bool>> failing_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace wp
