/*
 * Runs a minigame from Begin to End: Begin swaps the world for the stage, builds the flow machine
 * and updates it every frame, and End swaps them back. The states reach this controller through
 * Owner to publish phases and raise answers, while SendEvent moves the machine from one state to
 * the next. Roll settles ChosenCombination, which the kind, win and payout methods then read
 * together with Bet, so both must stay unchanged until the payout is done.
 */
#include "flow/minigame/ReelGameController.h"

#include "field/objects/SceneObjectDirectory.h"
#include "flow/minigame/IReelGameView.h"
#include "flow/minigame/ReelAfterResultState.h"
#include "flow/minigame/ReelBetConfirmState.h"
#include "flow/minigame/ReelBetEntryState.h"
#include "flow/minigame/ReelContinuePromptState.h"
#include "flow/minigame/ReelExitState.h"
#include "flow/minigame/ReelGaugeState.h"
#include "flow/minigame/ReelIdleState.h"
#include "flow/minigame/ReelQuitPromptState.h"
#include "flow/minigame/ReelResultState.h"
#include "flow/minigame/ReelRollState.h"
#include "flow/minigame/ReelStakeState.h"
#include "flow/minigame/ReelTables.h"
#include "flow/minigame/YakuLottery.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "gameplay/ItemService.h"
#include "motor/MoverCore.h"
#include "motor/RigidMoverBody.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "rx/ObservableTriggers.h"
#include "tween/ShortcutsCamera.h"

#include <algorithm>
#include <utility>

namespace orvane {

namespace {
// Event scripts reach the game in the hub's slot.
[[maybe_unused]] const bool reelGameLookupRegistered = [] {
    // The slot is read on each lookup, so a script gets the controller registered at that moment.
    IReelGame::SetCurrent([] { return engine::Ref<IReelGame>(GlobalGameState::ReelGame()); });
    return true;
}();
}  // namespace

ReelGameController::ReelGameController() = default;
ReelGameController::~ReelGameController() = default;

void ReelGameController::Register() {
    GlobalGameState::SetReelGame(engine::Ref<ReelGameController>(this));
    // Kept because Begin switches this camera's object off and End needs the same one to switch it
    // back on.
    MainCamera = engine::Ref<engine::Camera>(engine::Camera::main());
}

void ReelGameController::Begin(std::int32_t tableKey) {
    TableKey = tableKey;
    // Machine doubles as the sign of a running game: End moves it away, so the next Begin gets
    // past this check.
    if (Machine) {
        ResetDiceAnimator();
        return;
    }
    const engine::Ref<IHudRoot> hud = IHudRoot::Current();
    // CameraData outlives the game, so a later Begin does not push the HUD camera onto the stack
    // again.
    if (!CameraData && MinigameCamera) {
        CameraData = engine::Ref<render::UniversalAdditionalCameraData>(
            render::GetUniversalAdditionalCameraData(MinigameCamera.get()));
        if (hud && hud->GetUiCamera()) CameraData->cameraStack().push_back(hud->GetUiCamera());
    }
    SetHudExtraObjectActive(false);
    SetCharactersFrozen(true);
    if (!Faces) Faces = std::make_shared<ReelTables>();
    if (!Lottery) Lottery = std::make_shared<YakuLottery>();
    if (MainCamera) MainCamera->gameObject()->SetActive(false);
    // The stage is hidden between games, where a search by name no longer finds it.
    if (const engine::Ref<engine::GameObject> stage = engine::GameObject::Find(StageRootName)) StageRoot = stage;
    if (StageRoot) StageRoot->SetActive(true);
    BuildMachine();
    // The machine gets one update inside Begin, before the per-frame subscription takes over.
    Machine->Update();
    if (UpdateSubscription.IsDisposed()) {
        UpdateSubscription = rx::UpdateAsObservable(this).Subscribe([this](const rx::Unit&) {
            // Machine is looked up on each tick rather than captured, since every game builds
            // another one.
            if (Machine) Machine->Update();
        });
        // Ties the subscription to this component, so it ends with it even when End never ran.
        UpdateSubscription.AddTo(this);
    }
}

void ReelGameController::BuildMachine() {
    retiredMachine_.reset();
    Machine = std::make_unique<ReelGameMachine>(this);
    ReelGameMachine& m = *Machine;
    // Each event carries the name of the state it leads to, so the sender names the phase it wants
    // next. Only the pairs listed here react: Stake, for example, works from BetConfirm and
    // AfterResult and nowhere else.
    m.AddTransition<ReelIdleState, ReelBetEntryState>(ReelGamePhase::BetEntry);
    m.AddTransition<ReelBetEntryState, ReelQuitPromptState>(ReelGamePhase::QuitPrompt);
    m.AddTransition<ReelQuitPromptState, ReelBetEntryState>(ReelGamePhase::BetEntry);
    m.AddTransition<ReelQuitPromptState, ReelExitState>(ReelGamePhase::Exit);
    m.AddTransition<ReelBetEntryState, ReelBetConfirmState>(ReelGamePhase::BetConfirm);
    m.AddTransition<ReelBetConfirmState, ReelStakeState>(ReelGamePhase::Stake);
    m.AddTransition<ReelBetConfirmState, ReelBetEntryState>(ReelGamePhase::BetEntry);
    m.AddTransition<ReelStakeState, ReelGaugeState>(ReelGamePhase::Gauge);
    m.AddTransition<ReelGaugeState, ReelRollState>(ReelGamePhase::Roll);
    m.AddTransition<ReelRollState, ReelResultState>(ReelGamePhase::Result);
    m.AddTransition<ReelResultState, ReelAfterResultState>(ReelGamePhase::AfterResult);
    // Rolling again skips ReelBetEntryState, whose Enter would clear RollCount and the digits, so
    // Bet carries over.
    m.AddTransition<ReelAfterResultState, ReelStakeState>(ReelGamePhase::Stake);
    m.AddTransition<ReelAfterResultState, ReelContinuePromptState>(ReelGamePhase::ContinuePrompt);
    m.AddTransition<ReelResultState, ReelContinuePromptState>(ReelGamePhase::ContinuePrompt);
    m.AddTransition<ReelContinuePromptState, ReelBetEntryState>(ReelGamePhase::BetEntry);
    m.AddTransition<ReelAfterResultState, ReelExitState>(ReelGamePhase::Exit);
    m.AddTransition<ReelContinuePromptState, ReelExitState>(ReelGamePhase::Exit);
    // No transition leads back to idle or out of exit, which is why a further game needs a new
    // machine.
    m.SetStartState<ReelIdleState>();
}

void ReelGameController::SendEvent(ReelGamePhase event) {
    if (Machine) Machine->SendEvent(event);
}

void ReelGameController::SetMode(ReelGamePhase phase) {
    ModeProperty.SetValue(phase);
    mode_ = static_cast<int32_t>(phase);
}

std::int32_t ReelGameController::ChosenKind() const {
    return ChosenCombination ? static_cast<std::int32_t>(ChosenCombination->Kind()) : -1;
}

bool ReelGameController::IsWin() const {
    switch (ChosenKind()) {
        case static_cast<std::int32_t>(YakuKind::Curse):
        case static_cast<std::int32_t>(YakuKind::Scatter):
        case static_cast<std::int32_t>(YakuKind::Loose): return false;
        default: return true;
    }
}

std::int32_t ReelGameController::PayoutAmount() const {
    // The empty row would read as kind 0 and pay six times the bet.
    return ChosenCombination ? static_cast<std::int32_t>(ChosenCombination.MoneyChange(Bet)) : 0;
}

void ReelGameController::Roll() {
    // Only the three faces come back as the result; the combination that goes with them is read
    // from ChosenCombination afterwards.
    const auto faces = Lottery ? Lottery->Draw(*this) : std::nullopt;
    if (!faces || !Faces) {
        engine::Debug::LogWarning(NoCombinationLog);
        // Clears what an earlier roll left, so that PayoutAmount gives 0 instead of paying the old
        // combination again.
        ChosenCombination = YakuData();
        // No animation starts on this path, so no dice event would come to clear the flag.
        IsRolling = false;
        return;
    }
    // The upper bound is exclusive, so variant 5 comes up for Loose alone.
    const std::int32_t variant = ChosenKind() == static_cast<std::int32_t>(YakuKind::Loose)
                                     ? LooseVariant
                                     : engine::Random::Range(0, RandomVariantCount);
    // Enabled first: a disabled animator keeps no parameters.
    if (DiceAnimator) {
        DiceAnimator->set_enabled(true);
        DiceAnimator->SetBool(RollVariantParameters[static_cast<size_t>(variant)], true);
    }
    // The angles depend on the variant as well as the faces, so they must use the same variant as
    // the switch set above.
    const std::vector<engine::Vector3> angles = Faces->GetAngles(variant, (*faces)[0], (*faces)[1], (*faces)[2]);
    // Stops at the shorter of the two lists; an unassigned die is skipped and the others still
    // turn.
    for (size_t i = 0; i < Dice.size() && i < angles.size(); ++i)
        if (Dice[i]) Dice[i]->set_localEulerAngles(angles[i]);
    // Layer 0 from time 0: the state restarts from its beginning even if the animator is already
    // in it.
    if (DiceAnimator) DiceAnimator->Play(RollStateName, 0, 0.0f);
    IsRolling = true;
}

void ReelGameController::ApplyPayout() {
    const std::int32_t payout = PayoutAmount();
    if (const auto items = GlobalGameState::Items()) items->Wallet().Add(payout);
    if (Ui) Ui->StartTimedPanel(payout, PayoutCountSeconds);
}

void ReelGameController::RunPayout() {
    // ApplyPayout works the amount out again; the two agree because ChosenCombination and Bet do
    // not change in between.
    const std::int32_t payout = PayoutAmount();
    ApplyPayout();
    // Started without being awaited, so the records below do not wait for the sequence to finish.
    if (Ui) Ui->RunPanelSequenceAsync(ChosenCombination, payout).Forget();
    // The wallet gets the payout, the records get the net: a bet of 500 with a payout of 1,000
    // records 500. A payout of 0 records -500 and adds nothing to the money earned.
    const std::int32_t net = payout - Bet;
    GameState::AddRevExp(net);
    if (net >= 1) GameState::PlayRecords.AddMoneyEarned(net);
}

void ReelGameController::ResetDiceAnimator() {
    if (!DiceAnimator) return;
    // Roll only switches a variant on, so this loop is what clears the ones earlier rolls left
    // set.
    for (const char* parameter : RollVariantParameters) DiceAnimator->SetBool(parameter, false);
}

tween::TweenerPtr<float> ReelGameController::TweenFieldOfView(float target, float seconds,
                                                              std::function<void()> onComplete) {
    if (!MinigameCamera) return nullptr;
    auto fieldOfView = tween::DOFieldOfView(MinigameCamera.get(), target, seconds);
    // An empty function is not attached, so a caller that needs no completion can pass one.
    if (onComplete) fieldOfView->OnComplete(std::move(onComplete));
    fieldOfView->Play();
    return fieldOfView;
}

void ReelGameController::SetFieldOfView(float value) {
    if (MinigameCamera) MinigameCamera->set_fieldOfView(value);
}

// Undoes Begin's changes to the characters, stage, main camera and HUD. StageRoot, CameraData,
// Faces and Lottery stay for the next game.
void ReelGameController::End() {
    UpdateSubscription.Dispose();
    UpdateSubscription = rx::Disposable();
    SetCharactersFrozen(false);
    if (StageRoot) StageRoot->SetActive(false);
    if (MainCamera) MainCamera->gameObject()->SetActive(true);
    // Roll enables the animator again when it needs it.
    if (DiceAnimator) DiceAnimator->set_enabled(false);
    SetHudExtraObjectActive(true);
    // Leaves Machine null, so SendEvent has no effect until the next Begin.
    retiredMachine_ = std::move(Machine);
}

std::int32_t ReelGameController::Balance() {
    const auto items = GlobalGameState::Items();
    return items ? items->Wallet().Balance() : 0;
}

void ReelGameController::SetCharactersFrozen(bool frozen) {
    const engine::Ref<SceneDirectoryBase> directory = GlobalGameState::SceneObjects();
    if (!directory || !directory->Registry) return;
    // The loop runs over a local list, and a character without components does not stop the rest.
    const std::vector<engine::Ref<CharacterBase>> characters = directory->Registry->Characters();
    for (const engine::Ref<CharacterBase>& character : characters) {
        if (!character || !character->Components) continue;
        const CharacterComponentBundle& parts = *character->Components;
        // Inverted: freezing switches the animator off, while the motor takes the flag as it is.
        if (parts.ModelAnimator) parts.ModelAnimator->set_enabled(!frozen);
        if (parts.Motor && parts.Motor->Motor()) parts.Motor->Motor()->SetFrozen(frozen, true);
    }
}

void ReelGameController::SetHudExtraObjectActive(bool active) {
    const engine::Ref<IHudManager> manager = IHudRoot::CurrentManager();
    if (manager && manager->GetExtraObject()) manager->SetExtraObjectActive(active);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ReelGameController, ReelGameController)
