/*
 * Forwards each fade to the function given to SetFade and returns its task; without one, the
 * target is left untouched.
 */
#include "presentation/effects/AlphaFade.h"

namespace orvane {

task::Task<void> AlphaFade::FadeAlphaAsync(const engine::Ref<engine::Component>& target, float from, float to,
                                           float duration, bool includeChildren, task::CancellationToken token) {
    if (!fade_) return task::CompletedTask();
    return fade_(target, from, to, duration, includeChildren, std::move(token));
}

}  // namespace orvane
