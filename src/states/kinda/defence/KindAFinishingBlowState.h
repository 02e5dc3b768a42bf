#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

class HitDefinition;
class HitTargetLog;

// The finishing blow (id 68) on the character that last hit the owner (its victim): faces it along
// x, plays animation 157 (forced back whenever something replaces it), and at the strike signal
// lunges at the victim and delivers one attack, with the meal bonus for the player side. With the
// battle's defeat overrides on the victim is defeated outright. The body sits on the finisher layer
// meanwhile; entry restores the world speed, counts the play record and plays the voice.
class KindAFinishingBlowState : public KindAStateOf<68> {
public:
    static constexpr int32_t Animation = 157;
    static constexpr int32_t MealKind = 9;
    // The voice: the voice category and this key.
    static constexpr std::string_view VoiceKey = "finish";

    // The bonus of the player side: rate x strength to the nearest integer, halves to even.
    static int32_t MealBonus(float rate, int32_t strength);

    bool DefeatFromGuard() const { return defeatFromGuard_; }
    bool DefeatOtherwise() const { return defeatOtherwise_; }
    bool Done() const { return done_; }
    const std::shared_ptr<HitDefinition>& Definition() const { return definition_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    // The strike.
    void OnRelayTick1() override;
    // The hit definition of the strike.
    void OnRelayEvent1(const std::any& payload) override;
    void OnExit() override;
    void HandleCommand(int32_t command) override;

private:
    // The recorded victim, or none.
    engine::Ref<CharacterBase> Victim() const;
    void FaceVictim(const CharacterBase& victim);

    std::shared_ptr<HitDefinition> definition_;
    int savedLayer_ = 0;
    engine::Ref<HitTargetLog> target_;
    bool done_ = false;
    bool defeatFromGuard_ = false;
    bool defeatOtherwise_ = false;
};

}  // namespace orvane
