#pragma once

#include "presentation/records/IDefaultsTarget.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <cstdint>

namespace orvane {

// One group of tuning values: a count, an offset and a scale.
struct DefaultsGroup {
    int32_t Count = 0;
    engine::Vector3 Offset = engine::Vector3::zero();
    float Scale = 1.0f;

    static void DescribeFields(engine::Fields<DefaultsGroup>& f) {
        f("Count", &DefaultsGroup::Count)("Offset", &DefaultsGroup::Offset)("Scale", &DefaultsGroup::Scale);
    }
};

// Fourteen groups of tuning values and one loose value with their defaults, in order (the loose value
// between groups 8 and 9), three object references set from outside and the target that the two
// forwards call.
class DefaultsRecordB {
public:
    DefaultsGroup Group1{20, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group2{20, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group3{20, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group4{40, engine::Vector3::zero(), 2.0f};
    DefaultsGroup Group5{40, engine::Vector3::zero(), 2.0f};
    DefaultsGroup Group6{40, engine::Vector3::zero(), 2.0f};
    DefaultsGroup Group7{40, engine::Vector3::zero(), 2.0f};
    DefaultsGroup Group8{40, engine::Vector3::zero(), 2.0f};
    float LooseValue = 0.5f;
    DefaultsGroup Group9{20, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group10{20, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group11{40, engine::Vector3::zero(), 2.0f};
    DefaultsGroup Group12{30, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group13{30, engine::Vector3::zero(), 1.0f};
    DefaultsGroup Group14{30, engine::Vector3::zero(), 1.0f};

    // What the forwards call; a null access when it is not set.
    engine::Ref<IDefaultsTarget> Target;

    void SetReferenceA(engine::Ref<engine::Object> reference) { referenceA_ = std::move(reference); }
    void SetReferenceB(engine::Ref<engine::Object> reference) { referenceB_ = std::move(reference); }
    void SetReferenceC(engine::Ref<engine::Object> reference) { referenceC_ = std::move(reference); }
    const engine::Ref<engine::Object>& ReferenceA() const { return referenceA_; }
    const engine::Ref<engine::Object>& ReferenceB() const { return referenceB_; }
    const engine::Ref<engine::Object>& ReferenceC() const { return referenceC_; }

    // The target's ApplyPair(b, c), then its ApplySingle(a).
    void ForwardA(float a, float b, float c) const {
        Target->ApplyPair(b, c);
        Target->ApplySingle(a);
    }
    // The target's ApplyOther(a, b).
    void ForwardB(float a, float b) const { Target->ApplyOther(a, b); }

    static void DescribeFields(engine::Fields<DefaultsRecordB>& f) {
        using C = DefaultsRecordB;
        f("Group1", &C::Group1)("Group2", &C::Group2)("Group3", &C::Group3)("Group4", &C::Group4)("Group5", &C::Group5)(
            "Group6", &C::Group6)("Group7", &C::Group7)("Group8", &C::Group8)("LooseValue", &C::LooseValue)(
            "Group9", &C::Group9)("Group10", &C::Group10)("Group11", &C::Group11)("Group12", &C::Group12)(
            "Group13", &C::Group13)("Group14", &C::Group14);
    }

private:
    engine::Ref<engine::Object> referenceA_;
    engine::Ref<engine::Object> referenceB_;
    engine::Ref<engine::Object> referenceC_;
};

}  // namespace orvane
