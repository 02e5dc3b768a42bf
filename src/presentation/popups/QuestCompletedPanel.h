#pragma once

#include "presentation/widgets/RewardIconProvider.h"

#include "masterdata/tables/QuestData.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

// The panel of a completed main quest: its reward's name and icon.
class QuestCompletedPanel : public RewardIconProvider {
public:
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::Image> IconImage;

    void SetQuest(const QuestData& row);
    void OnDestroy() override { ReleaseAllIcons(); }

    static void DescribeFields(engine::Fields<QuestCompletedPanel>& f) {
        f("TitleText", &QuestCompletedPanel::TitleText)("IconImage", &QuestCompletedPanel::IconImage);
    }
};

}  // namespace orvane
