#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "ui/RectTransform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orvane {

class CharacterBase;
class CharacterStatus;
class HudPopupSequencer;
class HudPromptHub;
class InteractionPromptModel;
class PlayerController;
class ProximityObject;
class StatusSetup;

// What the HUD's prompts and markers look up every frame: the registered manager and its parts,
// the canvas they place themselves on, and the character data they read.
class HudPartLookup {
public:
    // The registered HUD root's manager, or none.
    static engine::Ref<HudPopupSequencer> Manager();
    static engine::Ref<HudPromptHub> PromptHub();
    // The manager's canvas rectangle, or null.
    static const ui::RectTransform* CanvasRect();
    // A HUD root with a manager and a UI camera: what placement needs besides its anchor.
    static bool CanPlace();
    // The local point of the manager's canvas under the world point; none without a camera, a HUD
    // or a canvas.
    static std::optional<engine::Vector2> Project(const engine::Vector3& world);
    // Puts the element at the projection of the world point (local (x, y, 0)); false when it cannot.
    static bool Place(engine::Transform& element, const engine::Vector3& world);

    // The character the player acts through: the controlled character once its body is bound, else
    // the partner; none without either.
    static engine::Ref<CharacterBase> CurrentCharacterOf(const PlayerController& player);
    // The event point of the view target in view, or none.
    static engine::Ref<ProximityObject> NearbyProximityObject(const PlayerController& player);

    static engine::Ref<engine::Transform> AnchorOf(const CharacterBase* character);
    // The character's id from its data record; -1 without one.
    static int64_t CharacterIdOf(const CharacterBase* character);
    static int32_t BodyIdOf(const CharacterBase* character);
    static std::string NameKeyOf(const CharacterBase* character);
    // The character's status component when it is a body's, else none.
    static engine::Ref<StatusSetup> StatusSetupOf(const CharacterBase* character);
    // The character's record in the status registry, looked up by its id; null without one.
    static std::shared_ptr<CharacterStatus> RegistryStatusOf(const CharacterBase* character);

    // Hands the owner of the prompt model's plain script holder in reach (the character on the
    // parent of its transform, or none) to set, now and at every change; the model, or none while
    // the prompt hub has none.
    static std::shared_ptr<InteractionPromptModel> FollowPlainTargetOwner(
        std::function<void(const engine::Ref<CharacterBase>&)> set);
};

}  // namespace orvane
