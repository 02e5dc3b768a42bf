/*
 * Keeps the device's capabilities as process-wide state that starts with everything supported.
 * Formats are recorded by exception: the set holds those switched off, so an empty set means all
 * are supported.
 */
#include "engine/rendering/SystemInfo.h"

#include <atomic>
#include <unordered_set>

namespace engine {

namespace {
// Relaxed order is enough for these flags, since each is read on its own and publishes no other
// data.
std::atomic<bool> instancing{true};
std::atomic<bool> reversedZ{true};

std::unordered_set<int32_t>& UnsupportedFormats() {
  static std::unordered_set<int32_t> formats;
  return formats;
}
}  // namespace

bool SystemInfo::supportsInstancing() { return instancing.load(std::memory_order_relaxed); }
bool SystemInfo::usesReversedZBuffer() { return reversedZ.load(std::memory_order_relaxed); }
void SystemInfo::SetSupportsInstancing(bool v) { instancing.store(v, std::memory_order_relaxed); }
void SystemInfo::SetUsesReversedZBuffer(bool v) { reversedZ.store(v, std::memory_order_relaxed); }

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  return !UnsupportedFormats().contains(static_cast<int32_t>(format));
}

// Repeating a call with the same value changes nothing.
void SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported) {
  if (supported) UnsupportedFormats().erase(static_cast<int32_t>(format));
  else UnsupportedFormats().insert(static_cast<int32_t>(format));
}

void SystemInfo::ResetForTests() {
  SetSupportsInstancing(true);
  SetUsesReversedZBuffer(true);
  UnsupportedFormats().clear();
}

}  // namespace engine
