#include "boot/scenes/SwitchNameKeys.h"
#include "character/presentation/transitions/CaptureFadeInTransition.h"
#include "character/presentation/transitions/CaptureFadeOutTransition.h"
#include "character/presentation/transitions/ProgressTextLoadingView.h"
#include "boot/scenes/StaticDefault.h"

namespace orvane {
namespace {

// The scene switches below the framework name its loading view and capture fades by these keys.
const bool switchNameKeysRegistered = [] {
    SwitchNameKeys::SetGetters(&StaticDefault<ProgressTextLoadingView>::Value,
                               &StaticDefault<CaptureFadeOutTransition>::Value,
                               &StaticDefault<CaptureFadeInTransition>::Value);
    return true;
}();

}  // namespace
}  // namespace orvane
