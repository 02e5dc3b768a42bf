#pragma once

namespace orvane {

// Puts the play-through's store back to the values a fresh process starts with. The store's
// containers, subjects and properties keep their identity; a property takes its first value again
// (its subscribers see the change).
class GameStateReset {
public:
  static void ResetForTests();
};

}  // namespace orvane
