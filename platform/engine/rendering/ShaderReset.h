#pragma once

namespace engine {

// The shader registry as a fresh process has it: the pipeline's standard shaders only, no keywords
// and no global values. Shaders registered before stay alive for the materials that use them;
// property ids stay the same for the whole run.
class ShaderReset {
 public:
  static void ResetForTests();
};

}  // namespace engine
