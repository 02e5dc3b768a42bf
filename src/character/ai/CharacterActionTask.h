#pragma once

#include "character/ai/BehaviourTreeSwitch.h"
#include "character/ai/AiNavigationController.h"
#include "character/ai/AiTaskUtil.h"
#include "foundation/character/CharacterBase.h"

#include "bt/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>

namespace orvane {

// What every game task does to its character: publish a command or a move into the AI command
// source, call the character, read its state, reach its AI controller.
template <class KitTask>
class CharacterTaskBase : public KitTask {
public:
    engine::Ref<CharacterBase> character;
    engine::Ref<BehaviourTreeSwitch> commandSource;

protected:
    // A command into the command source; nothing without one.
    void Publish(int32_t command) const {
        if (BehaviourTreeSwitch* source = commandSource.get()) source->Publish(command);
    }
    [[gnu::always_inline]] void PublishMove(const engine::Vector2& move) const {
        if (!commandSource) return;
        // The move stream's sender is taken once per source; the held liveness makes the comparison
        // an identity test (it cannot be reused while held).
        if (moveSenderOwner_ != commandSource.liveness()) [[unlikely]]
            TakeMoveSender();
        moveSender_.OnNext(move);
    }
    void StopCharacter() const { character->ReceiveMoveInput(engine::Vector2(0.0f, 0.0f)); }
    int32_t State() const { return character->CurrentStateId(); }
    engine::Ref<AiNavigationController> Controller() const { return AiTaskUtil::ControllerOf(character.get()); }
    bt::TaskStatus Result(bool success) const { return success ? bt::TaskStatus::Success : bt::TaskStatus::Failure; }

private:
    [[gnu::noinline]] void TakeMoveSender() const {
        moveSender_ = commandSource.raw()->MoveInput.GetSender();
        moveSenderOwner_ = commandSource.liveness();
    }

    mutable std::shared_ptr<engine::detail::Liveness> moveSenderOwner_;
    mutable rx::Subject<engine::Vector2>::Sender moveSender_;
};

// An action task on the first character of its object or the object's children.
class CharacterActionTask : public CharacterTaskBase<bt::Action> {
public:
    void OnAwake() override {
        character = gameObject()->GetComponentInChildren<CharacterBase>();
        commandSource = gameObject()->GetComponent<BehaviourTreeSwitch>();
    }
};

// A task that looks: on the object's own character, with the view-cone test.
class CharacterViewTask : public CharacterTaskBase<bt::Action> {
public:
    void OnAwake() override {
        commandSource = gameObject()->GetComponent<BehaviourTreeSwitch>();
        character = gameObject()->GetComponent<CharacterBase>();
    }
    // The target within radius of this object and within halfAngle degrees of its facing.
    bool IsInView(const engine::Component& target, float radius, float halfAngle) const {
        return AiTaskUtil::InCone(*transform(), target.transform()->position(), radius, halfAngle);
    }
};

}  // namespace orvane
