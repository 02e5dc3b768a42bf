#pragma once

#include "presentation/hud/TargetNameLabel.h"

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
    // The one table of character names, shared with the HUD's name labels.
    static constexpr std::string_view CharacterNameTable = TargetNameLabel::kNameTable;
    static constexpr std::string_view MissingText = "---";

    // The text of the key in the quest table; the fixed fallback when missing.
    static std::string GetQuestText(std::string_view key);
    // The text of the key in the item-name table; the fixed fallback when missing.
    static std::string GetItemName(std::string_view key);
    // The text of the key in the quest-event table; the fixed fallback when missing.
    static std::string GetQuestEventText(std::string_view key);
    // The text of the key in the character-name table; the fixed fallback when missing.
    static std::string GetCharacterName(std::string_view key);

    // Loads the icon of the key into the image before it returns; the handle is kept and returned.
    // The image is cleared first; an empty key, an address without locations or a failed load
    // leaves it empty (and an invalid handle when nothing was loaded).
    addressables::AsyncOperationHandle<engine::Sprite> LoadIcon(std::string_view key, const engine::Ref<ui::Image>& image);
    // The localized image of the key, loaded before it returns into the image, cleared and disabled
    // first and enabled once it has the sprite, as wide as its height times the sprite's aspect.
    // One handle is kept: the previous one is released first.
    void LoadIconFitted(std::string_view key, const engine::Ref<ui::Image>& image);
    void ReleaseIcon();
    void ReleaseAllIcons();

    // The address of an icon key.
    static std::string IconAddress(std::string_view key);
    static std::string FittedIconAddress(std::string_view key);

protected:
    static std::string Lookup(std::string_view table, std::string_view key);

private:
    addressables::AsyncOperationHandle<engine::Sprite> fitted_;
    std::vector<addressables::AsyncOperationHandle<engine::Sprite>> icons_;
};

}  // namespace orvane
