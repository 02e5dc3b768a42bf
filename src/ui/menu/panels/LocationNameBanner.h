#pragma once

#include "masterdata/tables/MapData.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The banner that names the map the player has just entered, with the day and the phase of the day.
// It shows once per scene entry (not while an event script plays, nor before the first day) and
// hides each part once its animation has played.
class LocationNameBanner : public engine::MonoBehaviour {
public:
    // Localized map names, keyed by the map id in decimal.
    static constexpr const char* MapNameTable = "AreaName";
    static constexpr const char* PeriodTable = "PeriodText";
    static constexpr const char* DayKeyFormat = "Day{}";
    static constexpr const char* DayFallbackFormat = "Day {}";
    static constexpr const char* FirstPhaseKey = "PhaseFirst";
    static constexpr const char* FirstPhaseFallback = "Morning";
    static constexpr const char* SecondPhaseKey = "PhaseSecond";
    static constexpr const char* SecondPhaseFallback = "Evening";
    static constexpr std::string_view PeriodSeparator = " ";

    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<engine::Animator> FirstPart;
    engine::Ref<engine::Animator> SecondPart;
    engine::Ref<engine::Animation> Element;
    engine::Ref<ui::TMP_Text> PeriodText;
    std::string LastSceneName;

    // The localized name of the map: the entry of its id in the map-name table, its own name when
    // the entry is missing.
    static std::string MapName(const MapData& row);

    bool ShouldShow() const;
    void Show();
    bool MatchesScene(const MapData& row) const;
    std::string BuildPeriodText() const;
    void HideFinishedParts();
    void PlayAnimatedPart(std::string_view animation, engine::PlayMode mode);

    static void DescribeFields(engine::Fields<LocationNameBanner>& f) {
        f("NameText", &LocationNameBanner::NameText)("FirstPart", &LocationNameBanner::FirstPart)(
            "SecondPart", &LocationNameBanner::SecondPart)("Element", &LocationNameBanner::Element)(
            "PeriodText", &LocationNameBanner::PeriodText);
    }

protected:
    void Start() override;
    void Update() override { HideFinishedParts(); }
};

}  // namespace orvane
