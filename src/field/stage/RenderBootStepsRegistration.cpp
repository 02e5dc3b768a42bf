/*
 * Registers two callbacks with the boot during static initialisation: one creates the render
 * settings adjuster, the other a missing scale fitter.
 */
#include "boot/BootSteps.h"
#include "field/stage/RenderScaleFitter.h"
#include "field/stage/RenderSettingsAdjuster.h"

namespace orvane {
namespace {

[[maybe_unused]] const bool renderBootStepsRegistered = [] {
    BootSteps::SetRenderSettings([] { RenderSettingsAdjuster::Create(); });
    BootSteps::SetRenderScale([] { RenderScaleFitter::CreateIfMissing(); });
    return true;
}();

}  // namespace
}  // namespace orvane
