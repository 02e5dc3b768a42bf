#pragma once

#include "character/commands/CharacterCommandSource.h"
#include "character/player/PlayerActionRelay.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/Fields.h"
#include "inputsys/InputAction.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orvane {

class GameplayActions;

// The player's command source: turns the gameplay actions of the input hub into commands (13 dodge,
// 64 hold, 17 and 20 attacks, 63 for either while the modifier is held at rest, 29 special, 12 jump,
// 62 menu) and a dead-zoned move vector, and passes the held buttons, the switch button and the
// interaction button to the player object through its relay. Holds its input handlers while enabled.
class PlayerInputBinder : public CharacterCommandSource {
public:
    static constexpr int32_t DodgeCommand = 13;
    static constexpr int32_t HoldCommand = 64;
    static constexpr int32_t AttackCommand = 17;
    static constexpr int32_t StrongAttackCommand = 20;
    static constexpr int32_t RestingAttackCommand = 63;
    static constexpr int32_t SpecialCommand = 29;
    static constexpr int32_t JumpCommand = 12;
    static constexpr int32_t MenuCommand = 62;

    engine::Ref<PlayerActionRelay> Relay;

    // Adds the action handlers (replacing any it holds); the input hub must be initialised.
    void Subscribe();
    // Removes every handler it added, the switch-release handler included.
    void Unsubscribe();
    // Publishes the move action's value, dead-zoned per axis, unless the stick rests and rested.
    void PollMove();
    // The move vector last published.
    const engine::Vector2& CurrentMove() const { return move_; }
    // Whether the switch-release handler is attached (from an accepted press until the release).
    bool HoldsSwitchRelease() const { return switchRelease_.has_value(); }

    // Follows the controller's take-overs: the body taken gets this source's commands and moves (its
    // check is bound to it), and when the player leaves a body for the partner the partner's check
    // gets them back. Without a relay or controller nothing is followed.
    void FollowControl();

    void Start() override { FollowControl(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void Update() override {
        BindControlledOnce();
        PollMove();
    }

    static void DescribeFields(engine::Fields<PlayerInputBinder>& f) { f("Relay", &PlayerInputBinder::Relay); }

private:
    using Context = inputsys::InputAction::CallbackContext;
    using ActionEvent = engine::Event<const Context&>;
    struct Hook {
        ActionEvent* event;
        ActionEvent::HandlerId id;
    };

    static GameplayActions Actions();
    // The relay's player controller; none without a relay.
    engine::Ref<PlayerController> Controller() const;
    // Binds the body the controller drives when the follow began with one already taken.
    void BindControlledOnce();
    bool bindControlledPending_ = false;
    void Add(ActionEvent& event, std::function<void()> handler);
    // 63 instead of the attack while the modifier is held and the move vector is at rest.
    void PublishAttack(int32_t command);
    void OnSwitchPressed();
    void OnSwitchReleased();
    void DetachSwitchRelease();

    engine::Vector2 move_ = engine::Vector2::zero();
    std::vector<Hook> hooks_;
    std::optional<Hook> switchRelease_;
};

}  // namespace orvane
