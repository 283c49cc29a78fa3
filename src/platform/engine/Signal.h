#pragma once
// An event of a widget: an ordered list of handlers, called in the order they were added.

#include <functional>
#include <utility>
#include <vector>

namespace wp {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // Appends `handler`; returns an id for Remove.
    int Add(Handler handler) {
        _handlers.push_back({++_lastId, std::move(handler)});
        return _lastId;
    }
    // Removes the handler added under `id`, if it is still there.
    void Remove(int id) {
        std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every handler.
    void Clear() { _handlers.clear(); }
    // The number of handlers.
    int Count() const { return static_cast<int>(_handlers.size()); }
    // Calls every handler in order; handlers added or removed meanwhile take effect next time.
    void Invoke(Args... args) const {
        const std::vector<Entry> copy = _handlers;
        for (const Entry& e : copy) {
            e.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    int _lastId = 0;
};

}  // namespace wp
