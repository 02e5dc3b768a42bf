#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvane {

// A multicast event of the highlight code whose handlers may be added and removed from any thread:
// each change publishes a new handler list with a compare-and-exchange retry loop. Raising calls the
// list published at that moment; a result-returning event answers with its last handler's result, as
// a multicast delegate does. Removing a handler that is not there does nothing.
template <class R, class... Args>
class HighlightEvent {
public:
    using Handler = std::function<R(Args...)>;
    using HandlerId = uint64_t;

    HighlightEvent() = default;
    HighlightEvent(const HighlightEvent&) = delete;
    HighlightEvent& operator=(const HighlightEvent&) = delete;

    HandlerId Add(Handler handler) {
        const HandlerId id = nextId_.fetch_add(1, std::memory_order_relaxed) + 1;
        auto entry = std::make_shared<const Entry>(Entry{id, std::move(handler)});
        Publish([&](List& list) { list.push_back(entry); });
        return id;
    }
    void Remove(HandlerId id) {
        Publish([&](List& list) { std::erase_if(list, [id](const auto& e) { return e->id == id; }); });
    }
    bool HasHandlers() const {
        const auto list = list_.load();
        return list && !list->empty();
    }
    size_t size() const {
        const auto list = list_.load();
        return list ? list->size() : 0;
    }
    // Calls every handler; the last one's result (a value-initialised R without handlers).
    R Invoke(Args... args) const {
        const auto list = list_.load();
        if constexpr (std::is_void_v<R>) {
            if (list)
                for (const auto& e : *list) e->handler(args...);
        } else {
            R result{};
            if (list)
                for (const auto& e : *list) result = e->handler(args...);
            return result;
        }
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    template <class Change>
    void Publish(Change&& change) {
        std::shared_ptr<const List> seen = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(seen ? *seen : List{});
            change(*next);
            std::shared_ptr<const List> published = std::move(next);
            if (list_.compare_exchange_weak(seen, published)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<HandlerId> nextId_{0};
};

}  // namespace orvane
