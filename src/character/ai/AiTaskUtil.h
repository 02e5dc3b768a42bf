#pragma once

#include "foundation/scene/SceneNamedObjectRegistry.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class AiNavigationController;
class BehaviourTreeSwitch;
class CharacterBase;
class CharacterParameterCalculator;
class StatusSetup;
class PlayerController;

// What the game's behaviour-tree tasks share: how they reach a character's unit, controller and
// registered name, the scene's registry and player, the facing and view-cone rules, and the move
// vector they publish.
class AiTaskUtil {
public:
    // The name the player object is registered under in the scene registry.
    static constexpr const char* kPlayerObjectName = "Player";
    // The tag of the player's own characters.
    static constexpr const char* kPlayerTag = "Player";
    static constexpr float kDefaultViewRadius = 3.0f;
    static constexpr float kDefaultHalfAngle = 70.0f;

    // The character's unit component, or null.
    static StatusSetup* UnitOf(const CharacterBase* character);
    static CharacterParameterCalculator* CalculatorOf(const CharacterBase* character);
    // The unit's AI controller, or an empty reference.
    static engine::Ref<AiNavigationController> ControllerOf(const CharacterBase* character);
    // The decimal text of the character id its parameter calculator holds; empty without one.
    static std::string RegisteredNameOf(const CharacterBase& character);

    // The scene's registry of named objects, or null.
    static SceneNamedObjectRegistry* Registry();
    // The scene's player object when it is registered and exactly a player controller.
    static engine::Ref<PlayerController> FindPlayer();
    // The player's controlled character, or none.
    static engine::Ref<CharacterBase> PlayerCharacter();
    // The player's current body transform, or none.
    static engine::Ref<engine::Transform> PlayerBody();
    static bool HasPlayerTag(const CharacterBase& character);

    // The transform of a live component or object, without taking a reference (a null access when
    // it has none).
    static const engine::Transform& TransformOf(const engine::Component& component) {
        const engine::GameObject* object = component.gameObjectPtr();
        const engine::Transform* t = object ? object->transformPtr() : nullptr;
        if (!t) throw engine::NullReferenceException();
        return *t;
    }
    static const engine::Transform& TransformOf(const engine::GameObject& object) {
        const engine::Transform* t = object.transformPtr();
        if (!t) throw engine::NullReferenceException();
        return *t;
    }
    // The world position of a transform: a root one's is its local position, read in place; a
    // child's is worked out into `scratch`.
    static const engine::Vector3& PositionOf(const engine::Transform& transform, engine::Vector3& scratch) {
        if (transform.parentPtr()) [[unlikely]]
            return scratch = transform.position();
        return transform.localPosition();
    }
    // The object a reference points at; a null access when it is empty or destroyed.
    template <class T>
    static T& Live(const engine::Ref<T>& ref) {
        T* object = ref.get();
        if (!object) throw engine::NullReferenceException();
        return *object;
    }
    // The direction a character looks along: its transform's forward.
    static engine::Vector3 Facing(const engine::Transform& transform) { return transform.forward(); }
    // The view cone from `from`: within radius and within halfAngle degrees of its facing.
    static bool InCone(const engine::Transform& from, const engine::Vector3& target, float radius, float halfAngle);
    // (dx, dz) normalised (a vector of length at most 1e-5 gives zero) times speed.
    static engine::Vector2 Move(float dx, float dz, float speed) {
        const float length = std::sqrt(dx * dx + dz * dz);
        if (!(length > 1e-5f)) return engine::Vector2(0.0f, 0.0f);
        return engine::Vector2(dx / length * speed, dz / length * speed);
    }
    // The tiny move that turns a character without moving it: direction 0 to -X, 1 to +X, else zero.
    static engine::Vector2 TurnMove(int32_t direction);
    // Sets the switch's target and pushes it into the tree.
    static void SetSwitchTarget(BehaviourTreeSwitch& treeSwitch, const engine::Ref<engine::GameObject>& target);
};

// The transform of an object or component, remembered for the next ask about the same one. The
// held liveness makes "the same" an identity test (it cannot be reused while held), and a replaced
// transform reads as destroyed, so a remembered one is the object's current transform. The caller
// checks that the object itself lives.
class TransformLookup {
public:
    template <class T>
    const engine::Transform& Of(const engine::Ref<T>& object) {
        if (object.liveness() != owner_ || !transform_) [[unlikely]]
            return Find(object);
        return *transform_.raw();
    }

private:
    template <class T>
    [[gnu::noinline]] const engine::Transform& Find(const engine::Ref<T>& object) {
        const engine::Transform& t = AiTaskUtil::TransformOf(AiTaskUtil::Live(object));
        transform_ = engine::Ref<engine::Transform>(const_cast<engine::Transform*>(&t));
        owner_ = object.liveness();
        return t;
    }

    std::shared_ptr<engine::detail::Liveness> owner_;
    engine::Ref<engine::Transform> transform_;
};

}  // namespace orvane
