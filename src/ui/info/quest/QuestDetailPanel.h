#pragma once

#include "presentation/widgets/RewardIconProvider.h"
#include "ui/info/quest/QuestEntryKind.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class MessageTable;
}  // namespace engine

namespace ui {
class TMP_Text;
}  // namespace ui

namespace orvane {

// The selected quest of the quest page: title, character, detail text, picture, the objective of
// its latest tracked step, its standing and, once cleared, its reward item (the item of the quest's
// id). An unrevealed quest shows placeholders. One panel reads either the main quest tables or the
// residual-thoughts ones.
class QuestDetailPanel : public RewardIconProvider {
public:
    // The description key of a quest row is its character key.
    static constexpr std::string_view DescriptionTable = CharacterNameTable;
    static constexpr std::string_view SubTextTable = "QuestDetail";
    static constexpr std::string_view ObjectiveTable = QuestEventTextTable;
    static constexpr std::string_view NoRewardText = "-";

    engine::Ref<ui::TMP_Text> TitleText;
    engine::Ref<ui::TMP_Text> ObjectiveText;
    engine::Ref<ui::Image> QuestImage;
    engine::Ref<engine::Component> CurrentMark;
    engine::Ref<engine::Component> ClearedMark;
    engine::Ref<ui::TMP_Text> DescriptionText;
    engine::Ref<ui::TMP_Text> RewardNameText;
    engine::Ref<ui::TMP_Text> SubText;
    engine::Ref<engine::GameObject> RewardGroup;
    engine::Ref<engine::GameObject> RewardFrame;
    engine::Ref<engine::GameObject> NoRewardGroup;
    // Enabled while placeholders are shown.
    engine::Ref<engine::Behaviour> BusyBehaviour;
    // Shown only for a revealed quest.
    std::vector<engine::Ref<engine::GameObject>> DetailObjects;
    engine::Ref<ui::Image> RewardIcon;
    bool ShowsMainQuests = true;

    // Shows the quest, activates the panel and plays the cursor sound.
    void ShowQuest(int32_t questId, int32_t kind);
    void ShowMainQuest(int32_t questId, int32_t kind);
    void ShowResidualQuest(int32_t questId, int32_t kind);
    void Show(int32_t id, std::string_view descriptionKey, std::string_view subKey, std::string_view pictureName,
              int32_t questId, int32_t kind);
    // A tracked step's flag puts its objective text in place.
    void ApplyObjective(std::string_view flagName);
    void ShowPlaceholder();
    // Hides the panel and releases every icon it loaded.
    void Close();
    void ClearRewardName();

    static void DescribeFields(engine::Fields<QuestDetailPanel>& f);
    static void RegisterMessages(engine::MessageTable<QuestDetailPanel>& m);

private:
    template <class QuestRow, class EventRow>
    void ShowFrom(int32_t questId, int32_t kind);
    // The entry of the key in the table; none when either is missing.
    static std::optional<std::string> Entry(std::string_view table, std::string_view key);
};

}  // namespace orvane
