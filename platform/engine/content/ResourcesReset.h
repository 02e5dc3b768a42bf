#pragma once

namespace engine {

// The resources folder as a fresh process has it: nothing loaded and nothing pending, so the next
// load reads the file again from the content folder set then. What was loaded before stays alive
// for whoever still holds it.
class ResourcesReset {
 public:
  static void ResetForTests();
};

}  // namespace engine
