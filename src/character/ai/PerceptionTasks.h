#pragma once

#include "character/ai/CharacterActionTask.h"
#include "foundation/core/services/IBattleHub.h"

#include "bt/SharedVariable.h"
#include "bt/TaskRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// The target-pick generator: xorshift over 32 bits.
class PickRandom {
public:
    uint32_t state = 0;

    // The state from an object's hash and the real time since start-up.
    static uint32_t Seed(int32_t hash, float realtime);
    static uint32_t Step(uint32_t s);
    // A value in [0, 101) from the state before stepping.
    float Roll();
    // An index below n.
    uint32_t Below(uint32_t n);
};

// Chooses the controller's target: by the target name or character id, by an affection row's
// character, or at random among the allowed area volumes.
class PickTargetTask : public CharacterActionTask {
public:
    PickRandom random;
    int32_t targetId = 0;
    std::string targetName;
    int32_t chancePercent = 100;
    int64_t rememberedId = 0;

    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<PickTargetTask>& f);
};

// Makes the last attacker the target.
class TargetAttackerTask : public CharacterActionTask {
public:
    bt::TaskStatus OnUpdate() override;
};

// Makes the nearest hostile selectable character within the maximum distance the target.
class NearestTargetTask : public CharacterViewTask {
public:
    float maximumDistance = 5.0f;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<NearestTargetTask>& f) { f("maximumDistance", &NearestTargetTask::maximumDistance); }
};

// Whether another battle unit is within the distance.
class OtherUnitNearTask : public CharacterViewTask {
public:
    float distance = 5.0f;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<OtherUnitNearTask>& f) { f("distance", &OtherUnitNearTask::distance); }
};

// Whether the battle unit nearest to the reference is the expected object.
class NearestUnitIsTask : public CharacterActionTask {
public:
    engine::Ref<IBattleHub> battle;
    bt::SharedGameObject reference;
    bt::SharedGameObject expected;
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<NearestUnitIsTask>& f) {
        f("reference", &NearestUnitIsTask::reference)("expected", &NearestUnitIsTask::expected);
    }
};

// A cone perception with its radius and half angle.
class ConeTask : public CharacterViewTask {
public:
    float radius = AiTaskUtil::kDefaultViewRadius;
    float halfAngle = AiTaskUtil::kDefaultHalfAngle;

protected:
    bool Sees(const engine::Vector3& position) const { return AiTaskUtil::InCone(*transform(), position, radius, halfAngle); }
    template <class T>
    static void DescribeCone(bt::TaskFields<T>& f) {
        f("radius", &T::radius)("halfAngle", &T::halfAngle);
    }
};

// Sees a registry character lying down (states 72 to 77).
class SeesDownedCharacterTask : public ConeTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SeesDownedCharacterTask>& f) { DescribeCone(f); }
};

// Sees the character registered under the controller's target id.
class SeesTargetByIdTask : public ConeTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SeesTargetByIdTask>& f) { DescribeCone(f); }
};

// Sees a registry character in state 9.
class SeesUnitInState9Task : public ConeTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SeesUnitInState9Task>& f) { DescribeCone(f); }
};

// Sees the player's current body.
class SeesPlayerTask : public ConeTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SeesPlayerTask>& f) { DescribeCone(f); }
};

// Sees a registry character whose controller was attacked.
class SeesAttackedUnitTask : public ConeTask {
public:
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SeesAttackedUnitTask>& f) { DescribeCone(f); }
};

// Sees an attacked untagged character; once seen, always succeeds.
class SeesAttackedAllyTask : public ConeTask {
public:
    std::vector<engine::Ref<AiNavigationController>> controllers;
    bool latched = false;
    void OnStart() override;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<SeesAttackedAllyTask>& f) { DescribeCone(f); }
};

// Whether the player's body is at least the distance away (Running while there is none).
class PlayerBeyondDistanceTask : public CharacterActionTask {
public:
    float distance = 3.0f;
    bt::TaskStatus OnUpdate() override;
    static void DescribeFields(bt::TaskFields<PlayerBeyondDistanceTask>& f) {
        f("distance", &PlayerBeyondDistanceTask::distance);
    }
};

}  // namespace orvane
