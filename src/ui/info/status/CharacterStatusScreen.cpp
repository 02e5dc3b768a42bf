/*
 * Fills an information page with a row for each meal modifier above zero, opening pooled HUD
 * windows one at a time and waiting for them. The page registers with the HUD root in Awake,
 * because the rows and header inside those windows look it up there when they wake and hand
 * themselves over. Showing the page hides the old content and starts a build, which collects the
 * modifiers first, then sets up the rows and adds their heights to the content. A shared build
 * counter tells a waiting build that a newer one has replaced it.
 */
#include "ui/info/status/CharacterStatusScreen.h"

#include "ui/hud/food/CombinationPanel.h"
#include "ui/hud/food/FoodBuffPanel.h"
#include "ui/hud/food/FoodEffectHudGroup.h"

#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "masterdata/tables/Combination.h"
#include "ui/hud/HudRoot.h"
#include "ui/info/pages/PageLookup.h"
#include "ui/info/status/DishEffectRow.h"
#include "ui/info/status/DishHeaderPanel.h"
#include "ui/info/status/PlainEffectRow.h"
#include "ui/info/status/SpecialEffectSection.h"
#include "ui/info/widgets/SkillInfoPanel.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterStatusScreen, CharacterStatusScreen)

namespace orvane {

engine::Ref<CharacterStatusScreen> CharacterStatusScreen::Current() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->infoPageState) return {};
    return hud->infoPageState.As<CharacterStatusScreen>();
}

void CharacterStatusScreen::Awake() {
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud()) hud->infoPageState = engine::Ref<CharacterStatusScreen>(this);
}

void CharacterStatusScreen::OnEnable() {
    HideAll();
    // The build is not awaited, so OnEnable can return while windows are still opening; HideAll
    // has to run first or rows of the last build would stay visible meanwhile.
    BuildAsync().Forget();
}

task::Task<void> CharacterStatusScreen::BuildAsync() {
    const engine::Ref<CharacterStatusScreen> self(this);
    // The number taken here identifies this build. After a wait, a different counter value means a
    // newer build owns the page, and an empty self means the page is gone; members are touched
    // only after both tests.
    const uint32_t build = ++buildCount_;
    // GrowHeight adds to the current height, so it must restart from zero or the heights of
    // earlier builds would pile up. The width is kept.
    if (content) content->set_sizeDelta(engine::Vector2(content->sizeDelta().x, 0.0f));
    const engine::Ref<PlayerController> player = PageLookup::FindPlayer();
    if (controlIndicator) controlIndicator->SetActive(player && player->ControlledCharacter);
    CollectModifiers();
    // The HUD's food panels show the same meal.
    if (const engine::Ref<FoodEffectHudGroup> group = FoodEffectHudGroup::Current()) {
        if (group->buffPanel) co_await group->buffPanel->RefreshAsync();
        if (!self || self->Superseded(build)) co_return;
        if (group->combinationPanel) group->combinationPanel->Refresh();
    }
    if (!currentFoodEntry_ || currentFoodEntry_->DishId == Combination::NoDish)
        co_await ShowPlainRowsAsync();
    else
        co_await ShowDishRowsAsync();
    if (!self || self->Superseded(build)) co_return;
    engine::Ref<StatusSetup> character;
    // The order of the tests matters: character is filled by the first call and only then
    // dereferenced.
    if (TryGetActiveCharacter(character) && character->TimedEffects && character->TimedEffects->HasSingleKeyMinusOne()) {
        co_await ShowSpecialSectionAsync();
        if (!self || self->Superseded(build)) co_return;
    }
    // 1 is the top of a vertical scroll view; it is set last, after the rows and section have
    // added their heights.
    if (scrollView) scrollView->set_verticalNormalizedPosition(1.0f);
}

void CharacterStatusScreen::HideAll() {
    for (const engine::Ref<PlainEffectRow>& row : plainRows_)
        if (row) row->Hide();
    for (const engine::Ref<DishEffectRow>& row : dishRows_)
        if (row) row->Hide();
    if (dishHeader_) dishHeader_->gameObject()->SetActive(false);
    if (specialSection_) specialSection_->gameObject()->SetActive(false);
}

void CharacterStatusScreen::CollectModifiers() {
    const engine::Ref<CharacterStatusRegistry> registry =
        CharacterStatusRegistry::HasInstance() ? CharacterStatusRegistry::Instance() : engine::Ref<CharacterStatusRegistry>();
    const CharacterFoodDataT* food = registry ? registry->FindCurrentFoodData() : nullptr;
    // The entry is copied, so the page does not depend on the registry's pointer staying valid
    // during the waits of a build.
    currentFoodEntry_ = food ? std::optional<CharacterFoodDataT>(*food) : std::nullopt;
    modifiers_.clear();
    for (const int32_t kind : ModifierKinds) {
        MealModifierSlot slot = registry ? registry->MealModifier(kind)
                                         : MealModifierSlot{0, CharacterStatusRegistry::NeutralMealRate(kind)};
        // Rows appear for rates above zero, so the factor is shifted to fit that test: a rate of
        // 1.25 becomes 0.25 and gets a row, while the neutral 1 becomes 0 and gets none.
        if (kind == FactorKind) slot.Rate -= 1.0f;
        modifiers_.push_back(slot);
    }
}

// Works in two passes. The first opens one window per modifier above zero and notes its value and
// label; a newly created row adds itself to rows meanwhile. The second hands those values to the
// rows in list order and hides the rest. With three modifiers in force and five rows from an
// earlier build, rows 0 to 2 are set up and rows 3 and 4 hidden.
template <class Row>
task::Task<void> CharacterStatusScreen::ShowRowsAsync(const char* windowName, std::vector<engine::Ref<Row>>& rows) {
    const engine::Ref<CharacterStatusScreen> self(this);
    const uint32_t build = buildCount_;
    std::vector<MealModifierSlot> pairs;
    std::vector<std::string> keys;
    // A copy is walked because a newer build clears and refills modifiers_ while this one waits.
    const std::vector<MealModifierSlot> modifiers = modifiers_;
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        if (modifiers[i].Rate <= 0.0f) continue;
        const engine::Ref<engine::GameObject> window = co_await ShowSubWindowAsync(windowName);
        if (!self || self->Superseded(build)) co_return;
        // A window the pool cannot make ends the list with what was made.
        if (!window) break;
        pairs.push_back(modifiers[i]);
        // The same position i picks value and label, so LabelKeys must keep the order of
        // ModifierKinds.
        keys.emplace_back(LabelKeys[i]);
    }
    std::size_t used = 0;
    for (const engine::Ref<Row>& row : rows) {
        // An empty reference is passed over without using up a value, so the next live row takes
        // it.
        if (!row) continue;
        if (used < pairs.size()) {
            row->Setup(static_cast<int32_t>(used), keys[used], pairs[used]);
            GrowHeight(row->Height());
        } else {
            row->Hide();
        }
        ++used;
    }
}

task::Task<void> CharacterStatusScreen::ShowPlainRowsAsync() { co_await ShowRowsAsync(PlainRowWindow, plainRows_); }

task::Task<void> CharacterStatusScreen::ShowDishRowsAsync() {
    const engine::Ref<CharacterStatusScreen> self(this);
    const uint32_t build = buildCount_;
    const engine::Ref<engine::GameObject> header = co_await ShowSubWindowAsync(DishHeaderWindow);
    if (!self || self->Superseded(build)) co_return;
    if (header && dishHeader_) {
        dishHeader_->Refresh();
        GrowHeight(dishHeader_->Height());
    }
    co_await ShowRowsAsync(DishRowWindow, dishRows_);
}

task::Task<void> CharacterStatusScreen::ShowSpecialSectionAsync() {
    const engine::Ref<CharacterStatusScreen> self(this);
    const uint32_t build = buildCount_;
    const engine::Ref<engine::GameObject> window = co_await ShowSubWindowAsync(SpecialSectionWindow);
    if (!self) co_return;
    // A later build opens a section of its own: this one goes back to the pool unshown.
    if (self->Superseded(build)) {
        if (window) window->SetActive(false);
        co_return;
    }
    if (!window || !specialSection_) co_return;
    // The refresh is started but not awaited; the height is read right after, whether or not it
    // has finished.
    specialSection_->RefreshAsync().Forget();
    GrowHeight(specialSection_->Height());
}

// The name is taken by value so that the coroutine owns the text across its wait.
task::Task<engine::Ref<engine::GameObject>> CharacterStatusScreen::ShowSubWindowAsync(std::string windowName) {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->windowPool) co_return engine::Ref<engine::GameObject>();
    const engine::Ref<engine::GameObject> window = co_await hud->OpenWindowAsync(std::move(windowName), transform(), false);
    if (window) window->SetActive(true);
    co_return window;
}

void CharacterStatusScreen::GrowHeight(float amount) {
    if (!content) return;
    const engine::Vector2 size = content->sizeDelta();
    content->set_sizeDelta(engine::Vector2(size.x, size.y + amount));
}

bool CharacterStatusScreen::TryGetActiveCharacter(engine::Ref<StatusSetup>& character) {
    return SkillInfoPanel::TryGetActiveExtendedCharacter(character);
}

}  // namespace orvane
