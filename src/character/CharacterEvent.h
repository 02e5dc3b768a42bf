#pragma once

#include <cstdint>

namespace orvane {

// The one integer value space shared by character commands, state-machine events and state ids
// (0 to 80): a state's id is also the event that leads into it. Values are written as
// CharacterEvent{n}; the meaning of each belongs to the states of the character kinds.
enum class CharacterEvent : int32_t {};

constexpr int32_t CharacterEventCount = 81;

constexpr CharacterEvent ToEvent(int32_t value) { return static_cast<CharacterEvent>(value); }
constexpr int32_t ToInt(CharacterEvent event) { return static_cast<int32_t>(event); }

}  // namespace orvane
