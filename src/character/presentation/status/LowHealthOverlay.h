#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"
#include "ui/Graphic.h"

#include <array>

namespace orvane {

// Two screen overlays that fade in as the active body's health drops to or below two thresholds
// (shares of its maximum), and back to the restore colour above them. Without an active body, or
// while an event script plays, both are faded out once and the overlay is parked.
class LowHealthOverlay : public engine::MonoBehaviour {
public:
    // Seconds of every fade.
    static constexpr float FadeSeconds = 1.0f;

    engine::Ref<ui::Graphic> FirstGraphic;
    engine::Ref<ui::Graphic> SecondGraphic;
    std::array<float, 2> Thresholds{0.3f, 0.15f};
    engine::Color RestoreColor{1.0f, 1.0f, 1.0f, 0.0f};

    bool Parked() const { return parked_; }
    bool FirstShown() const { return firstShown_; }
    bool SecondShown() const { return secondShown_; }

    static void DescribeFields(engine::Fields<LowHealthOverlay>& f) {
        f("FirstGraphic", &LowHealthOverlay::FirstGraphic)("SecondGraphic", &LowHealthOverlay::SecondGraphic)(
            "RestoreColor", &LowHealthOverlay::RestoreColor);
    }

protected:
    void Update() override;
    // The active body's health maximum and current value; false when they cannot be read (nothing
    // changes then). Here the life status of the body's character component.
    virtual bool ReadHealth(float& maximum, float& current);

private:
    void Park();
    void FadeIn(ui::Graphic& graphic);
    void FadeOut(ui::Graphic& graphic);

    bool parked_ = false;
    bool firstShown_ = false;
    bool secondShown_ = false;
};

}  // namespace orvane
