#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace orvane {

class CharacterBase;

// The goal marker (in the objective window): over the goal character's head anchor or above the
// goal object, placed on the HUD canvas every frame.
class ObjectiveMarker : public engine::MonoBehaviour {
public:
    static constexpr float ObjectLift = 500.0f;
    static constexpr float CharacterLift = 300.0f;
    static constexpr float LargeCharacterLift = 400.0f;
    static constexpr std::int32_t LargeSizeClass = 1;

    engine::Ref<engine::Transform> anchor;
    engine::Ref<CharacterBase> character;
    bool overCharacter = false;

    // None is ignored.
    void SetCharacterTarget(const engine::Ref<CharacterBase>& target);
    void SetObjectTarget(const engine::Ref<engine::GameObject>& target);
    void PlaceOverCharacter();
    void PlaceOverObject();

    // Canvas units above the anchor for a character of the size class.
    static float LiftFor(std::int32_t sizeClass) { return sizeClass == LargeSizeClass ? LargeCharacterLift : CharacterLift; }
    // The character's size class; characters carry none yet, so 0.
    static std::int32_t SizeClassOf(const CharacterBase& character);

protected:
    void Start() override;

private:
    void PlaceAt(float lift);
};

}  // namespace orvane
