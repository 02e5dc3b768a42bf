#pragma once

#include "masterdata/tables/MapData.h"

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "task/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

class IBattleHub;
class CharacterBase;
class MapExitHub;
class PlayerController;

// What a field battle leaves behind: drops and defeat counts for every defeated enemy, the slow-down
// moment of the second unit's fall, the clear event or save at the battle's end, and the player's
// defeat with its revive and the way back to the map of the last save. Idle until the boot has
// finished and the scene's battle context is registered.
class FieldOutcomeController : public engine::MonoBehaviour {
public:
    // A player character whose defeats are never entered in the kill list.
    static constexpr std::int64_t UncountedCharacterId = 10000012900;
    static constexpr std::int32_t KindCount = 21;
    static constexpr float SecondUnitWorldSpeed = 0.05f;
    static constexpr float RumbleStrength = 6.0f;
    static constexpr float RumbleSeconds = 10.0f;
    static constexpr std::int32_t ShakeFrames = 200;
    static constexpr float ShakeGain = 4.0f;
    static constexpr float SecondUnitMomentSeconds = 3.5f;
    static constexpr std::int32_t DefeatHitStopFrames = 30;
    static constexpr float ReviveWaitSeconds = 1.5f;
    static constexpr float ReviveEffectHeight = 4.0f;
    // Rotation frozen on every axis, position frozen on Y.
    static constexpr std::int32_t ReviveFreezeFlags = 116;
    // States and events of the character machines this controller waits for and sends.
    static constexpr std::int32_t LyingState = 77;
    static constexpr std::int32_t IdleState = 0;
    static constexpr std::int32_t ReturnState = 58;
    static constexpr std::int32_t StandUpEvent = 78;
    static constexpr std::int32_t GetUpState = 9;
    static constexpr std::int32_t GetUpEvent = 9;
    static constexpr std::int32_t ReleaseBodyEvent = 73;
    static constexpr std::int32_t ReleasedBodyState = 72;
    static constexpr std::int32_t ClearedSpecialMode = 10;
    // The event offered once per save at the first map reached after a defeat.
    static constexpr const char* AfterDefeatEventName = "AfterFirstDefeat";
    static constexpr const char* DepletedStartLog = "FieldOutcomeController: the active body is spent";
    static constexpr const char* DepletedReleaseLog = "FieldOutcomeController: releasing the body";
    static constexpr const char* DepletedReleasedLog = "FieldOutcomeController: the body is released";
    static constexpr const char* DepletedReturnLog = "FieldOutcomeController: returning to the soul";
    static constexpr const char* DepletedDoneLog = "FieldOutcomeController: back in the soul";

    bool PlayerDefeatHandled = false;
    bool SecondUnitDefeatHandled = false;

    void OnUnitDefeated(const engine::Ref<CharacterBase>& unit);
    void CountDefeatByKind(const engine::Ref<CharacterBase>& unit);
    void CountCharaKill();
    void CheckDefeats();
    void OnBattleStateChanged(bool inBattle);
    void DisableZoneColliders();
    bool MatchesSceneMapRow(const MapData& row) const;

    // The clear script of a battle end at the stage: the timed one when the stage's limit is not 0
    // and the timer passed it, else the default. A stage the lists do not cover plays the default.
    static std::string ChooseClearScript(const IBattleHub& battle);
    static std::string ChooseClearScript(std::int32_t stage, float timerValue, const std::vector<std::int32_t>& limits,
                                         const std::vector<std::string>& timedScripts, const std::string& fallback);

    task::Task<void> EndSecondUnitMomentAsync();
    void OnDefeatHitStopDone();
    task::Task<void> DefeatSequenceAsync();
    task::Task<void> ReviveAsync(engine::Ref<PlayerController> player, engine::Ref<MapExitHub> exitHub);
    task::Task<void> OnActiveBodyDepletedAsync();
    // Handlers of the scene director's switch events; they outlive the controller.
    static task::Task<void> OnSwitchStartedAsync();
    static task::Task<void> OnSwitchCompletedAsync();

    // Whether the run-wide switch-start handler is registered (once, whatever the defeats).
    static bool IsSwitchStartHandlerRegistered();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine StartRoutine();
    void RegisterDepletedHandler();
    void SaveAtMap(const MapData& row, bool preferControlled);

    engine::Ref<IBattleHub> battle_;
    bool walking_ = false;
    engine::Vector3 walkTarget_;
};

}  // namespace orvane
