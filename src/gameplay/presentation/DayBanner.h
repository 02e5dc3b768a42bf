#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Text.h"

#include <string_view>

namespace orvane {

// The banner that shows the day number: it fades in over the duration, then out again.
class DayBanner : public engine::MonoBehaviour {
public:
    static constexpr std::string_view DaySuffix = " day";

    engine::Ref<ui::Text> Label;
    bool FadingOut = false;
    bool FadingIn = false;
    float Alpha = 0.0f;
    // Seconds of each fade.
    float FadeDuration = 3.0f;

    // The current day, then a fade in (and out).
    void Show();
    void StartFadeIn();
    void StartFadeOut();

    static void DescribeFields(engine::Fields<DayBanner>& f) {
        f("Label", &DayBanner::Label)("FadeDuration", &DayBanner::FadeDuration);
    }

protected:
    void Update() override;
};

}  // namespace orvane
