/*
 * Fills the detail panel for one quest. ShowQuest picks the main or the residual table pair, and
 * ShowFrom looks up the row and ends in either Show or ShowPlaceholder. The panel is reused from
 * quest to quest, so both endings switch marks, reward objects and texts explicitly instead of
 * relying on their earlier state. The objective is the exception: ShowFrom resets it and
 * ApplyObjective fills it before Show runs, and Show leaves it alone.
 */
#include "ui/info/quest/QuestDetailPanel.h"

#include "foundation/state/GameState.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/ItemData.h"
#include "masterdata/tables/QuestData.h"
#include "masterdata/tables/QuestEventlist.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "masterdata/tables/ResidualThoughtsQuestEventlist.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/localization/StringTableCache.h"
#include "presentation/sound/SoundHelper.h"

#include "engine/core/TypeRegistry.h"
#include "localization/StringTable.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

namespace {

void SetText(const engine::Ref<ui::TMP_Text>& text, std::string_view value) {
    if (text) text->set_text(std::string(value));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetShown(const engine::Ref<engine::Component>& component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// An empty key, a missing table and a missing entry all give nullopt, which leaves the fallback to
// the caller: Show writes an empty text, ApplyObjective keeps the text already there.
std::optional<std::string> QuestDetailPanel::Entry(std::string_view table, std::string_view key) {
    if (key.empty()) return std::nullopt;
    const auto strings = StringTableCache::GetTable(std::string(table));
    if (!strings) return std::nullopt;
    const auto* entry = strings->GetEntry(std::string(key));
    if (!entry) return std::nullopt;
    return entry->GetLocalizedString();
}

void QuestDetailPanel::ShowQuest(int32_t questId, int32_t kind) {
    if (ShowsMainQuests) ShowMainQuest(questId, kind);
    else
        ShowResidualQuest(questId, kind);
    gameObject()->SetActive(true);
    if (AssetManager::HasInstance()) SoundHelper::PlayInterfaceSound(AssetManager::Instance()->GetAssetSlot06());
}

void QuestDetailPanel::ShowMainQuest(int32_t questId, int32_t kind) { ShowFrom<QuestData, QuestEventlist>(questId, kind); }

void QuestDetailPanel::ShowResidualQuest(int32_t questId, int32_t kind) {
    ShowFrom<ResidualThoughtsQuestData, ResidualThoughtsQuestEventlist>(questId, kind);
}

// Instantiated only by ShowMainQuest and ShowResidualQuest above, so the template's body can stay
// in this source file. The two row types must offer the same accessors, such as Id, CharacterKey
// and DetailTextKey.
template <class QuestRow, class EventRow>
void QuestDetailPanel::ShowFrom(int32_t questId, int32_t kind) {
    const auto* host = MasterDataHost::Instance().get();
    const QuestRow row = host->Get<QuestRow>(questId);
    // The list passes only ids of rows; anything else shows as unknown.
    if (!row || kind == QuestEntryKind::Unrevealed) {
        ShowPlaceholder();
        return;
    }
    // A quest without a tracked step shows no objective, never the one of the quest shown before.
    SetText(ObjectiveText, "");
    // Each matching step may overwrite the one before, so the last one in table order whose flag
    // is held and whose text exists wins. With steps A, B and C and only the flags of A and B
    // held, A's text is written first and B's replaces it.
    if (const auto events = host->GetAll<EventRow>())
        for (const EventRow& event : *events)
            if (event->QuestId() == questId) ApplyObjective(EventRow::Text(event->FlagName()));
    Show(row->Id(), QuestRow::Text(row->CharacterKey()), QuestRow::Text(row->DetailTextKey()),
         QuestRow::Text(row->ImageKey()), questId, kind);
}

void QuestDetailPanel::ApplyObjective(std::string_view flagName) {
    // A flag not held leaves the objective of an earlier step standing.
    if (!GameState::Flags.HasTotal(flagName)) return;
    if (const auto text = Entry(ObjectiveTable, flagName)) SetText(ObjectiveText, *text);
}

void QuestDetailPanel::Show(int32_t id, std::string_view descriptionKey, std::string_view subKey,
                            std::string_view pictureName, int32_t /*questId*/, int32_t kind) {
    // Switches back on what ShowPlaceholder may have hidden for an unrevealed quest.
    for (const engine::Ref<engine::GameObject>& object : DetailObjects) SetActive(object, true);
    // One number serves as the key of the title and of the reward's name, and as the id of the
    // reward's item row.
    const std::string idText = std::to_string(id);
    SetText(TitleText, GetQuestText(idText));
    // A missing entry shows nothing rather than the text of the quest shown before.
    SetText(DescriptionText, Entry(DescriptionTable, descriptionKey).value_or(std::string()));
    SetText(SubText, Entry(SubTextTable, subKey).value_or(std::string()));
    LoadIconFitted(pictureName, QuestImage);
    SetShown(CurrentMark, kind == QuestEntryKind::Current);
    SetShown(ClearedMark, kind == QuestEntryKind::Cleared);
    // RewardGroup and RewardFrame are switched opposite to NoRewardGroup. Both branches set all
    // three, since the quest shown before may have taken the other branch.
    if (kind == QuestEntryKind::Cleared) {
        SetActive(RewardGroup, true);
        SetActive(RewardFrame, true);
        SetActive(NoRewardGroup, false);
        SetText(RewardNameText, GetItemName(idText));
        if (RewardIcon) {
            RewardIcon->gameObject()->SetActive(true);
            const ItemData item = MasterDataHost::Instance()->Get<ItemData>(id);
            // An id without an item row passes an empty icon name.
            LoadIcon(item ? ItemData::Text(item->IconName()) : std::string_view(), RewardIcon);
        }
    } else {
        if (RewardIcon) RewardIcon->gameObject()->SetActive(false);
        SetText(RewardNameText, NoRewardText);
        SetActive(RewardGroup, false);
        SetActive(RewardFrame, false);
        SetActive(NoRewardGroup, true);
    }
    // Pairs with the true in ShowPlaceholder, so the behaviour's state follows whichever of the
    // two ran last.
    if (BusyBehaviour) BusyBehaviour->set_enabled(false);
}

void QuestDetailPanel::ShowPlaceholder() {
    for (const engine::Ref<engine::GameObject>& object : DetailObjects) SetActive(object, false);
    // Pointers to the members, so the loop writes to the four texts without copying their
    // references. ObjectiveText is among them because ShowFrom comes here before its own reset.
    for (const auto* text : {&TitleText, &ObjectiveText, &DescriptionText, &SubText}) SetText(*text, MissingText);
    SetShown(CurrentMark, false);
    SetShown(ClearedMark, false);
    SetActive(RewardFrame, false);
    SetActive(RewardGroup, false);
    SetActive(NoRewardGroup, true);
    LoadIconFitted({}, QuestImage);
    SetText(RewardNameText, "");
    if (BusyBehaviour) BusyBehaviour->set_enabled(true);
}

void QuestDetailPanel::Close() {
    if (QuestImage) {
        // The image lets go of its sprite before the icon loads are released, so it does not go on
        // holding a released one. The panel itself is hidden before ReleaseAllIcons for the same
        // reason.
        QuestImage->set_sprite({});
        QuestImage->set_enabled(false);
    }
    ReleaseIcon();
    gameObject()->SetActive(false);
    ReleaseAllIcons();
}

void QuestDetailPanel::ClearRewardName() { SetText(RewardNameText, ""); }

void QuestDetailPanel::RegisterMessages(engine::MessageTable<QuestDetailPanel>& m) {
    // The message is bound by this string, which does not follow a rename of the method.
    m.Add("ClearRewardName", &QuestDetailPanel::ClearRewardName);
}

void QuestDetailPanel::DescribeFields(engine::Fields<QuestDetailPanel>& f) {
    using P = QuestDetailPanel;
    f("TitleText", &P::TitleText)("ObjectiveText", &P::ObjectiveText)("QuestImage", &P::QuestImage)(
        "CurrentMark", &P::CurrentMark)("ClearedMark", &P::ClearedMark)("DescriptionText", &P::DescriptionText)(
        "RewardNameText", &P::RewardNameText)("SubText", &P::SubText)("RewardGroup", &P::RewardGroup)(
        "RewardFrame", &P::RewardFrame)("NoRewardGroup", &P::NoRewardGroup)("BusyBehaviour", &P::BusyBehaviour)(
        "DetailObjects", &P::DetailObjects)("RewardIcon", &P::RewardIcon)("ShowsMainQuests", &P::ShowsMainQuests);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::QuestDetailPanel, QuestDetailPanel)
