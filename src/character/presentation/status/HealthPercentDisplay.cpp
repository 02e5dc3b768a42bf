/*
 * Polls the active body's health every frame and, when the percentage has changed, starts a
 * coroutine that swaps the digit sprites between animator states. Update settles hiding first,
 * then passes the gates, then compares with lastPercent_. The coroutine reads that same field when
 * it draws, so it must be set before the coroutine starts.
 */
#include "character/presentation/status/HealthPercentDisplay.h"

#include "character/presentation/status/ActiveBodyStatus.h"
#include "character/presentation/status/PresentationGates.h"
#include "foundation/core/services/BattleOverrideQueries.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/hud/IHudManager.h"
#include "foundation/hud/IHudRoot.h"
#include "foundation/state/GameState.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

engine::Ref<engine::GameObject> HudPanel() {
    const engine::Ref<IHudManager> manager = IHudRoot::CurrentManager();
    if (!manager) return {};
    return manager->GetPanelObject();
}

}  // namespace

bool HealthPercentDisplay::Hidden() const {
    return BattleOverrideQueries::HidesHealthDisplay() || !displayEnabled_ || GameState::IsQuestActive;
}

void HealthPercentDisplay::Hide() {
    if (const engine::Ref<engine::GameObject> panel = HudPanel()) panel->SetActive(false);
    for (const engine::Ref<ui::Image>& digit : {UnitsDigit, TensDigit, HundredsDigit})
        if (digit) digit->gameObject()->SetActive(false);
    hidden_ = true;
}

void HealthPercentDisplay::Update() {
    if (Hidden()) {
        // Runs on every hidden frame, so a panel switched on elsewhere goes off again at the next
        // update.
        Hide();
        return;
    }
    // From here on an early return leaves the display as it stands. If it was hidden it stays
    // hidden until every gate passes and a record exists.
    if (PresentationGates::SceneSwitching()) return;
    if (!CharacterStatusRegistry::HasInstance() || !CharacterStatusRegistry::Instance()->ActiveBody) return;
    if (!PresentationGates::PlayerHasBody() || !PresentationGates::WorldRunning()) return;
    if (!PresentationGates::EventAllowsWorldEffects()) return;

    const std::shared_ptr<CharacterStatus> status = ActiveBodyStatus::Record();
    if (!status) {
        engine::Debug::LogError(fmt::format(ActiveBodyStatus::MissingRecordLog, "HealthPercentDisplay"), this);
        return;
    }
    if (hidden_) {
        // Back from hidden: the panel returns and the digits are drawn again.
        if (const engine::Ref<engine::GameObject> panel = HudPanel()) panel->SetActive(true);
        hidden_ = false;
        // Hide switched the digits off, so the old percentage is forgotten; otherwise an unchanged
        // value would return below without redrawing them.
        lastPercent_.reset();
    }
    const float p = PercentOf(ActiveBodyStatus::Current(*status), ActiveBodyStatus::Maximum(*status));
    if (lastPercent_ && engine::Mathf::Approximately(p, *lastPercent_)) return;

    lastPercent_ = p;
    Animator->Play(engine::Animator::StringToHash(ChangeState));
    // A run still in progress is stopped so that two sequences do not drive the animator at once.
    if (sequence_) StopCoroutine(*sequence_);
    sequence_ = StartCoroutine(RunUpdate());
}

float HealthPercentDisplay::PercentOf(float current, float maximum) {
    // Written as a negation so that a NaN maximum also gives 0.
    if (!(maximum > 0.0f)) return 0.0f;
    const float p = current / maximum * 100.0f;
    // A NaN or infinite quotient becomes 0. For ordinary input, 45 of 60 gives 75.
    return std::isfinite(p) ? p : 0.0f;
}

bool HealthPercentDisplay::Finished(std::string_view state) const {
    const engine::AnimatorStateInfo info = Animator->GetCurrentAnimatorStateInfo(0);
    // The name is checked as well because the previous state may still be current, with its time
    // already past 1, just after Play. A normalized time of 1 is one full pass.
    return info.shortNameHash() == engine::Animator::StringToHash(state) && info.normalizedTime() >= 1.0f;
}

engine::Coroutine HealthPercentDisplay::RunUpdate() {
    const engine::Ref<HealthPercentDisplay> self(this);
    // The old digits stay up until the change state has played through.
    engine::WaitUntil changed([self] { return !self || self->Finished(ChangeState); });
    co_yield changed;
    Animator->Play(engine::Animator::StringToHash(ShowState));
    ShowDigits(lastPercent_.value_or(0.0f));
    engine::WaitUntil shown([self] { return !self || self->Finished(ShowState); });
    co_yield shown;
    Animator->Play(engine::Animator::StringToHash(IdleState));
}

void HealthPercentDisplay::ShowDigits(float value) {
    // Clamped before the cast because converting a float beyond the int32_t range is undefined.
    // With this argument order std::max also turns NaN into 0.
    int32_t n = static_cast<int32_t>(std::min(std::max(0.0f, value), 2.0e9f));
    // Keeps a sliver of health from reading as zero: 0.4 shows 1.
    if (n == 0 && value > 0.0f) n = 1;
    // 75 leaves the hundreds off and shows 7 and 5, while 100 shows 1, 0 and 0. From 1000 up this
    // digit is 10 or more, beyond a ten-sprite list.
    SetDigit(HundredsDigit, n >= 100 ? std::optional<int32_t>(n / 100) : std::nullopt);
    SetDigit(TensDigit, n >= 10 ? std::optional<int32_t>((n % 100) / 10) : std::nullopt);
    SetDigit(UnitsDigit, n % 10);
}

void HealthPercentDisplay::SetDigit(const engine::Ref<ui::Image>& image, std::optional<int32_t> digit) {
    image->gameObject()->SetActive(digit.has_value());
    if (!digit) return;
    const bool known = *digit >= 0 && *digit < static_cast<int32_t>(DigitSprites.size());
    // A digit without an entry in DigitSprites gets an empty sprite instead of an out-of-range
    // read.
    image->set_sprite(known ? DigitSprites[*digit] : engine::Ref<engine::Sprite>());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HealthPercentDisplay, HealthPercentDisplay)
