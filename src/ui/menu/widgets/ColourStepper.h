#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <cstdint>

namespace ui {
class Graphic;
}

namespace orvane {

// Marks one of three graphics red and steps the mark along them on the list-step action.
class ColourStepper : public engine::MonoBehaviour {
public:
    static constexpr engine::Color MarkedColour{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color PlainColour{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Ref<ui::Graphic> Graphic0;
    engine::Ref<ui::Graphic> Graphic1;
    engine::Ref<ui::Graphic> Graphic2;
    // Activated by Init.
    engine::Ref<engine::GameObject> ExtraObject;

    int32_t Index() const { return index_; }

    void Init();
    // Above 0 the next graphic (staying on the last), 0 or below the previous (staying on the first).
    void Step(float value);

    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(engine::Fields<ColourStepper>& f);

private:
    void Colour(int32_t index, engine::Color colour) const;

    std::array<engine::Ref<ui::Graphic>, 3> graphics_;
    int32_t index_ = 0;
};

}  // namespace orvane
