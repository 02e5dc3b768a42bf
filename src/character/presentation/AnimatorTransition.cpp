#include "character/presentation/AnimatorTransition.h"

#include "character/StaticDefault.h"
#include "foundation/core/GlobalGameState.h"
#include "foundation/gamestate/QuestProgress.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

#include <vector>

namespace orvane {

int32_t AnimatorTransition::StateHash() {
    static const int32_t hash = engine::Animator::StringToHash(StateName);
    return hash;
}

const std::string& AnimatorTransition::Name() const { return StaticDefault<AnimatorTransition>::Value(); }

void AnimatorTransition::Play() {
    playing_ = true;
    Animator->gameObject()->SetActive(true);
    Animator->Play(StateHash());

    const engine::Ref<AnimatorTransition> self(this);
    const engine::Ref<engine::Animator> animator = Animator;
    subscription_.Dispose();
    // The first value is the state info from before this play (the play takes effect at the
    // animator's next update): it is passed over, so a replay does not end on the last run's end.
    subscription_ = rx::ObserveEveryValueChanged<engine::AnimatorStateInfo>(
                        [animator] { return animator->GetCurrentAnimatorStateInfo(0); }, this)
                        .Skip(1)
                        .Where([self](const engine::AnimatorStateInfo& info) {
                            return self && self->playing_ && info.shortNameHash() == StateHash() &&
                                   info.normalizedTime() >= 1.0f;
                        })
                        .First()
                        .Subscribe([self](const engine::AnimatorStateInfo&) {
                            if (self) self->playing_ = false;
                        });
    subscription_.AddTo(this);

    if (!AssetManager::HasInstance()) return;
    if (const auto sound = AssetManager::Instance()->GetAssetSlot79())
        SoundHelper::PlayWithParameters(sound, std::vector<sound::SoundParameter>{});
}

void AnimatorTransition::Stop() {
    // Without a current quest there are no signals to clear; the watch ends all the same.
    if (const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest()) {
        quest->SetStartPending(false);
        quest->SetEndPending(false);
    }
    subscription_.Dispose();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatorTransition, AnimatorTransition)
