#pragma once

#include "character/machine/CharacterStateMachine.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "rx/Disposable.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace render {
class Volume;
class ColorAdjustments;
}  // namespace render

namespace orvane {

class CharacterBase;

// The steps of the boss intro.
enum class BattleCameraEvent : std::int32_t {
    CloseUp = 1,
    Approach = 2,
    IntroAnimation = 4,
    Banner = 5,
    ZoomOut = 6,
    Done = 7,
};

// The short cinematic that opens a battle against a boss: input off, the screen grey, a close-up
// beside the two fighters, the opponent's walk and intro clip, the banner, the zoom-out with the
// colour coming back, and input on again. Made by the battle intro state, which waits for
// IsStopped. A clip that is missing or an intro id outside 9..21 ends the intro at once (warned).
class BattleCameraDirector {
public:
    using Machine = CharacterStateMachine<BattleCameraDirector, BattleCameraEvent>;

    static constexpr std::int32_t FirstIntroId = 9;
    static constexpr std::size_t IntroCount = 13;
    static constexpr const char* ClipPrefix = "BossIntro_";
    static constexpr const char* IntroEffectName = "BossIntroAura";
    static constexpr std::int32_t IntroEffectKind = 12;
    static constexpr float CloseUpFieldOfView = 24.0f;
    static constexpr float WideFieldOfView = 27.0f;
    static constexpr float ZoomOutSeconds = 0.5f;
    static constexpr float BannerSeconds = 0.5f;
    static constexpr float PlacementOffset = 8.0f;
    static constexpr float StandOffset = 4.0f;
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr const char* BadIntroLog = "BattleCameraDirector: no intro clip for id {0}; the intro ends";
    static constexpr const char* NoClipLog = "BattleCameraDirector: the intro clip {0} did not load; the intro ends";
    static constexpr const char* NoAdjustmentsLog =
        "BattleCameraDirector: the battle volume has no colour adjustments; the screen keeps its colour";

    BattleCameraDirector();
    ~BattleCameraDirector();
    BattleCameraDirector(const BattleCameraDirector&) = delete;
    BattleCameraDirector& operator=(const BattleCameraDirector&) = delete;

    void Initialize();
    void BuildMachine();
    void Setup();
    void SetFieldOfView(float degrees);
    void SetDesaturated(bool on);
    void Stop();
    // Ends the intro where it stands: colour, camera, canvas and input restored.
    void Finish();
    task::Task<void> TweenSaturationAsync(float target, float duration, task::CancellationToken token);
    void TweenSaturation(float target, float duration);
    bool IsSaturationCleared() const;
    float Saturation() const;

    const engine::Ref<CharacterBase>& Opponent() const { return opponent_; }
    bool IsStopped() const { return isStopped_; }
    bool OpponentOnRight = false;
    const engine::Ref<engine::Camera>& Camera() const { return camera_; }
    std::map<std::int32_t, std::string> AnimationClipNames;
    std::map<std::int32_t, float> AnimationEndTimes;
    const std::array<std::string, IntroCount>& AnimationNames() const { return animationNames_; }
    Machine* SequenceMachine() const { return machine_.get(); }

private:
    render::ColorAdjustments* Adjustments() const;

    std::unique_ptr<Machine> machine_;
    engine::Ref<CharacterBase> opponent_;
    bool isStopped_ = false;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<render::Volume> volume_;
    rx::Disposable updateSubscription_;
    std::array<std::string, IntroCount> animationNames_;
    std::array<float, IntroCount> animationEndTimes_{};
    // Cleared when the director goes while a saturation tween still runs.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orvane
