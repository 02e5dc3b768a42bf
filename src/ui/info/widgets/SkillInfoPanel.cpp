/*
 * Fills the skill page's labels from the character status registry and the master data. Refresh
 * sets the control indicator and the modifier rows itself, then hands the dish to RefreshMeal and
 * the weapon's buff to RefreshBuff. Values are read anew on every call, so a change in the
 * registry shows after the next Refresh. The small helpers at the top accept unset labels, which
 * lets a scene leave widgets out.
 */
#include "ui/info/widgets/SkillInfoPanel.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/framework/MasterDataHost.h"
#include "masterdata/tables/BuffSkill.h"
#include "masterdata/tables/Combination.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/text/CharacterTextKeys.h"
#include "ui/info/text/MenuTextKeys.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::SkillInfoPanel, SkillInfoPanel)

namespace orvane {

namespace {

// Switches the label's parent rather than the label, so whatever else sits in the row goes with
// it. A label without a parent is left as it is.
void SetRowActive(const engine::Ref<ui::TMP_Text>& label, bool active) {
    if (!label) return;
    if (const engine::Ref<engine::Transform> parent = label->transformPtr()->parent()) parent->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<ui::TMP_Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}

// A missing entry becomes empty text, so the label is cleared instead of showing the key.
std::string EntryText(std::string_view table, std::string_view key) {
    return MenuTextKeys::FindEntry(table, key).value_or(std::string());
}

}  // namespace

void SkillInfoPanel::DescribeFields(engine::Fields<SkillInfoPanel>& f) {
    f("rateLabels", &SkillInfoPanel::rateLabels)("mealRateLabel", &SkillInfoPanel::mealRateLabel)(
        "buffDetailLabel", &SkillInfoPanel::buffDetailLabel)("mealNameLabel", &SkillInfoPanel::mealNameLabel)(
        "buffNameLabel", &SkillInfoPanel::buffNameLabel)("controlIndicator", &SkillInfoPanel::controlIndicator);
}

// Rates are fractions here: 0.25 is written as 25 followed by the suffix.
std::string SkillInfoPanel::RateText(float value) {
    return MenuTextKeys::GeneralText(value * 100.0f).append(PercentSuffix);
}

bool SkillInfoPanel::ShowsRate(int32_t kind, float value) {
    return kind == 8 || kind == 13 ? value > 1.0f : value > 0.0f;
}

// The output is cleared first, so each false return leaves it null, even when the caller passed in
// a reference already set. The last cast also gives null when the active body is of another type.
bool SkillInfoPanel::TryGetActiveExtendedCharacter(engine::Ref<StatusSetup>& character) {
    character = {};
    if (!CharacterStatusRegistry::HasInstance()) return false;
    const engine::Ref<CharacterComponent>& active = CharacterStatusRegistry::Instance()->ActiveBodyComponent;
    if (!active) return false;
    character = active.As<StatusSetup>();
    return static_cast<bool>(character);
}

void SkillInfoPanel::Refresh() {
    // Without a registered player the indicator is hidden; the rest does not depend on it.
    const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
    if (controlIndicator) controlIndicator->SetActive(player && player->ControlledCharacter);

    // Stays null without a registry; the loop below then takes neutral rates instead of reading
    // modifiers.
    const auto registry = CharacterStatusRegistry::HasInstance() ? CharacterStatusRegistry::Instance()
                                                                 : engine::Ref<CharacterStatusRegistry>();
    // Label and kind are paired by position: the label at index 9 shows kind 8, for example.
    // Reordering either list moves rates to the wrong rows. The double bound lets a scene supply
    // fewer labels than there are kinds.
    for (size_t i = 0; i < LabelKinds.size() && i < rateLabels.size(); ++i) {
        const int32_t kind = LabelKinds[i];
        // The modifier array starts at FirstMealKind, so the kind is shifted to get its index. A
        // kind below that first one must not be put in LabelKinds.
        const float value = registry ? registry->MealModifiers[kind - CharacterStatusRegistry::FirstMealKind].Rate
                                     : CharacterStatusRegistry::NeutralMealRate(kind);
        SetRowActive(rateLabels[i], ShowsRate(kind, value));
        SetText(rateLabels[i], RateText(value));
    }
    RefreshMeal();
    RefreshBuff();
}

// Works from the food record the registry finds. The row's visibility is settled before the early
// return, so having no record still hides it.
void SkillInfoPanel::RefreshMeal() {
    const CharacterFoodDataT* meal =
        CharacterStatusRegistry::HasInstance() ? CharacterStatusRegistry::Instance()->FindCurrentFoodData() : nullptr;
    // A record can exist without a dish, marked by the id -1; it counts as no dish for both the
    // row and the name.
    const bool hasDish = meal && meal->DishId != -1;
    SetRowActive(mealRateLabel, hasDish);
    if (!meal) return;
    MasterDataHost* host = PageLookup::Host();
    const Combination dish = host ? host->Get<Combination>(meal->DishId) : Combination();
    // The table holds whole percents: 25 becomes 0.25 here, and RateText turns it back into 25
    // with the suffix. A dish that is not found counts as 0.
    const float rate = dish ? static_cast<float>(dish->Rate()) * 0.01f : 0.0f;
    SetText(mealRateLabel, RateText(rate));
    SetText(mealNameLabel, hasDish ? EntryText(MenuTextKeys::MealNameTable, std::to_string(meal->DishId)) : std::string());
}

// Two separate conditions are at work: the timed effects of the active body decide whether the
// detail row is visible, while its weapon decides the texts. The row can thus be hidden although
// its text is filled.
void SkillInfoPanel::RefreshBuff() {
    engine::Ref<StatusSetup> extended;
    const bool buffActive =
        TryGetActiveExtendedCharacter(extended) && extended->TimedEffects && extended->TimedEffects->HasSingleKeyMinusOne();
    SetRowActive(buffDetailLabel, buffActive);

    const engine::Ref<CharacterComponent> active = CharacterStatusRegistry::HasInstance()
                                                       ? CharacterStatusRegistry::Instance()->ActiveBodyComponent
                                                       : engine::Ref<CharacterComponent>();
    // With no active body both texts are emptied, so those of an earlier body do not remain.
    if (!active) {
        SetText(buffNameLabel, std::string());
        SetText(buffDetailLabel, std::string());
        return;
    }
    std::string name;
    std::string detail;
    if (!ActiveBuffTexts(name, detail)) return;
    SetText(buffNameLabel, name);
    SetText(buffDetailLabel, detail);
}

// Goes from the active body's calculator to its weapon id, from there to the buff skill row, and
// from that row's text key to both texts. On false the outputs are untouched; on true either may
// still be empty, because a missing entry does not count as failure.
bool SkillInfoPanel::ActiveBuffTexts(std::string& name, std::string& detail) {
    const engine::Ref<CharacterComponent> active = CharacterStatusRegistry::HasInstance()
                                                       ? CharacterStatusRegistry::Instance()->ActiveBodyComponent
                                                       : engine::Ref<CharacterComponent>();
    MasterDataHost* host = PageLookup::Host();
    if (!active || !host || !active->Calculator) return false;
    const int32_t weaponId = active->Calculator->WeaponId();
    // The search is by the weapon id column, not by the row's own id.
    const BuffSkill buff = host->Find<BuffSkill>([weaponId](const BuffSkill& r) { return r->WeaponId() == weaponId; });
    if (!buff) return false;
    const std::string_view key = BuffSkill::Text(buff->TextKey());
    name = EntryText(MenuTextKeys::MealNameTable, key);
    detail = EntryText(CharacterTextKeys::SkillDetailTable, key);
    return true;
}

}  // namespace orvane
