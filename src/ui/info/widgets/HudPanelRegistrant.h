#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// A HUD panel that game-flow code shows and hides: it puts itself into the HUD root's slot when it
// wakes.
class HudPanelRegistrant : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> panel;

    // Two objects kept for whoever reads the slot.
    const engine::Ref<engine::Object>& First() const { return first_; }
    void SetFirst(engine::Ref<engine::Object> value) { first_ = std::move(value); }
    const engine::Ref<engine::Object>& Second() const { return second_; }
    void SetSecond(engine::Ref<engine::Object> value) { second_ = std::move(value); }

    static void DescribeFields(engine::Fields<HudPanelRegistrant>& f) { f("panel", &HudPanelRegistrant::panel); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Object> first_;
    engine::Ref<engine::Object> second_;
};

}  // namespace orvane
