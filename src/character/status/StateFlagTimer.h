#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <atomic>
#include <string_view>

namespace orvane {

class StatusSetup;

// Armed by a character's action states: regenerates its stamina every frame until the stat is full,
// and, armed separately, drains 5 from its body gauge once per full second until the gauge is empty.
class StateFlagTimer : public engine::MonoBehaviour {
public:
    using engine::MonoBehaviour::Start;

    static constexpr std::string_view NoRegenerationLog = "StateFlagTimer: the stamina regeneration rate is not positive";
    static constexpr int32_t MealKind = 12;
    static constexpr int32_t DepletionStep = 5;

    // The character's status; the one on this object when left empty.
    engine::Ref<StatusSetup> OwnerStatus;
    float RegenScale = 1.0f;
    float RegenFactor = 1.0f;
    // Chooses the second base rate of the game settings.
    bool SlowMode = false;

    // Arms regeneration by the factor, slow while the stamina stat is blocked; a null-reference
    // failure without a stamina stat.
    void Start(float factor);
    void StartWithMode(bool mode, float factor);
    void Stop() { regenerating_.store(false); }
    void Trigger() { StartDepletion(); }
    // Arms the body-gauge drain unless it runs already.
    void StartDepletion();
    void StopDepletion();

    bool IsRegenerating() const { return regenerating_.load(); }
    bool IsDepleting() const { return depleting_.load(); }
    float DepletionTime() const { return depletionTime_; }

    void Awake() override;
    void Update() override;

    static void DescribeFields(engine::Fields<StateFlagTimer>& f);

private:
    void RegenTick();
    void DepletionTick();

    std::atomic<bool> regenerating_{false};
    std::atomic<bool> depleting_{false};
    float depletionTime_ = 0.0f;
};

}  // namespace orvane
