#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/Graphic.h"

#include <string>

namespace orvane {

// Fades one UI graphic by colour and switches the graphic off while it is invisible. A cancelled
// fade leaves the colour where the tween stood and skips its final assignment. The operations other
// than GetColor and SetColor need the graphic (a null access without it).
class GraphicFader : public engine::MonoBehaviour {
public:
    // At or below this alpha the graphic counts as hidden.
    static constexpr float HiddenAlpha = 0.01f;

    engine::Ref<ui::Graphic> Target;

    // The graphic's colour; transparent black without a graphic.
    engine::Color GetColor() const;
    // False without a graphic. No tween kill, no visibility change.
    bool SetColor(engine::Color color);
    // Kills the graphic's tweens, sets the colour and applies visibility.
    void SetColorImmediate(engine::Color color);
    // SetColorImmediate to transparent black: the graphic ends disabled.
    void Refresh();
    // Alpha at most 0.01, or no main texture.
    bool IsHidden() const;
    // The graphic is enabled exactly when it is not hidden.
    void ApplyVisibility();
    void KillTweens();

    // Enables the graphic, tweens its colour to the target and, unless cancelled, sets the target
    // exactly and applies visibility. Earlier tweens are not killed.
    task::Task<void> FadeToAsync(engine::Color target, float duration, task::CancellationToken token);
    // As FadeToAsync, from the start colour.
    task::Task<void> FadeAsync(engine::Color start, engine::Color target, float duration, task::CancellationToken token);
    // The field's scene-change transitions, played through the scene director; the graphic is not
    // touched. Cancelling ends the wait (as a cancellation).
    task::Task<void> PlayInTransitionAsync(task::CancellationToken token);
    task::Task<void> PlayOutTransitionAsync(task::CancellationToken token);

    // The name keys of the transitions the field uses around its map changes.
    static const std::string& FieldInTransitionName();
    static const std::string& FieldOutTransitionName();

    static void DescribeFields(engine::Fields<GraphicFader>& f) { f("Target", &GraphicFader::Target); }

private:
    static task::Task<void> PlayTransitionAsync(std::string name, task::CancellationToken token);
};

}  // namespace orvane
