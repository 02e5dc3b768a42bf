/*
 * Hands out name keys through getters registered at run time, so that callers need not know the
 * classes behind them.
 */
#include "boot/scenes/SwitchNameKeys.h"

namespace orvane {

namespace {

const std::string& SwitchKeyOf(SwitchNameKeys::KeyFn* getter) {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string none;
    return getter ? getter() : none;
}

}  // namespace

const std::string& SwitchNameKeys::ProgressTextView() { return SwitchKeyOf(progressTextView_); }
const std::string& SwitchNameKeys::CaptureFadeOut() { return SwitchKeyOf(captureFadeOut_); }
const std::string& SwitchNameKeys::CaptureFadeIn() { return SwitchKeyOf(captureFadeIn_); }

void SwitchNameKeys::SetGetters(KeyFn* progressTextView, KeyFn* captureFadeOut, KeyFn* captureFadeIn) {
    progressTextView_ = progressTextView;
    captureFadeOut_ = captureFadeOut;
    captureFadeIn_ = captureFadeIn;
}

}  // namespace orvane
