#pragma once

#include "ui/info/pages/ComboButton.h"
#include "ui/info/pages/InputGlyphIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}
namespace ui {
class Image;
class RectTransform;
class TMP_Text;
}  // namespace ui

namespace engine {
template <class T>
class Fields;
}

namespace orvane {

// A row of the skill lists: name, value, the button glyphs, the group icons and a description that
// grows the row when it needs more room.
class SkillRow : public engine::MonoBehaviour {
public:
    // Shown in place of a value of PlainValueMarker.
    static constexpr std::string_view PlainValueMarker = "-";
    static constexpr std::string_view PlainValueText = "-";
    // Group icons take this share of their sprite's size.
    static constexpr float GroupIconScale = 0.6f;

    engine::Ref<ui::RectTransform> RowRect;
    engine::Ref<ui::RectTransform> HeaderRect;
    // Hidden by Setup.
    engine::Ref<engine::GameObject> OptionalObject;
    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::TMP_Text> ValueText;
    engine::Ref<ui::TMP_Text> DescriptionText;
    engine::Ref<ui::RectTransform> GroupArea;
    engine::Ref<engine::Transform> GlyphParent;
    engine::Ref<InputGlyphIcon> GlyphPrefab;
    engine::Ref<engine::Transform> GroupIconParent;
    engine::Ref<ui::Image> GroupIconPrefab;
    // Group id n uses sprite n - 1.
    std::vector<engine::Ref<engine::Sprite>> GroupSprites;

    void Setup(std::string_view nameKey, std::string_view valueText, const std::vector<ComboButton>& buttons,
               const std::vector<int32_t>& groupIds);
    void SetPassive(std::string_view key);
    void ShowDescription(std::string_view key);
    // Grows the row to its header, description and group area; a description of two or more lines
    // takes the room of its extra line from the group area.
    void Relayout();
    void FitHeight(bool excludeGroupArea);

    static void DescribeFields(engine::Fields<SkillRow>& f);

protected:
    // The sprite of the group id, or none outside 1..sprite count.
    engine::Ref<engine::Sprite> GroupSprite(int32_t groupId) const;
    static void FitIcon(ui::Image& icon, const engine::Ref<engine::Sprite>& sprite);
};

}  // namespace orvane
