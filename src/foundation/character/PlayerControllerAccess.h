#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace orvane {

class CharacterBase;
class PlayerController;

// The readers PlayerControllerAccess forwards to.
struct PlayerControllerReaders {
    engine::Ref<PlayerController> (*Find)(const engine::Ref<engine::Object>& object) = nullptr;
    // True for the player controller itself, false for a class derived from it.
    bool (*IsPlain)(const PlayerController& player) = nullptr;
    engine::Ref<CharacterBase> (*Home)(const PlayerController& player) = nullptr;
    engine::Ref<CharacterBase> (*Driven)(const PlayerController& player) = nullptr;
    bool (*BodyBound)(const PlayerController& player) = nullptr;
    engine::Ref<engine::Transform> (*TargetBody)(const PlayerController& player) = nullptr;
};

// What code below the character framework reads of the scene's player controller, the object the
// scene's object registry holds under ObjectName: the bodies it drives. The framework sets the
// readers when the library loads; unset, no object is found as the controller.
class PlayerControllerAccess {
public:
    static constexpr const char* ObjectName = "Player";

    using Readers = PlayerControllerReaders;

    // The object as the player controller; empty when it is none (or nothing set the readers).
    static engine::Ref<PlayerController> Find(const engine::Ref<engine::Object>& object) {
        return readers_.Find ? readers_.Find(object) : engine::Ref<PlayerController>();
    }
    // The object the scene's registry (GlobalGameState::SceneObjects) holds under ObjectName, or none.
    static engine::Ref<engine::Object> SceneObject();
    // That object as the player controller, or none.
    static engine::Ref<PlayerController> InScene() { return Find(SceneObject()); }
    static bool IsPlain(const PlayerController& player) { return readers_.IsPlain(player); }
    // The home body, and the character driven besides it.
    static engine::Ref<CharacterBase> HomeCharacter(const PlayerController& player) { return readers_.Home(player); }
    static engine::Ref<CharacterBase> DrivenCharacter(const PlayerController& player) {
        return readers_.Driven(player);
    }
    // The take-over target's body.
    static engine::Ref<engine::Transform> TargetBody(const PlayerController& player) {
        return readers_.TargetBody(player);
    }
    // The body the player is on: the driven character once its body is bound, else the home body.
    static engine::Ref<CharacterBase> ActiveCharacter(const PlayerController& player) {
        return readers_.BodyBound(player) ? readers_.Driven(player) : readers_.Home(player);
    }

    static void SetReaders(const Readers& readers) { readers_ = readers; }

private:
    static inline constinit Readers readers_{};
};

}  // namespace orvane
