#pragma once

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Base of the reward popups and icon panels: localized texts of the fixed quest and item tables, and
// icon sprites loaded by key into images, whose handles it keeps until released.
class RewardIconProvider : public engine::MonoBehaviour {
public:
    static constexpr std::string_view QuestTextTable = "QuestText";
    static constexpr std::string_view ItemNameTable = "ItemName";
    static constexpr std::string_view QuestEventTextTable = "QuestEventText";
    static constexpr std::string_view CharacterNameTable = "CharacterName";
    static constexpr std::string_view MissingText = "---";

    // The text of the key in the quest table; the fixed fallback when missing.
    static std::string GetQuestText(std::string_view key);
    // The text of the key in the item-name table; the fixed fallback when missing.
    static std::string GetItemName(std::string_view key);
    // The text of the key in the quest-event table; the fixed fallback when missing.
    static std::string GetQuestEventText(std::string_view key);
    // The text of the key in the character-name table; the fixed fallback when missing.
    static std::string GetCharacterName(std::string_view key);

    // Loads the icon of the key into the image and shows it once loaded; the handle is kept and
    // returned (an invalid handle for an empty key, when nothing is loaded).
    addressables::AsyncOperationHandle<engine::Sprite> LoadIcon(std::string_view key, const engine::Ref<ui::Image>& image);
    // As LoadIcon, keeping one handle only, with the image as wide as its height times the aspect.
    void LoadIconFitted(std::string_view key, const engine::Ref<ui::Image>& image);
    void ReleaseIcon();
    void ReleaseAllIcons();

    // The address of an icon key.
    static std::string IconAddress(std::string_view key);

protected:
    static std::string Lookup(std::string_view table, std::string_view key);

private:
    addressables::AsyncOperationHandle<engine::Sprite> fitted_;
    std::vector<addressables::AsyncOperationHandle<engine::Sprite>> icons_;
};

}  // namespace orvane
