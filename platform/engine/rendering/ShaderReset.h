#pragma once

namespace engine {

// The shader registry as a fresh process has it: the pipeline's standard shaders and those the
// libraries registered as they loaded (the registry at the first reset), no keywords and no global
// values. Shaders registered since stay alive for the materials that use them; property ids stay
// the same for the whole run.
class ShaderReset {
 public:
  static void ResetForTests();
};

}  // namespace engine
