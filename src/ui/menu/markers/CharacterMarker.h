#pragma once

#include "foundation/character/CharacterBase.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

#include <optional>

namespace orvane {

// The bobbing marker above the character the HUD targets, on the HUD canvas: it follows the
// character's overhead anchor horizontally and sits higher while the HUD's field prompt shows.
class CharacterMarker : public engine::MonoBehaviour {
public:
    static constexpr float BobHeight = 10.0f;
    static constexpr float BobSeconds = 1.0f;
    static constexpr float RaisedOffset = 60.0f;
    static constexpr float LoweredOffset = 10.0f;

    engine::Ref<engine::Transform> Anchor;
    engine::Ref<CharacterBase> Target;
    float BaseY = 0.0f;
    bool Raised = false;
    bool Lowered = false;

    // The canvas point of a world position on the HUD canvas; none without a main camera or a
    // complete HUD (root, popup sequencer with its canvas, HUD camera).
    static std::optional<engine::Vector2> CanvasPoint(const engine::Vector3& world);
    // Whether the HUD's field prompt shows; false without one.
    static bool IsHudMarkerShown();

    // Bobs from BaseY up by BobHeight and back, without end; a running bob is replaced.
    void StartBob();
    // Drops the anchor, the bob and the per-frame update.
    void Clear();
    void SetTarget(const engine::Ref<CharacterBase>& target);
    void UpdateOffset(const engine::Vector2& point);
    void PlaceAt(const engine::Vector2& point, float offset);
    // Every frame: hides the marker without an anchor or a complete HUD, else follows the anchor.
    void Follow();

    const tween::TweenPtr& Bob() const { return tween_; }

    static void DescribeFields(engine::Fields<CharacterMarker>& f) { f("BaseY", &CharacterMarker::BaseY); }

protected:
    void Start() override;
    void OnEnable() override { StartBob(); }
    void OnDestroy() override;

private:
    void KillBob();

    tween::TweenPtr tween_;
    rx::Disposable subscription_;
};

}  // namespace orvane
