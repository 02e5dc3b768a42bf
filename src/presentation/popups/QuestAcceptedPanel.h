/*
 * Declares the accepted-quest panel, whose texts and image are wired through DescribeFields and
 * written together by SetQuest.
 */
#pragma once

#include "presentation/widgets/RewardIconProvider.h"

#include "masterdata/tables/QuestData.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <string_view>

namespace orvane {

// The panel of a newly accepted main quest: its title, name, first step's description and icon.
class QuestAcceptedPanel : public RewardIconProvider {
public:
    // String tables passed to Lookup: this one is keyed by the step's flag name, the next by the
    // quest row's character key.
    static constexpr std::string_view StepTextTable = "QuestStep";
    static constexpr std::string_view NameTable = "QuestName";

    engine::Ref<ui::TMP_Text> DescriptionText;
    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::Image> IconImage;

    void SetQuest(const QuestData& row);
    // Pairs with the icon load in SetQuest.
    void OnDestroy() override { ReleaseIcon(); }

    static void DescribeFields(engine::Fields<QuestAcceptedPanel>& f) {
        // The strings name the fields for serialization; changing one breaks the match with data
        // saved under the old name.
        f("DescriptionText", &QuestAcceptedPanel::DescriptionText)("NameText", &QuestAcceptedPanel::NameText)(
            "TitleText", &QuestAcceptedPanel::TitleText)("IconImage", &QuestAcceptedPanel::IconImage);
    }
};

}  // namespace orvane
