#pragma once

#include "character/machine/CharacterStateMachine.h"
#include "event/services/IReelGame.h"
#include "event/services/ReelGamePhase.h"
#include "masterdata/tables/YakuData.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"
#include "render/UniversalAdditionalCameraData.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "tween/Tweener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane {

class ReelGameController;
class IReelGameView;
class ReelTables;
class YakuLottery;

using ReelGameMachine = CharacterStateMachine<ReelGameController, ReelGamePhase>;

// The reel minigame's scene component, registered in the hub's ReelGame slot: three dice, a bet, a
// stop gauge and weighted combinations. An event script starts it (Begin), drives it (SendEvent),
// waits for the published phase and branches on the two answer flags; the states never move on by
// themselves. Money goes through the wallet, the game state's minigame record and the play records.
class ReelGameController : public engine::MonoBehaviour, public IReelGame {
public:
    // The minigame's stage, shown for the length of a game.
    static constexpr const char* StageRootName = "ReelStage";
    // The dice animator's roll variant switches (variant v sets entry v) and its roll state.
    static constexpr std::array<const char*, 6> RollVariantParameters{"RollVariant1", "RollVariant2",
                                                                       "RollVariant3", "RollVariant4",
                                                                       "RollVariant5", "RollVariant6"};
    static constexpr const char* RollStateName = "Roll";
    // The roll variant of kind 6 (Loose); the others pick one of 0 to 4.
    static constexpr int32_t LooseVariant = 5;
    static constexpr int32_t RandomVariantCount = 5;
    static constexpr float PayoutCountSeconds = 2.0f;
    static constexpr std::string_view NoCombinationLog = "Reel: the roll drew no combination; it pays nothing";

    // The flow machine; none between games.
    std::unique_ptr<ReelGameMachine> Machine;
    engine::Ref<engine::GameObject> StageRoot;
    // Updates the machine every frame while a game runs; empty otherwise.
    rx::Disposable UpdateSubscription;
    std::shared_ptr<ReelTables> Faces;
    std::shared_ptr<YakuLottery> Lottery;
    // The combination of the last roll; the empty row when it drew none.
    YakuData ChosenCombination;
    engine::Ref<engine::Animator> DiceAnimator;
    // Die 1, die 2, die 3.
    std::vector<engine::Ref<engine::Transform>> Dice;
    // From the start of the roll animation until the dice come to rest.
    bool IsRolling = false;
    engine::Ref<engine::Camera> MinigameCamera;
    // Set by the UI when it binds.
    engine::Ref<IReelGameView> Ui;
    // The answer flags the game raises when a step is finished; the script clears the one it took.
    bool AnswerNo = false;
    bool AnswerYes = false;
    // The gauge zone (0 to 3) of the last stop.
    int32_t GaugeZone = 0;
    // Selects the weight bonuses of the draw.
    int32_t TableKey = 0;
    // The published phase; subscribers hear of changes only.
    rx::ReactiveProperty<ReelGamePhase> ModeProperty{ReelGamePhase::None};
    // The minigame camera's pipeline data, its stack holding the HUD camera; kept from the first Begin.
    engine::Ref<render::UniversalAdditionalCameraData> CameraData;
    // A multiple of 100 from 0 to 99,900.
    int32_t Bet = 0;
    // Results shown since the bet was entered.
    int32_t RollCount = 0;
    // The main camera when the controller registered.
    engine::Ref<engine::Camera> MainCamera;

    ReelGameController();
    ~ReelGameController() override;

    // Registers in the hub and keeps the main camera.
    void Register();
    // Starts a game with the table key; a running game only takes the key and resets the dice animator.
    void Begin(std::int32_t tableKey) override;
    // Hands the event to the machine; an event without a transition (or without a game) is ignored.
    void SendEvent(ReelGamePhase event) override;
    // Publishes the phase and keeps its number.
    void SetMode(ReelGamePhase phase);
    // The phase stream: the current phase on subscription, then every change.
    rx::Observable<ReelGamePhase> ModeChanged() const { return ModeProperty.AsObservable(); }
    // The last published phase.
    std::int32_t Mode() const override { return mode_; }
    // Takes and clears the answer flag.
    bool TakeAnswer(bool yes) override {
        bool& answer = yes ? AnswerYes : AnswerNo;
        const bool raised = answer;
        answer = false;
        return raised;
    }
    // The chosen combination's kind; -1 without one.
    std::int32_t ChosenKind() const;
    // False for kinds 3, 5 and 6, true for any other (no combination included).
    bool IsWin() const;
    // The payout of the chosen combination: its multiplier times the bet; 0 without a combination.
    std::int32_t PayoutAmount() const;
    // Draws a combination and starts the dice on it; without one the roll ends at once.
    void Roll();
    // Adds the payout to the wallet and counts the money views by it.
    void ApplyPayout();
    // The whole payout: ApplyPayout, the result sequence, the minigame record and the play records.
    void RunPayout();
    // Every roll variant switch of the dice animator off.
    void ResetDiceAnimator();
    // The dice came to rest.
    void EndRoll() { IsRolling = false; }
    // Tweens the minigame camera's field of view to target over seconds, then calls onComplete (when
    // set). None, and no call, without a camera.
    tween::TweenerPtr<float> TweenFieldOfView(float target, float seconds, std::function<void()> onComplete);
    void SetFieldOfView(float value);
    // Gives the world back after a game; the next Begin builds a new machine.
    void End();

    // The wallet balance; 0 without an item service.
    static std::int32_t Balance();

    static void DescribeFields(engine::Fields<ReelGameController>& f) {
        f("DiceAnimator", &ReelGameController::DiceAnimator)("Dice", &ReelGameController::Dice)(
            "MinigameCamera", &ReelGameController::MinigameCamera);
    }

protected:
    void Awake() override { Register(); }

    std::int32_t mode_ = 0;

private:
    // Every character of the scene's registry frozen (behaviour off) or given back.
    static void SetCharactersFrozen(bool frozen);
    static void SetHudExtraObjectActive(bool active);
    void BuildMachine();

    // The machine of the game that ended; it is still running its update when End comes, so it
    // goes only when the next game starts or the controller does.
    std::unique_ptr<ReelGameMachine> retiredMachine_;
};

}  // namespace orvane
