#pragma once

namespace engine {

// What the graphics device can do. The stand-in's device is the Windows one its projections model:
// it supports GPU instancing and uses a reversed depth buffer. Tests may change either.
class SystemInfo {
 public:
  static bool supportsInstancing();
  static bool usesReversedZBuffer();

  static void SetSupportsInstancing(bool v);
  static void SetUsesReversedZBuffer(bool v);
};

}  // namespace engine
