/*
 * Declares a panel whose SetQuest writes a single title, using the name look-up inherited from
 * RewardIconProvider.
 */
#pragma once

#include "presentation/widgets/RewardIconProvider.h"

#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// The panel of a completed residual-thought quest: its title.
class ResidualQuestCompletedPanel : public RewardIconProvider {
public:
    engine::Ref<ui::TMP_Text> TitleText;

    void SetQuest(const ResidualThoughtsQuestData& row);
    // SetQuest loads no icon itself; this releases whatever the base class may hold.
    void OnDestroy() override { ReleaseAllIcons(); }

    static void DescribeFields(engine::Fields<ResidualQuestCompletedPanel>& f) {
        f("TitleText", &ResidualQuestCompletedPanel::TitleText);
    }
};

}  // namespace orvane
