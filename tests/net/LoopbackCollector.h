#pragma once
// A test stand-in for the outside services: an HTTP server on 127.0.0.1 at a port the system
// chooses, recording every request and answering health checks, events and the remote
// configuration. It can answer late, hold its answers until released, or answer with errors.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wp::test {

class LoopbackCollector {
public:
    struct Request {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string, httplib::detail::ci> headers;
        std::string body;
        // The value of header `name`, or empty.
        std::string Header(const std::string& name) const {
            auto found = headers.find(name);
            return found == headers.end() ? std::string() : found->second;
        }
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    // Health, events and configuration paths served by default.
    static constexpr const char* HEALTH = "/health";
    static constexpr const char* EVENTS = "/events";
    static constexpr const char* CONFIG = "/config";

    LoopbackCollector() {
        answers_[HEALTH] = {200, "ok", {}};
        answers_[EVENTS] = {200, "", {}};
        answers_[CONFIG] = {200, "{}", {}};
        auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so the server must be running before
        // anyone may destroy it.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackCollector() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    // The address of `path` on this collector.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Answers requests to `path` with `answer` from now on.
    void SetAnswer(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    // Serves `json` as the remote configuration.
    void SetConfig(std::string json) { SetAnswer(CONFIG, {200, std::move(json), {}}); }

    // While held, requests are recorded on arrival but answered only after Release.
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
    }

    // The requests received so far on `path`, in order of arrival.
    std::vector<Request> Received(const std::string& path) const {
        std::lock_guard lock(mutex_);
        std::vector<Request> matching;
        for (const auto& request : received_)
            if (request.path == path) matching.push_back(request);
        return matching;
    }

    // Waits up to `timeout` for `condition` over the received requests; whether it held.
    bool WaitFor(const std::function<bool(const std::vector<Request>&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return condition(received_); });
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        Answer answer;
        {
            std::unique_lock lock(mutex_);
            Request copy{request.method, request.path, {}, request.body};
            for (const auto& [name, value] : request.headers) copy.headers.emplace(name, value);
            received_.push_back(std::move(copy));
            changed_.notify_all();
            auto found = answers_.find(request.path);
            answer = found == answers_.end() ? Answer{404, "", {}} : found->second;
            changed_.wait_for(lock, answer.delay, [this] { return stopping_; });
            changed_.wait(lock, [this] { return !held_ || stopping_; });
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Answer> answers_;
    std::vector<Request> received_;
    bool held_ = false;
    bool stopping_ = false;
};

}  // namespace wp::test
