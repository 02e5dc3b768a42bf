#pragma once

#include "presentation/widgets/ICanvasFader.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "task/CancellationToken.h"
#include "task/Task.h"
#include "ui/CanvasGroup.h"

namespace orvane {

// Fades a canvas group in and out, asynchronously or at once; safe once its object is destroyed
// (reads give alpha 0 and hidden, nothing is written). Every fade and immediate call first kills the
// group's running tweens, so two fades never run on one group. A cancelled fade completes normally
// and leaves the alpha where its tween stopped.
class CanvasGroupFader : public engine::MonoBehaviour, public ICanvasFader {
public:
    static constexpr float HiddenAlpha = 0.01f;

    engine::Ref<ui::CanvasGroup> Group;

    // 0 once destroyed.
    float Alpha() const override;
    // Running tweens are not touched; nothing once destroyed.
    void SetAlpha(float alpha) override;
    // Destroyed, or alpha at most 0.01.
    bool IsHidden() const;
    bool IsDestroyed() const { return isDestroyed_; }

    // From the current alpha.
    task::Task<void> FadeToAsync(float to, float duration, task::CancellationToken token);
    // Sets from first (unless destroyed).
    task::Task<void> FadeAsync(float from, float to, float duration, task::CancellationToken token) override;
    void HideImmediate() override { SetAlphaImmediate(0.0f); }
    // Nothing once the object is gone; the immediate value wins over a fade it interrupts.
    void SetAlphaImmediate(float alpha) override;

    void OnDestroy() override { isDestroyed_ = true; }

    static void DescribeFields(engine::Fields<CanvasGroupFader>& f) { f("Group", &CanvasGroupFader::Group); }

private:
    bool isDestroyed_ = false;
};

}  // namespace orvane
