#pragma once

#include <cstdint>
#include <cstring>
#include <functional>

#include "steam/SteamApi.h"

namespace steam {

// A handler registered with the CallbackDispatcher. A plain handle: Dispose ends the registration,
// dropping the handle does not. Copies refer to the same registration.
class CallbackRegistration {
 public:
  CallbackRegistration() = default;
  void Dispose();
  bool Registered() const;

 private:
  friend class CallbackDispatcher;
  explicit CallbackRegistration(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// The wrapper kit's handlers of store-client callbacks, by callback type. The game's pump takes each
// callback from the manual dispatch and hands it here. Main thread only.
class CallbackDispatcher {
 public:
  using RawHandler = std::function<void(const std::uint8_t* data, int size)>;

  static CallbackRegistration Register(int callbackType, RawHandler handler);
  // A handler of one callback structure; a callback whose size is not the structure's is passed over.
  template <class T>
  static CallbackRegistration Register(std::function<void(const T&)> handler) {
    return Register(T::k_iCallback, [handler = std::move(handler)](const std::uint8_t* data, int size) {
      if (!data || size != static_cast<int>(sizeof(T))) return;
      T value;
      std::memcpy(&value, data, sizeof(T));
      handler(value);
    });
  }

  // Calls the handlers of the callback's type, in the order registered, over a snapshot of them;
  // true when there was one. An exception of a handler ends the call and reaches the caller.
  static bool Dispatch(const CallbackMsg_t& callback);
  static int HandlerCount(int callbackType);
};

}  // namespace steam
