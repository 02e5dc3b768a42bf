/*
 * Turns quest events into popups shown one after another. The subscriptions made in Start just
 * record ids; OnUpdate picks what to show next, and ShowAccepted or ShowCompleted fills and
 * activates the panel. While Animating is set, OnUpdate polls TryFinish, which at the end of the
 * opening animation has ArmConfirm hang a handler on the back action. That handler closes the
 * popup or, with completions still queued, sets Chaining so that a later update shows another
 * inside the open popup. Open adds the Ui input lock, but Close leaves it to the confirm handlers
 * to remove.
 */
#include "presentation/popups/QuestNoticePopup.h"

#include "presentation/scene/IGameObjectList.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "input/InputHub.h"
#include "input/UIActions.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/time/WorldPauseController.h"
#include "save/AchievementService.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tween/DOTween.h"
#include "tween/ShortcutsGraphic.h"

#include <algorithm>

namespace orvane {

namespace {

// An animator on an inactive object reads no state; a disabled one on an active object keeps the
// state it stopped in (so a chained completion, whose animator was stopped at its end, is finished).
bool Finished(const engine::Ref<engine::Animator>& animator) {
    return animator && animator->gameObject()->activeInHierarchy() &&
           AnimStateInfoExt::IsFinished(animator->GetCurrentAnimatorStateInfo(0));
}

template <class Row>
bool HasRow(int32_t id) {
    return MasterDataHost::Instance()->Contains<Row>(id);
}

template <class Row>
Row RowOf(int32_t id) {
    return MasterDataHost::Instance()->Get<Row>(id);
}

// Walks the table in its own order, so the first of several rows with the same name wins. With
// onlyNew, active and cleared quests are passed over and a later row may still match. A table that
// gives no rows yields -1 as well.
template <class Row>
int32_t FindByName(const std::string& name, bool onlyNew) {
    const auto rows = MasterDataHost::Instance()->GetAll<Row>();
    if (!rows) return -1;
    for (const Row& row : *rows) {
        if (Row::Text(row->CharacterKey()) != name) continue;
        const int32_t id = row->Id();
        if (onlyNew && (GameState::Collection.IsActive(id) || GameState::Collection.IsCleared(id))) continue;
        return id;
    }
    return -1;
}

void SetActive(const engine::Ref<engine::Component>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// The slot is a pointer to an AssetManager getter, called once an instance is known to exist, so
// callers can name a sound without checking for the manager.
void PlaySound(engine::Ref<sound::SoundEvent> (AssetManager::*slot)() const) {
    if (!AssetManager::HasInstance()) return;
    // No parameters: the play uses the event's own settings.
    SoundHelper::PlayWithParameters((AssetManager::Instance().get()->*slot)(),
                                    std::vector<sound::SoundParameter>{});
}

void SetSortingOrder(int32_t order) {
    if (const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager()) sequencer->SetSortingOrder(order);
}

}  // namespace

void QuestNoticePopup::Start() {
    if (const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager())
        sequencer->SetQuestPopup(engine::Ref<QuestNoticePopup>(this));
    // The collection's streams live as long as the process: the subscriptions end with this popup.
    accepted_ = GameState::Collection.RegisteredEvents().Subscribe([this](const int32_t& id) { OnQuestAccepted(id); });
    completed_ = GameState::Collection.ClearedEvents().Subscribe([this](const int32_t& id) { OnQuestCompleted(id); });
}

void QuestNoticePopup::OnDestroy() {
    accepted_.Dispose();
    completed_.Dispose();
    // The back action's handler captures this too, so it has to go before the popup does.
    Detach();
    // Another popup may have taken the place in the manager since Start; it is cleared only if it
    // still holds this one.
    if (const engine::Ref<IHudManager> sequencer = IHudRoot::CurrentManager())
        if (sequencer->GetQuestPopup().raw() == this) sequencer->SetQuestPopup({});
}

// One slot holds the waiting acceptance, so a later one replaces it: ids 4 and then 9 before the
// next showing leave 9.
void QuestNoticePopup::OnQuestAccepted(int32_t id) {
    PendingAcceptedId = id;
    IsMain = HasRow<QuestData>(id);
}

void QuestNoticePopup::OnUpdate() {
    // The update that sees the animation end arms the confirmation and starts nothing new.
    if (Animating) {
        if (TryFinish()) return;
    }
    const engine::Ref<IHudRoot> hud = IHudRoot::Current();
    if (!hud) return;
    // Outside a chain, a popup waits for active gameplay and for the open one to close. A chain
    // skips both tests, because IsOpen stays true between its completions.
    if (!Chaining && (!IHudRoot::IsGameplayActive() || IsOpen)) return;
    // A chain moves on only once the completion shown has been confirmed.
    if (Chaining && ShownCompletedId != 0) return;
    // A waiting acceptance goes ahead of the queued completions.
    if (PendingAcceptedId != 0) {
        ShowAccepted();
        return;
    }
    for (auto it = CompletedQueue.rbegin(); it != CompletedQueue.rend(); ++it) {
        if (*it == 0) continue;
        const int32_t id = *it;
        // A reverse iterator's base lies one past its element, so the base of the next one is the
        // element itself: with {5, 7} the first pass erases 7 and leaves {5}. The id is copied
        // beforehand and the loop is left afterwards, since erasing invalidates the iterator.
        CompletedQueue.erase(std::next(it).base());
        ShowCompleted(id);
        return;
    }
}

void QuestNoticePopup::ShowAccepted() {
    Open();
    if (IsMain) {
        MainAcceptedPanel->gameObject()->SetActive(true);
        MainAcceptedPanel->SetQuest(RowOf<QuestData>(PendingAcceptedId));
    } else {
        ResidualAcceptedPanel->gameObject()->SetActive(true);
        ResidualAcceptedPanel->SetQuest(RowOf<ResidualThoughtsQuestData>(PendingAcceptedId));
    }
    // Reset after the panel has read its row by this id; 0 tells OnUpdate that no acceptance
    // waits.
    PendingAcceptedId = 0;
    PlaySound(&AssetManager::GetAssetSlot65);
    Animating = true;
}

// Shows one completion, as a fresh popup or inside the one a chain keeps open. In a chain of one
// kind the animator stays disabled in its end state, so the next update can arm the confirmation
// without a second opening animation.
void QuestNoticePopup::ShowCompleted(int32_t id) {
    ShownCompletedId = id;
    // Read before the new kind overwrites it, as a mixed chain must know which panel to hide.
    const bool previousIsMain = CompletedIsMain;
    // Decided by the completed id itself: a completion need not follow an acceptance of its kind
    // (after a load there is none). Only a residual-thought row makes it one; anything else is shown
    // as a main quest, whose confirmation neither saves nor changes the map.
    CompletedIsMain = !HasRow<ResidualThoughtsQuestData>(id);
    const auto& animator = CompletedIsMain ? MainCompletedAnimator : ResidualCompletedAnimator;
    if (Chaining) {
        if (CompletedIsMain != previousIsMain) {
            // A chain into the other kind: its own popup opens in place of the one shown before
            // (whose stopped animator must not end the new watch).
            SetActive(CompletedPanel(previousIsMain), false);
            const auto& previous = previousIsMain ? MainCompletedAnimator : ResidualCompletedAnimator;
            if (previous) previous->gameObject()->SetActive(false);
            animator->gameObject()->SetActive(true);
            animator->set_enabled(true);
        }
        // ConfirmCompleted hides this object between two completions, so each chained one switches
        // it on again.
        SetActive(CompletedIsMain ? MainCompletedChain : ResidualCompletedChain, true);
    } else {
        Open();
        animator->gameObject()->SetActive(true);
        animator->set_enabled(true);
    }
    if (CompletedIsMain) {
        const QuestData row = RowOf<QuestData>(id);
        MainCompletedPanel->SetQuest(row);
        if (ItemReward) ItemReward->Show(row);
    } else {
        const ResidualThoughtsQuestData row = RowOf<ResidualThoughtsQuestData>(id);
        ResidualCompletedPanel->SetQuest(row);
        if (QuestReward) QuestReward->Show(row);
    }
    // The completion that opens the popup plays the sound; chained ones follow silently.
    if (!Chaining) PlaySound(&AssetManager::GetAssetSlot12);
    Animating = true;
    if (CompletedIsMain) {
        AchievementService::Instance()->CheckQuestTableA();
    } else {
        AchievementService::Instance()->CheckQuestTableB();
    }
}

void QuestNoticePopup::Open() {
    IsOpen = true;
    FadeGraphic->set_enabled(true);
    engine::Color color = FadeGraphic->color();
    // Close disables the graphic but keeps its alpha, so the fade is set back to clear here. It is
    // linear over 0.5 seconds: after 0.25 seconds the alpha is 0.5.
    color.a = 0.0f;
    FadeGraphic->set_color(color);
    tween::DOFade(FadeGraphic.get(), 1.0f, BackdropFadeSeconds)->SetEase(tween::Ease::Linear);
    SetSortingOrder(FrontSortingOrder);
    InputHub::AddLock(InputLock::Ui);
    GlobalGameState::GetWorldPause();
    GlobalGameState::WorldPause()->Pause();
}

// Ends the showing but hides no panel; the confirm handlers do that, as they know which kind is
// up.
void QuestNoticePopup::Close() {
    SetSortingOrder(0);
    if (const auto pause = GlobalGameState::WorldPause()) pause->Resume();
    FadeGraphic->set_enabled(false);
    IsOpen = false;
}

bool QuestNoticePopup::AnyPopupFinished() const {
    return Finished(MainAcceptedAnimator) || Finished(MainCompletedAnimator) || Finished(ResidualAcceptedAnimator) ||
           Finished(ResidualCompletedAnimator);
}

bool QuestNoticePopup::TryFinish() {
    if (!Animating) return false;
    if (!AnyPopupFinished()) return false;
    // Cleared so that the handler is armed once per showing and not again on every later update.
    Animating = false;
    ArmConfirm();
    return true;
}

inputsys::InputAction* QuestNoticePopup::BackAction() {
    IGameInputActions* actions = InputHub::Actions();
    return actions ? actions->UI().Action03() : nullptr;
}

// Chooses the handler by which animator has finished, so it belongs after AnyPopupFinished has
// returned true; with none finished, nothing is armed.
void QuestNoticePopup::ArmConfirm() {
    inputsys::InputAction* back = BackAction();
    if (!back) return;
    // Drops a handler armed earlier, so that one press cannot run two confirmations.
    Detach();
    if (Finished(MainAcceptedAnimator) || Finished(ResidualAcceptedAnimator)) {
        back->started.Add([this](const inputsys::InputAction::CallbackContext&) { ConfirmAccepted(); }, this);
    } else if (Finished(MainCompletedAnimator) || Finished(ResidualCompletedAnimator)) {
        back->started.Add([this](const inputsys::InputAction::CallbackContext&) { ConfirmCompleted(); }, this);
    } else {
        return;
    }
    // Kept so that Detach removes the handler from the very action it was added to, whatever
    // BackAction returns by then.
    armedOn_ = back;
}

// Does nothing when no handler is armed, so callers need not check first.
void QuestNoticePopup::Detach() {
    if (armedOn_) armedOn_->started.RemoveOwner(this);
    armedOn_ = nullptr;
}

void QuestNoticePopup::ConfirmAccepted() {
    Close();
    // The two panels differ in type, so both are converted to the component reference that the
    // conditional expression needs as its common type.
    SetActive(IsMain ? engine::Ref<engine::Component>(MainAcceptedPanel)
                     : engine::Ref<engine::Component>(ResidualAcceptedPanel),
              false);
    Detach();
    InputHub::RemoveLock(InputLock::Ui);
    if (!IsMain) ShowCutIn();
}

void QuestNoticePopup::ShowCutIn() {
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (!CutIn || !quest) return;
    // Set before the activation, so that code run by it already sees the flag.
    quest->CutInShowing = true;
    CutIn->gameObject()->SetActive(true);
}

void QuestNoticePopup::ConfirmCompleted() {
    const auto& animator = CompletedIsMain ? MainCompletedAnimator : ResidualCompletedAnimator;
    // With completions left, the popup stays open, the world paused and the lock held. Stopping
    // the animator keeps its end state for the next completion of this kind.
    if (!CompletedQueue.empty()) {
        animator->set_enabled(false);
        SetActive(CompletedIsMain ? MainCompletedChain : ResidualCompletedChain, false);
        Chaining = true;
        Detach();
        // The zero lets OnUpdate past its chain check: with {5} queued when 7 is confirmed, a
        // later update shows 5.
        ShownCompletedId = 0;
        return;
    }
    Chaining = false;
    Close();
    // Whichever kind's panel shows (a mixed chain may have shown both).
    SetActive(CompletedPanel(true), false);
    SetActive(CompletedPanel(false), false);
    Detach();
    InputHub::RemoveLock(InputLock::Ui);
    // Has to come before the reset below, because ConfirmResidual finds the completed row by
    // ShownCompletedId.
    if (!CompletedIsMain) ConfirmResidual();
    ShownCompletedId = 0;
}

engine::Ref<engine::Component> QuestNoticePopup::CompletedPanel(bool main) const {
    return main ? engine::Ref<engine::Component>(MainCompletedPanel) : engine::Ref<engine::Component>(ResidualCompletedPanel);
}

// Starts a save, then changes to the completed quest's map without waiting for the save's result.
// If the map list or the current quest is absent, it logs an error and does neither.
void QuestNoticePopup::ConfirmResidual() {
    const engine::Ref<IGameObjectList> maps = IGameObjectList::FindHub();
    const std::shared_ptr<QuestProgress> quest = GlobalGameState::CurrentQuest();
    if (!maps || !quest) {
        engine::Debug::LogError(NoMapControllerLog);
        return;
    }
    const ResidualThoughtsQuestData completed = RowOf<ResidualThoughtsQuestData>(ShownCompletedId);
    // A scene entered with the soul selects no quest row; saving with that empty row would put the
    // play-through on no map at the origin, so the completed quest's own place is saved instead.
    if (quest->CurrentRow()) {
        // The saved map comes from the row of the quest under way, which may differ from the
        // completed one, and pairs with the position held in the same progress object.
        const int32_t saveMap = RowOf<ResidualThoughtsQuestData>(quest->CurrentRow()->Id())->MapId();
        GameState::SaveAsync(saveMap, quest->GetPositionA()).Forget();
    } else {
        GameState::SaveAsync(completed->MapId(),
                             engine::Vector3(completed->EntryX(), completed->EntryY(), completed->EntryZ()))
            .Forget();
    }
    maps->ChangeMap(completed->MapId());
}

int32_t QuestNoticePopup::FindNewQuestId(const std::string& name) { return FindByName<QuestData>(name, true); }

int32_t QuestNoticePopup::FindNewResidualQuestId(const std::string& name) {
    return FindByName<ResidualThoughtsQuestData>(name, true);
}

int32_t QuestNoticePopup::FindQuestIdByName(const std::string& name) { return FindByName<QuestData>(name, false); }

// Looks the waiting id up afresh; ShowAccepted sets that id to 0, so the answer concerns an
// acceptance only until its popup shows.
bool QuestNoticePopup::IsPendingMainQuest() const { return HasRow<QuestData>(PendingAcceptedId); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestNoticePopup, QuestNoticePopup)
