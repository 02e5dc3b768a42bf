/*
 * Keeps a character in its downed pose and gives the get-up its voice. The pose hash lives in
 * savedHash_ across entries, so a re-entry depends on the same state object being used again. The
 * get-up template's OnEnter is defined here too, apart from its header.
 */
#include "character/modules/StateFlagBModule.h"
#include "gameplay/presentation/DecalSpawner.h"
#include "foundation/hooks/EventPlayback.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "presentation/assets/AssetKeys.h"
#include "states/kinda/downed/KindADownedState.h"
#include "states/kinda/downed/KindAGetUpBackState.h"
#include "states/kinda/downed/KindAGetUpFrontState.h"

#include "engine/core/Transform.h"

#include <limits>

namespace orvane {

void KindADownedState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&Owner())));
}

void KindADownedState::OnEnter() {
    KindACharacter& owner = Owner();
    CharacterAnimation& animation = Parts::Animation(owner);
    // Coming from 60, the current animation is not read, so the hash of the earlier entry
    // survives. If there was none it is still 0, and pose_ is used below.
    if (owner.PreviousStateId() != 60) savedHash_ = animation.CurrentStateHash();
    if (savedHash_ != 0)
        animation.SetLoopState(savedHash_);
    else
        animation.CrossFade(pose_, CharacterAnimation::DefaultTransitionRequest, std::numeric_limits<float>::max());
    Parts::Stop(owner);
    if (owner.PreviousStateId() == 72) {
        // No decal spawner in the scene: no mark.
        if (const engine::Ref<DecalSpawner> decals = GlobalGameState::Decals())
            decals->Spawn(owner.transform()->position(), false);
    }
}

void KindADownedState::HandleCommand(int32_t command) {
    if (command == 5) {
        if (EventPlayback::IsPlaying()) Send(5);
        return;
    }
    if (command == 71) {
        SendAgain(71);
        return;
    }
    Send(command);
}

template <int32_t Anim>
void KindAGetUpStateOf<Anim>::OnEnter() {
    if (Parts::InteractionLock()) return;
    const std::shared_ptr<CharacterParameterCalculator>& calculator = Parts::Status(Owner()).Calculator;
    // Without a calculator only the voice is lost; the end of the get-up is tested in
    // OnAnimatorState.
    if (!calculator) return;
    PlayCharacterSound(calculator->CharacterId(), AssetKeys::GetUpKeyA, AssetKeys::GetUpKeyB, -1, 1.0f);
}

// The header declares both instantiations extern, so they must be defined here, where the body of
// OnEnter is visible.
template class KindAGetUpStateOf<94>;
template class KindAGetUpStateOf<92>;

}  // namespace orvane
