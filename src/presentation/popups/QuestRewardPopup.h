#pragma once

#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/widgets/RewardIconProvider.h"

#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <string_view>

namespace orvane {

// The popup of a residual-thought quest: its title, the text of its first event (a fixed text for a
// quest without events), its character's name and its icon.
class QuestRewardPopup : public RewardIconProvider {
public:
    static constexpr std::string_view NoEventText = "---";

    engine::Ref<ui::TMP_Text> EventText;
    engine::Ref<ui::TMP_Text> CharacterText;
    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::Image> Icon;

    void Show(const ResidualThoughtsQuestData& quest);

    static void DescribeFields(engine::Fields<QuestRewardPopup>& f) {
        f("EventText", &QuestRewardPopup::EventText)("CharacterText", &QuestRewardPopup::CharacterText)(
            "TitleText", &QuestRewardPopup::TitleText)("Icon", &QuestRewardPopup::Icon);
    }

protected:
    void OnDestroy() override { ReleaseIcon(); }
};

}  // namespace orvane
