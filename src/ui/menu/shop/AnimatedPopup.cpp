/*
 * Plays the open state and closes the popup once it has run through. Enabling leads through Show
 * to Watch, whose per-frame check disables the component again; that runs Hide, which ends the
 * watch. Opening and closing both go through the enabled flag, and a new watch replaces the one
 * before.
 */
#include "ui/menu/shop/AnimatedPopup.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/QuestProgress.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "rx/ObservableSources.h"

namespace orvane {

int AnimatedPopup::OpenStateHash() {
    static const int hash = engine::Animator::StringToHash(OpenStateName);
    return hash;
}

void AnimatedPopup::Show() {
    SetOpenState(true);
    // A popup without an animator has nothing to play; it stays open until hidden.
    if (!PopupAnimator) return;
    PopupAnimator->gameObject()->SetActive(true);
    PopupAnimator->Play(OpenStateHash());
    Watch();
}

void AnimatedPopup::Watch() {
    watch_.Dispose();
    engine::Ref<AnimatedPopup> self(this);
    watch_ = rx::EveryUpdate().Subscribe([self](const int64_t&) {
        if (!self || !self->PopupAnimator) return;
        const engine::AnimatorStateInfo info = self->PopupAnimator->GetCurrentAnimatorStateInfo(0);
        // The hash test matters because the animator may still report another state just after
        // Play. A normalized time of 1.0 is one full run, so 0.97 keeps waiting.
        if (self->IsOpen() && info.shortNameHash() == OpenStateHash() && info.normalizedTime() >= 1.0f)
            self->SetOpenState(false);
    });
    watch_.AddTo(this);
}

void AnimatedPopup::Hide() {
    if (PopupAnimator) PopupAnimator->gameObject()->SetActive(false);
    if (const auto quest = GlobalGameState::CurrentQuest()) {
        quest->SetStartPending(false);
        quest->SetEndPending(false);
    }
    watch_.Dispose();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatedPopup, AnimatedPopup)
