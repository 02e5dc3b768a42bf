/*
 * Declares a panel that SetQuest fills from one master data row, with text look-up and icon
 * loading inherited from RewardIconProvider.
 */
#pragma once

#include "presentation/widgets/RewardIconProvider.h"

#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// The panel of a newly accepted residual-thought quest: its title and icon.
class ResidualQuestAcceptedPanel : public RewardIconProvider {
public:
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::Image> IconImage;

    void SetQuest(const ResidualThoughtsQuestData& row);
    // SetQuest may have loaded an icon through the base class, so it is released when the panel
    // goes.
    void OnDestroy() override { ReleaseIcon(); }

    static void DescribeFields(engine::Fields<ResidualQuestAcceptedPanel>& f) {
        f("TitleText", &ResidualQuestAcceptedPanel::TitleText)("IconImage", &ResidualQuestAcceptedPanel::IconImage);
    }
};

}  // namespace orvane
