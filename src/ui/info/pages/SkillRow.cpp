/*
 * Fills one row of a skill list and fits its height to the text. Setup writes the name and value
 * and creates button glyphs and group icons; SetPassive and ShowDescription write a description
 * and then call Relayout, which needs the new text in place to measure it. FitHeight is a
 * separate, simpler measure with its own margin. Text, rectangle and prefab references are tested
 * before use, so a prefab may leave out parts its row does not show.
 */
#include "ui/info/pages/SkillRow.h"

#include "input/InputHub.h"
#include "ui/info/text/CharacterTextKeys.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <cmath>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::SkillRow, SkillRow)

namespace orvane {

void SkillRow::DescribeFields(engine::Fields<SkillRow>& f) {
    using R = SkillRow;
    f("RowRect", &R::RowRect)("HeaderRect", &R::HeaderRect)("OptionalObject", &R::OptionalObject)(
        "NameText", &R::NameText)("ValueText", &R::ValueText)("DescriptionText", &R::DescriptionText)(
        "GroupArea", &R::GroupArea)("GlyphParent", &R::GlyphParent)("GlyphPrefab", &R::GlyphPrefab)(
        "GroupIconParent", &R::GroupIconParent)("GroupIconPrefab", &R::GroupIconPrefab)("GroupSprites",
                                                                                        &R::GroupSprites);
}

namespace {

// A missing rectangle counts as 0, so a row without a header or group area simply adds no height
// for it.
float Height(const engine::Ref<ui::RectTransform>& rect) { return rect ? rect->rect().height() : 0.0f; }

void SetHeight(ui::RectTransform& rect, float height) {
    engine::Vector2 size = rect.sizeDelta();
    size.y = height;
    rect.set_sizeDelta(size);
}

}  // namespace

// Adds icons without removing earlier ones, so it expects a fresh row, such as SkillListPanel
// instantiates for each entry.
void SkillRow::Setup(std::string_view nameKey, std::string_view valueText, const std::vector<ComboButton>& buttons,
                     const std::vector<int32_t>& groupIds) {
    if (NameText) NameText->set_text(CharacterTextKeys::GetSkillName(nameKey));
    if (ValueText) ValueText->set_text(std::string(valueText == PlainValueMarker ? PlainValueText : valueText));
    if (OptionalObject) OptionalObject->SetActive(false);
    if (GlyphPrefab && GlyphParent) {
        for (ComboButton button : buttons) {
            const engine::Ref<InputGlyphIcon> glyph = engine::Object::Instantiate(GlyphPrefab, GlyphParent.get());
            glyph->gameObject()->SetActive(true);
            glyph->Show(button, InputHub::GetCurrentDevice());
        }
    }
    if (GroupIconPrefab && GroupIconParent) {
        for (int32_t id : groupIds) {
            const engine::Ref<engine::Sprite> sprite = GroupSprite(id);
            // An id without a sprite gets no icon; FitIcon reads the sprite untested and relies on
            // this.
            if (!sprite) continue;
            const engine::Ref<ui::Image> icon = engine::Object::Instantiate(GroupIconPrefab, GroupIconParent.get());
            FitIcon(*icon, sprite);
            icon->gameObject()->SetActive(true);
        }
    }
}

void SkillRow::SetPassive(std::string_view key) {
    if (NameText) NameText->set_text(CharacterTextKeys::GetSkillPageTextA(key));
    if (DescriptionText) DescriptionText->set_text(CharacterTextKeys::GetSkillPageTextB(key));
    Relayout();
}

void SkillRow::ShowDescription(std::string_view key) {
    if (DescriptionText) {
        DescriptionText->set_text(CharacterTextKeys::GetSkillDetail(key));
        DescriptionText->gameObject()->SetActive(true);
    }
    Relayout();
}

void SkillRow::Relayout() {
    if (!RowRect || !DescriptionText) return;
    // Header 30, description 60, group area 50 and the margin of 40 need 180: a row of 200 is left
    // alone, one of 150 is set to 180.
    const float needed = Height(HeaderRect) + DescriptionText->preferredHeight() + Height(GroupArea) + 40.0f;
    if (needed <= RowRect->rect().height()) return;
    SetHeight(*RowRect, needed);
    // Line data belongs to the last generated mesh, so the mesh is rebuilt before the baselines
    // are read.
    DescriptionText->ForceMeshUpdate();
    const ui::TMP_TextInfo& info = DescriptionText->textInfo();
    float shrink = 0.0f;
    if (info.lineCount >= 2 && info.lineInfo.size() >= 2)
        shrink = std::fabs(info.lineInfo[1].baseline - info.lineInfo[0].baseline) +
                 DescriptionText->preferredHeight() / static_cast<float>(info.lineCount);
    if (GroupArea) SetHeight(*GroupArea, GroupArea->sizeDelta().y - shrink);
}

void SkillRow::FitHeight(bool excludeGroupArea) {
    if (!RowRect || !DescriptionText) return;
    // Header 30, description 50 and the margin of 15 need 95. With the flag, a group area of 20 in
    // a row of 120 lowers the limit to 100, so the height stays.
    const float needed = DescriptionText->preferredHeight() + Height(HeaderRect) + 15.0f;
    const float limit = excludeGroupArea ? RowRect->rect().height() - Height(GroupArea) : RowRect->rect().height();
    if (needed > limit) SetHeight(*RowRect, needed);
}

engine::Ref<engine::Sprite> SkillRow::GroupSprite(int32_t groupId) const {
    // With five sprites, ids 1 to 5 give indexes 0 to 4, while 0, negative ids and 6 give none.
    if (groupId < 1 || static_cast<size_t>(groupId) > GroupSprites.size()) return {};
    return GroupSprites[static_cast<size_t>(groupId - 1)];
}

void SkillRow::FitIcon(ui::Image& icon, const engine::Ref<engine::Sprite>& sprite) {
    icon.set_sprite(sprite);
    if (ui::RectTransform* rect = ui::EnsureRectTransform(icon.gameObject().get())) {
        const engine::Rect area = sprite->rect();
        // Both sides take the same factor, so the icon keeps the sprite's proportions.
        rect->set_sizeDelta(engine::Vector2(area.width(), area.height()) * GroupIconScale);
    }
}

}  // namespace orvane
