/*
 * Installs the renderer fade as the function behind AlphaFade during static initialisation.
 */
#include "character/presentation/effects/RendererFade.h"
#include "presentation/effects/AlphaFade.h"

namespace orvane {
namespace {

const bool alphaFadeRegistered = [] {
    AlphaFade::SetFade(&RendererFade::FadeAlphaAsync);
    return true;
}();

}  // namespace
}  // namespace orvane
