#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

// The active body's health as a percentage in up to three digit sprites. A changed percentage
// plays the change state, then the show state while the new digits appear, then the idle state.
// The display and the HUD panel it sits in are hidden during battle overrides that hide it, while a
// quest is active and while the display is switched off.
class HealthPercentDisplay : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ChangeState = "PercentChange";
    static constexpr std::string_view ShowState = "PercentShow";
    static constexpr std::string_view IdleState = "PercentIdle";

    engine::Ref<ui::Image> UnitsDigit;
    engine::Ref<ui::Image> TensDigit;
    engine::Ref<ui::Image> HundredsDigit;
    engine::Ref<engine::Animator> Animator;
    // Index = digit.
    std::vector<engine::Ref<engine::Sprite>> DigitSprites;

    bool DisplayEnabled() const { return displayEnabled_; }
    void SetDisplayEnabled(bool value) { displayEnabled_ = value; }
    // The percentage shown last; none before the first.
    std::optional<float> LastPercent() const { return lastPercent_; }

    // Shows the digits of a value: its whole part (at least 1 for a positive value below 1), without
    // leading zeros.
    void ShowDigits(float value);
    // The percentage of a health value; 0 when the maximum is not positive.
    static float PercentOf(float current, float maximum);

    static void DescribeFields(engine::Fields<HealthPercentDisplay>& f) {
        f("UnitsDigit", &HealthPercentDisplay::UnitsDigit)("TensDigit", &HealthPercentDisplay::TensDigit)(
            "HundredsDigit", &HealthPercentDisplay::HundredsDigit)("Animator", &HealthPercentDisplay::Animator)(
            "DigitSprites", &HealthPercentDisplay::DigitSprites);
    }

protected:
    void Update() override;

private:
    bool Hidden() const;
    void Hide();
    void SetDigit(const engine::Ref<ui::Image>& image, std::optional<int32_t> digit);
    engine::Coroutine RunUpdate();
    bool Finished(std::string_view state) const;

    bool displayEnabled_ = true;
    bool hidden_ = false;
    std::optional<float> lastPercent_;
    std::optional<engine::StartedCoroutine> sequence_;
};

}  // namespace orvane
