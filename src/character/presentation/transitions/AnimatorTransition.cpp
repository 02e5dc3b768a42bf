#include "character/presentation/transitions/AnimatorTransition.h"

#include "boot/scenes/StaticDefault.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

#include <memory>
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
    // From the start: with the default start time a second play of the finished state would keep
    // its old time and end the effect before it showed.
    Animator->Play(StateHash(), -1, 0.0f);

    const engine::Ref<AnimatorTransition> self(this);
    const engine::Ref<engine::Animator> animator = Animator;
    subscription_.Dispose();
    // A play takes effect at the animator's next update: until the state is seen running anew the
    // info is the one from before (a finished earlier run of the same state included), and is passed over.
    auto restarted = std::make_shared<bool>(false);
    subscription_ = rx::ObserveEveryValueChanged<engine::AnimatorStateInfo>(
                        [animator] { return animator->GetCurrentAnimatorStateInfo(0); }, this)
                        .Where([self, restarted](const engine::AnimatorStateInfo& info) {
                            if (info.shortNameHash() != StateHash()) return false;
                            if (!*restarted) *restarted = info.normalizedTime() < 1.0f;
                            return *restarted && self && self->playing_ && info.normalizedTime() >= 1.0f;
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
