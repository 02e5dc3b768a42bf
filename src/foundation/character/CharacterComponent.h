#pragma once

#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "foundation/parameters/CharacterStatusObject.h"

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class CharacterBase;
class CharacterStatus;
class EffectKindSet;
class StatusSetup2;

// The two values of a character's parameter block that the component's own handlers use.
struct CharacterParameterBlock {
    int32_t BaseValue = 0;
    int32_t RestoreValue = 0;
};

// The per-character component of the component bundle: parameter calculator and status values.
// Subscribes to scene switches and event-script starts while it lives.
class CharacterComponent : public engine::MonoBehaviour {
public:
    // The scene whose arrival does not count as leaving.
    static constexpr const char* kStayScene = "Title";

    engine::Ref<CharacterBase> Owner;
    std::shared_ptr<CharacterParameterCalculator> Calculator = std::make_shared<CharacterParameterCalculator>();
    CharacterParameterBlock Parameters;
    // Set up again by status data id when event scripts set the character up.
    std::shared_ptr<CharacterStatusObject> StatusObject = std::make_shared<CharacterStatusObject>();
    // The character's persistent record in the status registry (set by the set-up).
    std::shared_ptr<CharacterStatus> StatusRecord;
    // The character's status value that damage comes off: its life.
    std::shared_ptr<IIntRange> Status;
    std::shared_ptr<IFloatRange> Stamina;
    std::shared_ptr<IIntRange> Strength;
    std::shared_ptr<IIntRange> Trunk;
    // The soul's shared gauge, 0 to 100 (the soul's status only).
    std::shared_ptr<IIntRange> Gauge;
    // The body gauge: filled by the gauge signal of attack states, drained while the state timer depletes.
    std::shared_ptr<IIntRange> BodyGauge;
    // The character's passive-skill effects (set with the character).
    std::shared_ptr<EffectKindSet> PassiveSet;
    bool Flag1 = false;
    // Set once the stats were reduced to a third.
    bool Reduced = false;
    bool LeaveHookEnabled = true;

    // Builds the stats for the id (a body id, or the soul's level) and variant.
    virtual void SetUp(int64_t id, int32_t variant) { (void)id, (void)variant; }
    // Stores the character's current status into the status registry (before a save); nothing by default.
    virtual void WriteBackStatus() {}
    // Takes the soul's values as this character's stats; false (nothing done) by default.
    virtual bool ApplySoulStatus(StatusSetup2& soul) {
        (void)soul;
        return false;
    }

    void Subscribe();
    bool Unsubscribe();
    void OnEventStarted();
    void OnSwitchStarted(const std::string& from, const std::string& to);
    // Brings what the component shows in line with its status object; the status set-up fills it.
    virtual void Refresh() {}

protected:
    void Start() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    // Called when the character's scene is left.
    virtual void OnLeave() {}

private:
    uint64_t switchHandler_ = 0;
    uint64_t eventHandler_ = 0;
};

}  // namespace orvane
