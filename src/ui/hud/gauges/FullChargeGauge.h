#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"

namespace orvane {

// The soul's charge gauge: fills with the gauge range and reports when it is full (the animator's
// object shows its children and its bool parameter follows).
class FullChargeGauge : public engine::MonoBehaviour {
public:
    static constexpr const char* FullParameter = "IsFull";

    engine::Ref<engine::Object> reference;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ui::Image> fill;
    rx::ReactiveProperty<bool> isFull{false};

    void Tick();
    void ResetFull() { isFull.SetValue(false); }
    void OnFullChanged(bool full);
    // Activates or deactivates every direct child of target.
    static void SetChildrenActive(bool active, const engine::Ref<engine::GameObject>& target);

    static void DescribeFields(engine::Fields<FullChargeGauge>& f) {
        f("animator", &FullChargeGauge::animator)("fill", &FullChargeGauge::fill);
    }

protected:
    void Start() override;
    void Update() override { Tick(); }
};

}  // namespace orvane
