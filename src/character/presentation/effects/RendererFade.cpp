/*
 * Fades renderer alpha through the property block of each material slot. FadeAlphaAsync and
 * FadeRendererAsync resolve the shared colour property id, then hand each renderer to
 * FadeRendererCore, which calls SetAlpha once per frame until the time is up. FadeRendererCore and
 * SetAlpha use that id without checking it, so anyone calling them directly must run EnsureColorId
 * first.
 */
#include "character/presentation/effects/RendererFade.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "task/WhenAll.h"
#include "task/Waits.h"

#include <vector>

namespace orvane {

void RendererFade::EnsureColorId() {
    if (colorPropertyId_ == -1) colorPropertyId_ = engine::Shader::PropertyToID(ColorPropertyName);
}

// This is a plain function, not a coroutine: target is read before it returns, so the caller's
// reference need not outlive the call.
task::Task<void> RendererFade::FadeAlphaAsync(const engine::Ref<engine::Component>& target, float from, float to,
                                              float duration, bool includeChildren, task::CancellationToken token) {
    EnsureColorId();
    std::vector<task::Task<void>> fades;
    if (includeChildren) {
        for (const auto& renderer : target->GetComponentsInChildren<engine::Renderer>())
            fades.push_back(FadeRendererCore(renderer, from, to, duration, token));
    } else if (auto renderer = target->GetComponent<engine::Renderer>()) {
        fades.push_back(FadeRendererCore(renderer, from, to, duration, token));
    }
    return task::WhenAll(std::move(fades));
}

task::Task<void> RendererFade::FadeRendererAsync(engine::Ref<engine::Renderer> renderer, float from, float to,
                                                 float duration, task::CancellationToken token) {
    EnsureColorId();
    co_await FadeRendererCore(std::move(renderer), from, to, duration, std::move(token));
}

task::Task<void> RendererFade::FadeRendererCore(engine::Ref<engine::Renderer> renderer, float from, float to,
                                                float duration, task::CancellationToken token) {
    engine::MaterialPropertyBlock block;
    // The slot count is fixed at the start, so slots added during the fade are not faded.
    const int32_t count = static_cast<int32_t>(renderer->sharedMaterials().size());
    // Going from 1 to 0 over 2 seconds gives a slope of -0.5, so the alpha at 0.5 seconds is 0.75.
    // The test avoids dividing by a duration of 0.
    const float slope = duration > 0.0f ? (to - from) / duration : 0.0f;
    float elapsed = 0.0f;
    while (true) {
        // Repeated after every yield, as the renderer may be destroyed between frames, and placed
        // ahead of the cancellation branch because that one writes to the renderer.
        if (!engine::Application::isPlaying() || !renderer || !renderer->gameObject()) co_return;
        if (token.IsCancellationRequested() || duration <= 0.0f) {
            SetAlpha(*renderer, count, block, to);
            co_return;
        }
        SetAlpha(*renderer, count, block, engine::Mathf::Clamp01(elapsed * slope + from));
        // Tested after the write, so the step that reaches the duration is still shown.
        if (elapsed >= duration) co_return;
        co_await task::Yield(task::PlayerLoopTiming::LastPostLateUpdate);
        elapsed += engine::Time::deltaTime();
    }
}

void RendererFade::SetAlpha(engine::Renderer& renderer, int32_t materialCount, engine::MaterialPropertyBlock& block,
                            float alpha) {
    if (materialCount <= 0) return;
    const std::vector<engine::Material*> materials = renderer.sharedMaterials();
    for (int32_t i = 0; i < materialCount; ++i) {
        block.Clear();
        // Loads the slot's own block first, so other properties set on it are written back
        // together with the new colour.
        renderer.GetPropertyBlock(block, i);
        engine::Color color;
        if (block.HasColor(colorPropertyId_)) {
            color = block.GetColor(colorPropertyId_);
        } else {
            // The count was taken when the fade began, so the list may be shorter by now; a slot
            // past its end is treated as having no material.
            engine::Material* material = i < static_cast<int32_t>(materials.size()) ? materials[i] : nullptr;
            if (!material) throw engine::NullReferenceException();
            color = material->GetColor(colorPropertyId_);
        }
        color.a = alpha;
        block.SetColor(colorPropertyId_, color);
        renderer.SetPropertyBlock(block, i);
    }
}

}  // namespace orvane
