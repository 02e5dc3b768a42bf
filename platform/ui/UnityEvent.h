#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The engine's serializable event: persistent listeners (wired in content, counted separately)
// and runtime listeners added by code. Invoking calls a snapshot: persistent ones first, then
// runtime ones in the order they were added.
template <class... Args>
class UnityEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  // Adds a runtime listener; the id removes it again.
  ListenerId AddListener(Listener fn) { return AddTo(runtime_, std::move(fn)); }
  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the runtime listeners; persistent ones stay, as in the engine.
  void RemoveAllListeners() { runtime_.clear(); }

  // Persistent listeners: what content wires up (the serialized-field layer adds them).
  ListenerId AddPersistentListener(Listener fn, std::string methodName = {}) {
    const ListenerId id = AddTo(persistent_, std::move(fn));
    persistent_.back().methodName = std::move(methodName);
    return id;
  }
  int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
  std::string GetPersistentMethodName(int index) const {
    return index >= 0 && index < GetPersistentEventCount() ? persistent_[index].methodName : std::string();
  }
  // Listeners added by code (not counted by the engine's persistent count).
  int runtimeListenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = persistent_;
    snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
    for (const Entry& e : snapshot) (*e.fn)(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> fn;
    std::string methodName;
  };
  ListenerId AddTo(std::vector<Entry>& list, Listener fn) {
    const ListenerId id = ++nextId_;
    list.push_back(Entry{id, std::make_shared<Listener>(std::move(fn)), {}});
    return id;
  }
  std::vector<Entry> persistent_;
  std::vector<Entry> runtime_;
  ListenerId nextId_ = 0;
};

}  // namespace ui
