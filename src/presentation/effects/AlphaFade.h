#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

namespace orvane {

// The renderer alpha fade as code below the character framework starts it. The framework's
// renderer fade sets the fade when the library loads; without it a fade completes at once.
class AlphaFade {
public:
    using FadeFn = task::Task<void>(const engine::Ref<engine::Component>& target, float from, float to,
                                    float duration, bool includeChildren, task::CancellationToken token);

    // Fades the target's renderer, or with includeChildren every renderer on it and its active children.
    static task::Task<void> FadeAlphaAsync(const engine::Ref<engine::Component>& target, float from, float to,
                                           float duration, bool includeChildren, task::CancellationToken token);

    static void SetFade(FadeFn* fade) { fade_ = fade; }

private:
    static inline constinit FadeFn* fade_ = nullptr;
};

}  // namespace orvane
