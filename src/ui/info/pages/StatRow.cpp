/*
 * Fills a line of key and value, optionally raised by the bonus of timed item effects. Setup first
 * writes the plain value, then, if a bonus is asked for and the value parses as an integer,
 * replaces it with the sum and moves the plain value to its own text. ShowHeader turns the line
 * into a heading by hiding the value area.
 */
#include "ui/info/pages/StatRow.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/text/ParseUtil.h"
#include "gameplay/ItemService.h"
#include "ui/info/pages/PageLookup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_FontAsset.h"
#include "ui/tmp/TMP_Text.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::StatRow, StatRow)

namespace orvane {

void StatRow::DescribeFields(engine::Fields<StatRow>& f) {
    using R = StatRow;
    f("KeyText", &R::KeyText)("ValueText", &R::ValueText)("ValueArea", &R::ValueArea)(
        "ValueFontSize", &R::ValueFontSize)("HeaderFontSize", &R::HeaderFontSize)("BonusText", &R::BonusText)(
        "BonusShiftA", &R::BonusShiftA)("BonusGroup", &R::BonusGroup)("BonusShiftB", &R::BonusShiftB)(
        "BaseValueGroup", &R::BaseValueGroup)("BaseValueText", &R::BaseValueText);
}

namespace {

void MoveDown(const engine::Ref<ui::RectTransform>& rect, float by) {
    if (!rect) return;
    engine::Vector2 position = rect->anchoredPosition();
    // The y axis points up, so subtracting lowers the rect.
    position.y -= by;
    rect->set_anchoredPosition(position);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::string WithoutMarker(std::string_view value) {
    std::string text(value);
    const std::string marker(StatRow::BonusPercentFormat);
    // The search resumes at the place of the erased marker, so markers in a row are all removed:
    // "12%" and "12%%" both become "12".
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) text.erase(at, marker.size());
    return text;
}

}  // namespace

float StatRow::TimedBonus() {
    const std::shared_ptr<ItemService> items = GlobalGameState::Items();
    if (!items) return 0.0f;
    // The two totals are added with their signs, so a bonus of 5 and one of -5 cancel out and
    // count as no bonus.
    return items->ActiveEffectsA().GetBonusTotal() + items->ActiveEffectsB().GetBonusTotal();
}

void StatRow::Setup(std::string_view key, std::string_view value, const engine::Ref<ui::TMP_FontAsset>& font,
                    bool showBonus) {
    if (KeyText) KeyText->set_text(std::string(key));
    if (ValueText) {
        ValueText->set_text(std::string(value));
        ValueText->set_font(font);
        ValueText->set_fontSize(ValueFontSize);
        // The maximum is set along with the size so that automatic sizing cannot enlarge the text
        // beyond it.
        ValueText->set_fontSizeMax(ValueFontSize);
    }
    // The bonus objects are not touched on this path and keep the state they had.
    if (!showBonus) return;
    const float bonus = TimedBonus();
    int32_t base = 0;
    // The bonus is tested first, so the text is parsed only when there is something to add. The
    // marker has to be stripped beforehand because the parse expects a bare integer.
    if (bonus == 0.0f || !ParseUtil::TryParseInt(WithoutMarker(value), base, 0)) {
        SetActive(BonusGroup, false);
        return;
    }
    SetActive(BonusGroup, true);
    if (BonusText) BonusText->set_text(PageLookup::RealText(bonus) + std::string(BonusPercentFormat));
    MoveDown(BonusShiftA, 45.0f);
    MoveDown(BonusShiftB, 12.0f);
    SetActive(BaseValueGroup, true);
    // The base text keeps the value as it was passed in, marker included.
    if (BaseValueText) BaseValueText->set_text(std::string(value));
    // This overwrites the plain value written above: "12%" with a bonus of 7.5 adds up to 19.5,
    // followed by the marker.
    if (ValueText)
        ValueText->set_text(PageLookup::RealText(static_cast<float>(base) + bonus) + std::string(BonusPercentFormat));
}

void StatRow::ShowHeader(std::string_view key) {
    if (KeyText) {
        KeyText->set_text(std::string(key));
        // Headers use their own size, and the maximum follows it as in Setup.
        KeyText->set_fontSize(HeaderFontSize);
        KeyText->set_fontSizeMax(HeaderFontSize);
    }
    SetActive(ValueArea, false);
}

}  // namespace orvane
