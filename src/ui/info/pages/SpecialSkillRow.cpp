/*
 * Fills one special-skill row and keeps its group icons in a pool, so that setting the row up
 * again reuses them. Setup writes the name and value, matches one icon to each group id, hides the
 * icons left over and hands the description to the base class last. Sprite choice and icon sizing
 * come from the base class too.
 */
#include "ui/info/pages/SpecialSkillRow.h"

#include "foundation/core/text/ParseUtil.h"
#include "ui/info/pages/NormalSkillTable.h"
#include "ui/info/text/CharacterTextKeys.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SpecialSkillRow, SpecialSkillRow)

namespace orvane {

void SpecialSkillRow::DescribeFields(engine::Fields<SpecialSkillRow>& f) {
    using R = SpecialSkillRow;
    // The inherited fields are listed here again next to IconPool; the base row's glyph parent and
    // glyph prefab are not among them.
    f("RowRect", &R::RowRect)("HeaderRect", &R::HeaderRect)("OptionalObject", &R::OptionalObject)(
        "NameText", &R::NameText)("ValueText", &R::ValueText)("DescriptionText", &R::DescriptionText)(
        "GroupArea", &R::GroupArea)("GroupIconParent", &R::GroupIconParent)("GroupIconPrefab", &R::GroupIconPrefab)(
        "GroupSprites", &R::GroupSprites)("IconPool", &R::IconPool);
}

void SpecialSkillRow::Setup(std::string_view nameKey, std::string_view valueText, const std::vector<int32_t>& groupIds,
                            const std::optional<std::string>& descriptionKey) {
    if (NameText) NameText->set_text(CharacterTextKeys::GetSkillName(nameKey));
    int32_t value = 0;
    // Parsing only decides whether the text is shown: "12" appears as given, while "0" and "abc"
    // both give the no-power text.
    const bool number = ParseUtil::TryParseInt(valueText, value, 0) && value != 0;
    if (ValueText) ValueText->set_text(std::string(number ? valueText : NormalSkillTable::NoPowerText));
    for (size_t i = 0; i < groupIds.size(); ++i) {
        const engine::Ref<engine::Sprite> sprite = GroupSprite(groupIds[i]);
        engine::Ref<ui::Image> icon = i < IconPool.size() ? IconPool[i] : engine::Ref<ui::Image>();
        if (!icon) {
            if (!GroupIconPrefab || !GroupIconParent) break;
            icon = engine::Object::Instantiate(GroupIconPrefab, GroupIconParent.get());
            if (i < IconPool.size())
                IconPool[i] = icon;
            else
                IconPool.push_back(icon);
        }
        // An id without a sprite still takes its slot, with the image switched off, so later icons
        // keep their positions in the pool. The image is set again on each pass because a reused
        // icon may have been switched off before.
        if (sprite) FitIcon(*icon, sprite);
        icon->set_enabled(static_cast<bool>(sprite));
        icon->gameObject()->SetActive(true);
    }
    // With four pooled icons and two group ids, icons 2 and 3 are hidden.
    for (size_t i = groupIds.size(); i < IconPool.size(); ++i)
        if (IconPool[i]) IconPool[i]->gameObject()->SetActive(false);
    // A missing key is passed on as an empty one, so the base class is called on each setup and
    // not just when there is a description.
    ShowDescription(descriptionKey.value_or(std::string()));
}

}  // namespace orvane
