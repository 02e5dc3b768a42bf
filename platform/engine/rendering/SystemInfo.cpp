#include "engine/rendering/SystemInfo.h"

#include <unordered_set>

namespace engine {

namespace {
std::unordered_set<int32_t>& UnsupportedFormats() {
  static std::unordered_set<int32_t> formats;
  return formats;
}
}  // namespace

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  return !UnsupportedFormats().contains(static_cast<int32_t>(format));
}

void SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported) {
  if (supported) UnsupportedFormats().erase(static_cast<int32_t>(format));
  else UnsupportedFormats().insert(static_cast<int32_t>(format));
}

}  // namespace engine
