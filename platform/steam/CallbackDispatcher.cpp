#include "steam/CallbackDispatcher.h"

#include <memory>
#include <vector>

namespace steam {

namespace {

struct Entry {
  std::uint64_t id;
  int type;
  std::shared_ptr<CallbackDispatcher::RawHandler> handler;
};

struct Handlers {
  std::vector<Entry> entries;
  std::uint64_t nextId = 0;
};

Handlers& H() {
  static auto* handlers = new Handlers();
  return *handlers;
}

}  // namespace

void CallbackRegistration::Dispose() {
  if (id_ == 0) return;
  std::erase_if(H().entries, [id = id_](const Entry& e) { return e.id == id; });
  id_ = 0;
}

bool CallbackRegistration::Registered() const {
  if (id_ == 0) return false;
  for (const Entry& e : H().entries)
    if (e.id == id_) return true;
  return false;
}

CallbackRegistration CallbackDispatcher::Register(int callbackType, RawHandler handler) {
  if (!handler) return {};
  Handlers& h = H();
  const std::uint64_t id = ++h.nextId;
  h.entries.push_back(Entry{id, callbackType, std::make_shared<RawHandler>(std::move(handler))});
  return CallbackRegistration(id);
}

bool CallbackDispatcher::Dispatch(const CallbackMsg_t& callback) {
  std::vector<std::shared_ptr<RawHandler>> snapshot;
  for (const Entry& e : H().entries)
    if (e.type == callback.m_iCallback) snapshot.push_back(e.handler);
  for (const auto& handler : snapshot) (*handler)(callback.m_pubParam, callback.m_cubParam);
  return !snapshot.empty();
}

int CallbackDispatcher::HandlerCount(int callbackType) {
  int count = 0;
  for (const Entry& e : H().entries)
    if (e.type == callbackType) ++count;
  return count;
}

}  // namespace steam
