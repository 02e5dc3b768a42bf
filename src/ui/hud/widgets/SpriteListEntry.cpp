/*
 * Drives the fades of one picture, mostly through Fader, while Picture supplies the sprite, the
 * size, the place among siblings and the starting colour of a fade. Each async method first
 * compares the duration with ImmediateDuration: at or below it the end state is set and a
 * completed task returned, otherwise the fader's task is passed on with the token.
 */
#include "ui/hud/widgets/SpriteListEntry.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

namespace {
constexpr engine::Color White(1, 1, 1, 1);
constexpr engine::Color Transparent(0, 0, 0, 0);
constexpr engine::Color WhiteAt(float alpha) { return engine::Color(1, 1, 1, alpha); }
}  // namespace

void SpriteListEntry::ResetWhite() { Fader->SetColorImmediate(White); }

void SpriteListEntry::SetAlpha(float alpha) {
    engine::Color color = Fader->GetColor();
    color.a = alpha;
    Fader->SetColorImmediate(color);
}

task::Task<void> SpriteListEntry::ShowAsync(float duration, task::CancellationToken token) {
    Picture->SetNativeSize();
    Picture->transform()->SetAsLastSibling();
    if (duration <= ImmediateDuration) {
        ResetWhite();
        return task::CompletedTask();
    }
    // The start colour is written to the picture itself; the fader then leads from there to white.
    Picture->set_color(Transparent);
    return Fader->FadeToAsync(White, duration, std::move(token));
}

task::Task<void> SpriteListEntry::FadeOutAsync(float duration, task::CancellationToken token) {
    if (duration <= ImmediateDuration) {
        Clear();
        return task::CompletedTask();
    }
    return Fader->FadeToAsync(Transparent, duration, std::move(token));
}

task::Task<void> SpriteListEntry::FadeAsync(float from, float to, float duration, task::CancellationToken token) {
    // Unlike in ShowAsync, the picture may be missing here; the start alpha is then skipped.
    if (Picture) Picture->set_color(WhiteAt(from));
    if (duration <= ImmediateDuration) {
        Fader->SetColorImmediate(WhiteAt(to));
        return task::CompletedTask();
    }
    return Fader->FadeToAsync(WhiteAt(to), duration, std::move(token));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SpriteListEntry, SpriteListEntry)
