#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <cstdint>
#include <string_view>

namespace orvane {

// Fades the alpha of renderers over time without touching their shared materials: each material
// slot's property block gets the colour's alpha. One fade per renderer, advanced once per frame at
// the end of the frame's late updates; a cancelled fade jumps to its end alpha on its next step.
class RendererFade {
public:
    // The colour property whose alpha is faded.
    static constexpr std::string_view ColorPropertyName = "_BaseColor";

    // -1 until first needed.
    static int32_t ColorPropertyId() { return colorPropertyId_; }
    static void EnsureColorId();

    // One fade for the target's renderer, or with includeChildren for every renderer on the target
    // and its active children; completes when all of them have (at once when there is none).
    static task::Task<void> FadeAlphaAsync(const engine::Ref<engine::Component>& target, float from, float to,
                                           float duration, bool includeChildren, task::CancellationToken token);
    static task::Task<void> FadeRendererAsync(engine::Ref<engine::Renderer> renderer, float from, float to,
                                              float duration, task::CancellationToken token);
    // The first frame shows from; the alpha follows elapsed time, clamped to 0..1, until the duration
    // has run. A destroyed renderer ends the fade quietly; a duration of 0 or less sets to at once.
    static task::Task<void> FadeRendererCore(engine::Ref<engine::Renderer> renderer, float from, float to,
                                             float duration, task::CancellationToken token);
    // Writes the alpha into each of the first materialCount slots, keeping the colour a slot's block
    // already has (else its shared material's). A slot without a material and without a block colour
    // is a null access.
    static void SetAlpha(engine::Renderer& renderer, int32_t materialCount, engine::MaterialPropertyBlock& block,
                         float alpha);

private:
    static inline int32_t colorPropertyId_ = -1;
};

}  // namespace orvane
