#pragma once

#include "masterdata/tables/BodyData.h"
#include "ui/info/codex/HeldPicture.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// The body codex's rows: the listed bodies in tabs by kind (tab 0 the special group), and the test
// of which of them the player has unlocked. Built once, from the body table as it stands.
class BodyCodexModel {
public:
    // The body kinds in declaration order: a content constant (no table carries them). 9999 is the
    // kind of no kind and never becomes a tab.
    static constexpr std::array<int32_t, 6> BodyKinds{0, 1, 2, 3, 4, 9999};
    static constexpr int32_t NoKind = 9999;
    // The codex's own texts: tab 0's name and the two hints of the view.
    static constexpr std::string_view CodexTable = "CodexText";
    static constexpr std::string_view SpecialTabKey = "SpecialTab";
    static constexpr std::string_view RowHintKey = "RowHint";
    static constexpr std::string_view TabHintKey = "TabHint";
    // CatalogueKind of a body kept out of the codex.
    static constexpr int32_t HiddenCatalogueKind = 2;

    // The listing rules, shared with the other body pages.
    static bool IsListedCategory(int32_t kind) { return kind != NoKind; }
    static bool IsListedBody(const BodyData& row);
    static bool IsBodyOfCategory(const BodyData& row, int32_t kind);
    // Listed bodies ordered by CatalogueOrder, then BodyNumber, then Id.
    static std::vector<BodyData> ListedBodies();

    BodyCodexModel();

    const std::vector<std::string>& TabNames() const { return tabNames_; }
    const std::vector<int32_t>& Kinds() const { return kinds_; }
    // Empty for a tab without rows or outside the tabs.
    std::vector<BodyData> RowsOfTab(int32_t tabIndex) const;
    std::vector<bool> UnlockFlags(const std::vector<BodyData>& rows) const;
    static bool IsUnlocked(const BodyData& row);
    static bool IsFlagSet(std::string_view key);
    // The body picture of the key, held until the next one or ReleaseBodyImage; null for no key.
    engine::Ref<engine::Sprite> LoadBodyImage(std::string_view key);
    void ReleaseBodyImage() { bodyImage_.Release(); }
    static std::optional<std::string> BodyText(std::string_view key);

private:
    std::vector<std::string> tabNames_;
    std::vector<int32_t> kinds_;
    std::unordered_map<int32_t, std::vector<BodyData>> rowsByKind_;
    HeldPicture bodyImage_;
};

}  // namespace orvane
