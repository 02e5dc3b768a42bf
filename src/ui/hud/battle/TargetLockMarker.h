#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

namespace orvane {

class CharacterBase;
class PlayerController;

// The lock marker over the target character's head: follows the target (at the nearer side edge
// when it is off screen), keeps the player's moving character facing it, asks for the next target
// when the target enters state 72 and removes itself when the battle ends.
class TargetLockMarker : public engine::MonoBehaviour {
public:
    static constexpr std::int32_t RetargetState = 72;
    static constexpr float HeadHeightFactor = 2.5f;
    static constexpr const char* NoCanvasLog = "TargetLockMarker: no canvas, HUD camera or main camera; the marker stays";

    engine::Ref<ui::RectTransform> canvasRect;
    // The target's last canvas point (z 0).
    engine::Vector3 anchorPoint;
    engine::Ref<CharacterBase> target;
    engine::Ref<PlayerController> player;

    void SetTarget(const engine::Ref<CharacterBase>& character);
    // The canvas point of the head above the world point (the target's scale); (0, 0) with a warning
    // when a canvas, the HUD root, its UI camera or the main camera is missing.
    engine::Vector2 WorldToCanvas(const engine::Vector3& world) const;
    void UpdateMarker();

    // The world point above a character's head.
    static engine::Vector3 HeadPoint(const CharacterBase& character);
    static engine::Ref<PlayerController> FindPlayer();

protected:
    void Awake() override;
    void LateUpdate() override { UpdateMarker(); }
    void OnDestroy() override;

private:
    void FaceTarget();
};

}  // namespace orvane
