/*
 * Keeps the XR switch and the eye texture descriptor in one record, built on first use. Reset
 * assigns a new XRState, so the member defaults below are also the reset values.
 */
#include "engine/rendering/XRSettings.h"

namespace engine {

namespace {
struct XRState {
  bool enabled = false;
  RenderTextureDescriptor eye{1920, 1080, RenderTextureFormat::ARGB32, 0};
};
XRState& XRRecord() {
  static XRState s;
  return s;
}
}  // namespace

bool XRSettings::enabled() { return XRRecord().enabled; }
void XRSettings::set_enabled(bool v) { XRRecord().enabled = v; }
RenderTextureDescriptor XRSettings::eyeTextureDesc() { return XRRecord().eye; }
void XRSettings::SetEyeTextureDesc(const RenderTextureDescriptor& desc) { XRRecord().eye = desc; }
void XRSettings::Reset() { XRRecord() = XRState{}; }

}  // namespace engine
