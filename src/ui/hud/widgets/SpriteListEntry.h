#pragma once

#include "presentation/widgets/GraphicFader.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/Image.h"

namespace orvane {

// One still picture of a sprite list: an image and the fader of its graphic. Durations of 0.01 s
// or less act at once.
class SpriteListEntry : public engine::MonoBehaviour {
public:
    static constexpr float ImmediateDuration = 0.01f;

    engine::Ref<GraphicFader> Fader;
    engine::Ref<ui::Image> Picture;

    engine::Ref<engine::Sprite> Sprite() const { return Picture->sprite(); }
    void SetSprite(engine::Ref<engine::Sprite> sprite) { Picture->set_sprite(std::move(sprite)); }

    // Transparent black, graphic disabled.
    void Clear() { Fader->Refresh(); }
    // White at once.
    void ResetWhite();
    // The current colour with this alpha, at once.
    void SetAlpha(float alpha);

    // Native size, drawn on top, then faded from transparent black to white.
    task::Task<void> ShowAsync(float duration, task::CancellationToken token);
    // To transparent black.
    task::Task<void> FadeOutAsync(float duration, task::CancellationToken token);
    // White, from one alpha to another (the start is set without a tween kill).
    task::Task<void> FadeAsync(float from, float to, float duration, task::CancellationToken token);

    static void DescribeFields(engine::Fields<SpriteListEntry>& f) {
        f("Fader", &SpriteListEntry::Fader)("Picture", &SpriteListEntry::Picture);
    }
};

}  // namespace orvane
