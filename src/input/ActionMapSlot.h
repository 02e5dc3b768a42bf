#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "inputsys/InputAction.h"

namespace inputsys {
class InputActionMap;
}

namespace orvane {

// What the input-action wrapper keeps of one action map: the map, its actions in map order, the
// callback instances registered for the whole map, and the handlers each one subscribed.
template <class TCallbacks, std::size_t N>
struct ActionMapSlot {
  using HandlerId = engine::Event<const inputsys::InputAction::CallbackContext&>::HandlerId;

  inputsys::InputActionMap* Map = nullptr;
  std::array<inputsys::InputAction*, N> Actions{};
  std::vector<TCallbacks*> Callbacks;
  // Per subscribed instance: started, performed and canceled of every action, in action order.
  std::vector<std::pair<TCallbacks*, std::vector<HandlerId>>> Subscriptions;
};

}  // namespace orvane
