/*
 * Drives all faders as one cover, either over time or at once. The public methods only pick the
 * colours; FadeAll and SetAll apply them to the whole list.
 */
#include "ui/hud/widgets/IconTweenList.h"

#include "engine/core/TypeRegistry.h"
#include "task/WhenAll.h"

namespace orvane {

namespace {
// Transparent here is black with zero alpha, so both ends of a fade share the same colour and
// differ only in opacity.
constexpr engine::Color Clear(0, 0, 0, 0);
constexpr engine::Color Black(0, 0, 0, 1);
}  // namespace

task::Task<void> IconTweenList::FadeToBlackAsync(float duration, task::CancellationToken token) {
    return FadeAll(Clear, Black, duration, token);
}

task::Task<void> IconTweenList::FadeFromBlackAsync(float duration, task::CancellationToken token) {
    return FadeAll(Black, Clear, duration, token);
}

task::Task<void> IconTweenList::FadeAll(engine::Color from, engine::Color to, float duration,
                                        const task::CancellationToken& token) {
    std::vector<task::Task<void>> fades;
    fades.reserve(Faders.size());
    // Each fader gets the same duration and token. Entries are dereferenced directly, here and in
    // SetAll, so the list must hold no empty reference.
    for (const auto& fader : Faders) fades.push_back(fader->FadeAsync(from, to, duration, token));
    return task::WhenAll(std::move(fades));
}

int32_t IconTweenList::ResetAll() { return SetAll(Clear); }

int32_t IconTweenList::SetAllBlack() { return SetAll(Black); }

int32_t IconTweenList::SetAll(engine::Color color) {
    for (const auto& fader : Faders) fader->SetColorImmediate(color);
    return static_cast<int32_t>(Faders.size());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::IconTweenList, IconTweenList)
