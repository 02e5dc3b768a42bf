#include "engine/rendering/XRSettings.h"

namespace engine {

namespace {
struct XRState {
  bool enabled = false;
  RenderTextureDescriptor eye{1920, 1080, RenderTextureFormat::ARGB32, 0};
};
XRState& State() {
  static XRState s;
  return s;
}
}  // namespace

bool XRSettings::enabled() { return State().enabled; }
void XRSettings::set_enabled(bool v) { State().enabled = v; }
RenderTextureDescriptor XRSettings::eyeTextureDesc() { return State().eye; }
void XRSettings::SetEyeTextureDesc(const RenderTextureDescriptor& desc) { State().eye = desc; }
void XRSettings::Reset() { State() = XRState{}; }

}  // namespace engine
