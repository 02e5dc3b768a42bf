/*
 * Keeps each fired shot in a list so that exit can end them all, while two further fields track
 * the latest one.
 */
#include "states/kinda/skills/state24/ActionState24_13.h"

namespace orvane {

void ActionState24_13::OnEnter() {
    shotEffect = {};
    shots.clear();
    KindAShotState::OnEnter();
}

void ActionState24_13::OnExit() {
    KindAShotState::OnExit();
    for (const auto& shot : shots) ShotMover::End(shot);
    shots.clear();
}

void ActionState24_13::Fire(const std::shared_ptr<HitDefinition>& cue) {
    ShotMover::Shot shot = ShotMover::FireFromSide(Owner(), cue, ShotEffectName, HitboxName, &CharacterParams::ProjectileStepB);
    // Copied before the move below, which may empty shot.
    shotEffect = shot.Effect;
    hitboxObject = shot.Hitbox;
    shots.push_back(std::move(shot));
}

}  // namespace orvane
