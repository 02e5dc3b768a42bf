#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast event. Raising it calls a snapshot of the handlers, so a handler may add or remove
// handlers (itself included) while it runs; removing a handler that is not there does nothing.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = uint64_t;

  HandlerId Add(Handler h, const void* owner = nullptr) {
    const HandlerId id = ++nextId_;
    entries_.push_back(Entry{id, owner, std::make_shared<Handler>(std::move(h))});
    return id;
  }
  HandlerId operator+=(Handler h) { return Add(std::move(h)); }
  void Remove(HandlerId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void operator-=(HandlerId id) { Remove(id); }
  // Removes every handler added with this owner.
  void RemoveOwner(const void* owner) {
    if (!owner) return;
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
  }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) (*e.handler)(args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }
  // The same, each handler's call handed to wrap (a callable taking a callable), so that a caller
  // can keep the failure of one handler from the others.
  template <class Wrap>
  void InvokeEach(Wrap&& wrap, Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) wrap([&] { (*e.handler)(args...); });
  }

 private:
  struct Entry {
    HandlerId id;
    const void* owner;
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries_;
  HandlerId nextId_ = 0;
};

}  // namespace engine
