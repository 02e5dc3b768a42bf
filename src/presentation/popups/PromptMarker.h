#pragma once

#include "foundation/character/CharacterBase.h"
#include "presentation/effects/PooledEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane {

// The marker over a character the game state published as a prompt target. While it is open the
// world runs at PromptSpeed and its gauge empties over GaugeSeconds; once the gauge is empty or the
// character leaves its prompt states it plays its closing animation, the world returns to normal
// speed, and the end of that animation removes the marker. A target destroyed, or the marker
// disabled, while open gives the world its normal speed back.
class PromptMarker : public engine::MonoBehaviour {
public:
    // The closing animation's own end removes the marker: the closed state is the closing state.
    static constexpr std::string_view ClosingStateName = "Close";
    static constexpr std::string_view ClosedStateName = ClosingStateName;
    static constexpr float PromptSpeed = 0.1f;
    static constexpr float GaugeSeconds = 0.5f;
    // The state kinds that keep the window open.
    static constexpr std::array<std::int32_t, 3> PromptStateKinds{64, 13, 14};

    // Set in the prefab.
    engine::Ref<ui::Image> Gauge;
    engine::Ref<engine::Animator> MarkerAnimator;
    // Shown only over characters with the player tag; may be absent.
    engine::Ref<engine::GameObject> TagIndicator;

    // Set by the spawner and by Show.
    engine::Ref<ui::RectTransform> Area;
    engine::Ref<CharacterBase> Target;
    engine::Ref<PooledEffect> Effect;
    engine::Vector3 LastLocalPosition;

    // Opens the marker over the character: its sound and effect, the full gauge emptying.
    void Show(const engine::Ref<CharacterBase>& character);
    void LateUpdate() override;
    void OnDisable() override;
    // The target's point above its head in the area, or none (no camera, HUD or area).
    std::optional<engine::Vector2> GetTargetLocalPoint() const;

    // Whether the window (slow motion) is open.
    bool IsWindowOpen() const { return windowOpen_; }

    static void DescribeFields(engine::Fields<PromptMarker>& f) {
        f("Gauge", &PromptMarker::Gauge)("MarkerAnimator", &PromptMarker::MarkerAnimator)(
            "TagIndicator", &PromptMarker::TagIndicator);
    }

private:
    float GaugeFill() const { return Gauge ? Gauge->fillAmount() : 0.0f; }
    void Follow();
    static void ApplySlowMotion();
    static void RestoreSpeed();
    // Ends the window: the target's flag cleared (when it lives) and the world at normal speed.
    void EndWindow();

    bool windowOpen_ = false;
};

}  // namespace orvane
