/*
 * Writes what the HUD shows, beside the game values it should match, as "hud:" lines. Four event
 * streams subscribed in the constructor print the moment they fire. The rest is polled by
 * AfterFrame, which looks up the active body once, hands it to the three Report methods and builds
 * one text per part of the HUD. Print compares each text with the last one under its key and drops
 * repeats. Popups bypass that test: the three popup scans share one list of instance ids, so each
 * popup object is told once.
 */
#include "HudReport.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "character/status/StatusSetup2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/character/CharacterBase.h"
#include "foundation/character/CharacterComponent.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/status/CharacterStatusRegistry.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/hud/gauges/FullChargeGauge.h"
#include "field/area/AreaDefinitionAsset.h"
#include "ui/hud/guide/DirectionArrowModel.h"
#include "ui/hud/guide/ObjectiveTargetModel.h"
#include "ui/hud/guide/RouteExitModel.h"
#include "ui/hud/parts/ObjectiveGuide.h"
#include "ui/hud/gauges/PrimaryStatusGauge.h"
#include "ui/hud/gauges/SecondaryStatusGauge.h"
#include "foundation/state/GameState.h"
#include "masterdata/tables/Combination.h"
#include "rx/Disposable.h"
#include "boot/gauges/HpGaugeBars.h"
#include "flow/battle/BattleContext.h"
#include "input/InputHub.h"
#include "inputsys/InputDevice.h"
#include "ui/hud/battle/TargetLockMarker.h"
#include "ui/hud/battle/TargetLockMarkerSpawner.h"
#include "ui/hud/battle/UnitGauge.h"
#include "presentation/hud/TimedEffectIconList.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/prompts/DeviceVariantSwitch.h"
#include "character/presentation/status/DeviceGlyphSwitcher.h"
#include "character/presentation/status/HealthPercentDisplay.h"
#include "character/presentation/status/LowHealthOverlayByStatus.h"
#include "engine/rendering/Sprite.h"
#include "presentation/widgets/DeviceGlyphImage.h"
#include "ui/hud/notices/FoodNameLabel.h"
#include "ui/hud/notices/NotificationBanner.h"
#include "ui/hud/popups/EffectPopup.h"
#include "presentation/popups/ValuePopup.h"
#include "ui/hud/food/CombinationPanel.h"
#include "ui/hud/food/FoodBuffPanel.h"
#include "ui/hud/food/FoodEffectHudGroup.h"
#include "ui/hud/windows/BattleNotice.h"
#include "ui/hud/windows/UiWindowLoader.h"
#include "ui/hud/HudRoot.h"
#include "ui/menu/panels/LocationNameBanner.h"
#include "ui/menu/panels/NearestLocationMarker.h"
#include "engine/animation/Animator.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/BodyStatusPanel.h"
#include "ui/hud/prompts/StatCompareModel.h"
#include "ui/tmp/TMP_Text.h"
#include "ui/hud/HudCanvasPanel.h"
#include "ui/hud/gauges/PlayerLocator.h"
#include "ui/hud/parts/HudTargetPart.h"
#include "presentation/popups/FloatingPopup.h"
#include "presentation/hud/QuestTrackerView.h"
#include "ui/info/widgets/HudPanelRegistrant.h"
#include "ui/menu/markers/CharacterMarker.h"
#include "ui/menu/markers/ValueLabel.h"
#include "ui/menu/system/SystemMenuLauncher.h"
#include "presentation/hud/TargetNameLabel.h"
#include "presentation/popups/PromptMarker.h"
#include "foundation/time/GameTimer.h"
#include "motor/RigidMoverBody.h"
#include "presentation/hud/TimedEffectIcon.h"
#include "ui/info/status/SpecialEffectSection.h"

namespace runner {

namespace {

// Three decimals also set how fine a change is noticed: 0.50012 and 0.50031 both become "0.500"
// and give no new line. A number too long for the buffer is cut off by snprintf.
std::string Fixed(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// A missing slider prints as "-1.000", which sets it apart from a slider standing at 0.
float ValueOf(const engine::Ref<ui::Slider>& slider) { return slider ? slider->value() : -1.0f; }

// The first live component of the type that is active in the hierarchy, null without one.
template <class T>
engine::Ref<T> Shown() {
  // Asks for activeInHierarchy, not activeSelf, so a component under a hidden parent is passed
  // over.
  for (const engine::Ref<T>& c : engine::Object::FindObjectsOfType<T>(false))
    if (c && c->gameObject()->activeInHierarchy()) return c;
  return {};
}

std::string NameOf(const engine::Ref<orvane::CharacterBase>& character) {
  return character ? character->gameObject()->name() : "none";
}

// Who a character is on the road: the battle's unit, the active body, or its name.
std::string RoleOf(const engine::Ref<orvane::CharacterBase>& character,
                   const engine::Ref<orvane::CharacterComponent>& body) {
  if (!character) return "none";
  const auto battle = orvane::GlobalGameState::Battle();
  // The battle is asked before the active body, so a body that also fights as a unit is named as
  // the battle's unit.
  if (battle)
    for (const auto& unit : battle->GetUnits())
      if (unit == character) return "the battle's unit " + NameOf(character);
  // The two references are different components, so they are compared through the game object that
  // carries them.
  if (body && body->gameObject() == character->gameObject()) return "the active body " + NameOf(character);
  return NameOf(character);
}

// The active body's life as "current/maximum", 0/0 without a body.
std::string LifeOf(const engine::Ref<orvane::CharacterComponent>& body) {
  // A body without a status also reads "0/0".
  return body && body->Status ? std::to_string(body->Status->Value()) + "/" + std::to_string(body->Status->Maximum())
                              : std::string("0/0");
}

// The digits the percentage display shows, hundreds first ("none" while no digit is shown).
std::string DigitsOf(const orvane::HealthPercentDisplay& display) {
  std::string digits;
  for (const auto& image : {display.HundredsDigit, display.TensDigit, display.UnitsDigit}) {
    // Hidden digits are left out, so with the hundreds hidden, the tens on sprite 7 and the units
    // on sprite 5 the result is "75".
    if (!image || !image->gameObject()->activeSelf()) continue;
    const auto& sprites = display.DigitSprites;
    const auto it = std::find(sprites.begin(), sprites.end(), image->sprite());
    // The digit is the sprite's position in DigitSprites. An unknown sprite gives "?", and so does
    // an image without a sprite, even if the list holds an empty entry that would match it.
    digits += it == sprites.end() || !*it ? "?" : std::to_string(it - sprites.begin());
  }
  return digits.empty() ? "none" : digits;
}

std::string OverlayState(const orvane::LowHealthOverlay& overlay) {
  // Parked wins over the two layers, whose states are not told while the overlay is parked.
  if (overlay.Parked()) return "parked";
  return std::string("first ") + (overlay.FirstShown() ? "on" : "off") + " second " +
         (overlay.SecondShown() ? "on" : "off");
}

}  // namespace

// The level-up popups, the quest tracker's view, the HUD panel the system menu hides with the target
// markers it holds, the registered panel and the player's body as the HUD finds it.
void HudReport::ReportPanelsAndMarkers(const engine::Ref<orvane::CharacterComponent>& body) {
  // Each plain floating popup once (the effect and number popups are told above), with the soul's level
  // (the game state takes it when the soul is stored).
  for (const auto& popup : engine::Object::FindObjectsOfType<orvane::FloatingPopup>(false)) {
    // The search by the base type also finds the effect and number popups, which AfterFrame prints
    // with their own wording before it calls this method.
    if (dynamic_cast<const orvane::EffectPopup*>(popup.get()) || dynamic_cast<const orvane::ValuePopup*>(popup.get()))
      continue;
    const int id = popup->GetInstanceID();
    if (std::find(popupsSeen_.begin(), popupsSeen_.end(), id) != popupsSeen_.end()) continue;
    popupsSeen_.push_back(id);
    // The level comes from the stored soul, not from the popup, so the line lets the popup be held
    // against the game state. Without a soul or a level it reads 0.
    const auto soul = orvane::GlobalGameState::StatusSetup();
    const auto* text = dynamic_cast<const ui::TMP_Text*>(popup->label.get());
    std::printf("hud: level-up popup '%s', soul level %d at frame %d\n", text ? text->text().c_str() : "",
                soul && soul->Level ? soul->Level->GetValue() : 0, engine::Time::frameCount());
  }
  // The battle flow writes a text into the tracker's value.
  if (const auto view = Shown<orvane::QuestTrackerView>()) {
    // The cast checks nothing at run time, so whatever is put into the tracker's value has to be a
    // std::string. An empty pointer is allowed and reads "none".
    const auto value = std::static_pointer_cast<std::string>(view->Value.Value());
    Print("quest tracker", std::string("quest tracker view flag ") + (view->Flag.Value() ? "on" : "off") +
                               ", value " + (value ? "'" + *value + "'" : std::string("none")) + ", target flag " +
                               (view->TargetFlag ? "on" : "off"));
  }
  // The panel the system menu hides while it is open: the launcher's.
  if (const auto launcher = Shown<orvane::SystemMenuLauncher>(); launcher && launcher->HudPanel) {
    const auto& panel = launcher->HudPanel;
    // A menu that was never created counts as closed, just like one that is switched off.
    const bool open = launcher->MenuInstance && launcher->MenuInstance->activeSelf();
    // Both states share one text, so a change of either prints a line that tells how the markers
    // and the menu stand at that moment.
    Print("canvas panel", std::string("canvas panel markers ") +
                              (panel->panelInstanceA && panel->panelInstanceA->activeSelf() ? "shown" : "hidden") +
                              ", system menu " + (open ? "open" : "closed"));
  }
  // The markers stand hidden while the HUD's target state names no target.
  const auto first = [](const auto& list) { return list.empty() ? nullptr : list.front(); };
  // The argument true brings in inactive objects as well, which Shown would leave out. That way a
  // hidden marker can be told as "hidden" instead of vanishing from the report.
  const auto marker = first(engine::Object::FindObjectsOfType<orvane::CharacterMarker>(true));
  const auto label = first(engine::Object::FindObjectsOfType<orvane::ValueLabel>(true));
  const auto name = first(engine::Object::FindObjectsOfType<orvane::TargetNameLabel>(true));
  // A scene with none of the three markers prints nothing here, while one of them is enough for
  // the whole line.
  if (marker || label || name) {
    const auto state = orvane::HudTargetPart::Current();
    const auto targetOf = [](const engine::Ref<engine::Transform>& t) { return t ? t->gameObject()->name() : std::string("none"); };
    // The words keep the empty cases apart: "-" means the label component itself is absent, "none"
    // that it exists but has no anchor. For the target, "state missing" means there is no target
    // state at all, and "none" that the state holds no target.
    Print("target markers",
          std::string("target markers: character marker ") +
              (marker && marker->gameObject()->activeSelf() ? "over " + targetOf(marker->Anchor) : std::string("hidden")) +
              ", value label anchor " + (label ? targetOf(label->Anchor) : std::string("-")) + ", name label over " +
              (name ? targetOf(name->TargetTransform) : std::string("-")) + ", target " +
              (!state ? std::string("state missing") : state->Target.Value() ? "set" : "none"));
  }
  if (const auto hud = orvane::GlobalGameState::Hud(); hud && hud->panelRegistrantSlot) {
    const auto& panel = hud->panelRegistrantSlot->panel;
    Print("registrant", "registered panel " + (panel ? panel->name() : std::string("none")));
  }
  if (Shown<orvane::PlayerLocator>()) {
    // Asks the locator's own lookup and sets the active body beside it. The body goes into the
    // detail, so a line appears when the located object changes, not when only the active body
    // does.
    const auto located = orvane::PlayerLocator::GetPlayerBodyTransform();
    Print("locator", "player locator at " + (located ? located->gameObject()->name() : std::string("none")),
          body ? ", active body " + body->gameObject()->name() : std::string());
  }
}

// The health displays beside the active body's life.
void HudReport::ReportHealthDisplays(const engine::Ref<orvane::CharacterComponent>& body) {
  // The life is part of the compared text, so each change of it prints a line even if the digits
  // or layers stay as they were. This shows which display state went with which life value.
  const std::string life = ", body life " + LifeOf(body);
  if (const auto display = Shown<orvane::HealthPercentDisplay>())
    Print("health percent", "health percent digits " + DigitsOf(*display) + life);
  for (const auto& overlay : engine::Object::FindObjectsOfType<orvane::LowHealthOverlay>(false)) {
    if (!overlay->gameObject()->activeInHierarchy()) continue;
    const bool byStatus = dynamic_cast<const orvane::LowHealthOverlayByStatus*>(overlay.get()) != nullptr;
    // The kind serves as the key too, so the two sorts of overlay are followed apart from each
    // other.
    const std::string kind = byStatus ? "low health overlay by status" : "low health overlay";
    Print(kind, kind + " " + OverlayState(*overlay) + life);
  }
}

// Has to be complete before the constructor and destructor below, since the unique_ptr that owns
// it needs the full type to create and delete it.
struct HudReport::Subscriptions {
  rx::CompositeDisposable all;
};

HudReport::HudReport() : subscriptions_(std::make_unique<Subscriptions>()) {
  // These callbacks print directly and not through Print, so two equal events in a row give two
  // lines. They capture nothing of the report, and their subscriptions are gathered in one place
  // for the destructor.
  orvane::GameState::ItemEffectEvents
      .Subscribe([](const std::tuple<orvane::ItemEffectKind, std::int32_t, std::int32_t>& e) {
        std::printf("hud: item effect kind %d value %d id %d at frame %d\n", static_cast<int>(std::get<0>(e)),
                    std::get<1>(e), std::get<2>(e), engine::Time::frameCount());
      })
      .AddTo(subscriptions_->all);
  orvane::GameState::ItemGrantEvents
      .Subscribe([](const std::pair<std::int32_t, engine::Vector3>& e) {
        // Only the first part of the pair is printed; the vector that comes with it is left out.
        std::printf("hud: item grant %d at frame %d\n", e.first, engine::Time::frameCount());
      })
      .AddTo(subscriptions_->all);
  orvane::GameState::SoulLevelChanged
      .Subscribe([](const std::int32_t& level) {
        // Tells the change of level itself, separately from the level-up popup, so the log shows
        // the frame of each.
        std::printf("hud: soul level %d at frame %d\n", level, engine::Time::frameCount());
      })
      .AddTo(subscriptions_->all);
  orvane::GameState::CombinationEvents
      .Subscribe([](const orvane::Combination& dish) {
        std::printf("hud: dish %d at frame %d\n", dish->Id(), engine::Time::frameCount());
      })
      .AddTo(subscriptions_->all);
}

// The streams belong to GameState and not to the report, so the subscriptions are ended here to
// keep them from printing after the report is gone.
HudReport::~HudReport() { subscriptions_->all.Dispose(); }

// The timed effect icons with the effect each shows and its time left, and the open prompt marker with
// whom it is over, its gauge and the world's speed.
void HudReport::ReportTimedIconsAndPrompts(const engine::Ref<orvane::CharacterComponent>& body) {
  // Numbers only the icons active in this frame, so a number is a place in the row and not a
  // lasting identity. If the first of two icons goes, the second is told as icon 0 from then on.
  int n = 0;
  for (const auto& icon : engine::Object::FindObjectsOfType<orvane::TimedEffectIcon>(false)) {
    if (!icon->gameObject()->activeInHierarchy()) continue;
    std::string text = "timed icon " + std::to_string(n);
    std::string detail;
    // Fills both strings by reference. The keys and the sprite go into the compared text, but the
    // time left goes into the detail, because a running clock in the text would print a line on
    // nearly every frame.
    const auto showing = [&](const char* set, int key1, int key2, const std::shared_ptr<orvane::GameTimer>& timer) {
      const auto sprite = icon->iconImage ? icon->iconImage->sprite() : nullptr;
      text += std::string(" ") + set + " (" + std::to_string(key1) + ", " + std::to_string(key2) + "), icon " +
              (sprite ? sprite->name() : std::string("none"));
      if (timer) detail = " (" + Fixed(timer->Remaining()) + " s of " + Fixed(timer->Duration()) + " left)";
    };
    // The B effect is asked first, so an icon that holds both kinds reads "single".
    if (icon->currentEffectB) showing("single", icon->currentEffectB->Key1, icon->currentEffectB->Key2, icon->currentEffectB->Timer);
    else if (icon->currentEffectA) showing("extendable", icon->currentEffectA->Key1, icon->currentEffectA->Key2, icon->currentEffectA->Timer);
    else text += " empty";
    Print("timed icon " + std::to_string(n++), text, detail);
  }
  // This text stands unless an open marker is found below, which is how the closing of a marker
  // comes to be told.
  std::string prompt = "prompt marker closed";
  std::string detail;
  for (const auto& marker : engine::Object::FindObjectsOfType<orvane::PromptMarker>(false)) {
    if (!marker->gameObject()->activeInHierarchy()) continue;
    // The marker's target is named by its role, so the log tells whether the prompt is over a
    // battle unit, the active body or somebody else.
    prompt = "prompt marker over " + RoleOf(marker->Target, body) + (marker->Target && marker->Target->Flag26() ? ", window open" : "");
    // The slow motion as the target's body runs it.
    const auto motor = marker->Target ? marker->Target->GetComponent<orvane::RigidMoverBody>() : nullptr;
    // Gauge and speed move while the prompt is open, so they are detail: the line carries their
    // values at the moment the text changed. A missing gauge or motor reads "-1.000".
    detail = " (gauge " + Fixed(marker->Gauge ? marker->Gauge->fillAmount() : -1.0f) + ", body speed " +
             Fixed(motor ? motor->TimeScale() : -1.0f) + ")";
    promptSeen_ = true;
    // Only the first open marker is told, as all of them would share the one key.
    break;
  }
  // Once set, promptSeen_ is not cleared here, so "closed" can follow an opened prompt, while a
  // run that never opens one says nothing about it.
  if (promptSeen_) Print("prompt", prompt, detail);
  // The status page's special sections, shown while the active body's buff runs.
  std::string sections;
  for (const auto& section : engine::Object::FindObjectsOfType<orvane::SpecialEffectSection>(false)) {
    if (!section->gameObject()->activeInHierarchy()) continue;
    const auto textOf = [](const engine::Ref<ui::TMP_Text>& text) { return text ? "'" + text->text() + "'" : std::string("-"); };
    sections += (sections.empty() ? "" : ", ") + textOf(section->nameText) + " " + textOf(section->detailText);
  }
  // An empty list is not passed on, so there is no line for the sections being gone.
  if (!sections.empty()) Print("special section", "status special section " + sections);
}

// Only the text decides whether a line is printed; the detail is added for the reader. With an
// unchanged guide text, a player moving from x 1.000 to 1.050 prints nothing. Values that drift on
// their own therefore belong in the detail, and each thing followed needs a key of its own.
void HudReport::Print(const std::string& key, const std::string& text, const std::string& detail) {
  if (!last_.Changed(key, text)) return;
  std::printf("hud: %s%s at frame %d\n", text.c_str(), detail.c_str(), engine::Time::frameCount());
}

void HudReport::AfterFrame() {
  const auto registry = orvane::CharacterStatusRegistry::HasInstance() ? orvane::CharacterStatusRegistry::Instance()
                                                                       : nullptr;
  // One body serves the whole frame, so all lines of a frame are measured against the same
  // character. Without a registry it is empty: the two status gauges are then skipped, and the
  // other lines show their "none" or "0/0".
  const engine::Ref<orvane::CharacterComponent> body = registry ? registry->ActiveBodyComponent
                                                                : engine::Ref<orvane::CharacterComponent>();
  // The gauges beside the active body's values.
  if (const auto gauge = Shown<orvane::PrimaryStatusGauge>(); gauge && body && body->Status)
    Print("primary", "primary gauge " + Fixed(ValueOf(gauge->mainSlider)) + " trail " +
                         Fixed(ValueOf(gauge->trailSlider)) + ", body " + body->gameObject()->name() + " life " +
                         std::to_string(body->Status->Value()) + "/" + std::to_string(body->Status->Maximum()));
  // Here the body's side is a ratio and not a pair of numbers, so it can be compared with the
  // slider only if that runs over the same range.
  if (const auto gauge = Shown<orvane::SecondaryStatusGauge>(); gauge && body && body->Stamina)
    Print("secondary", "secondary gauge " + Fixed(ValueOf(gauge->mainSlider)) + " trail " +
                           Fixed(ValueOf(gauge->trailSlider)) + ", body stamina ratio " +
                           Fixed(body->Stamina->Ratio()));
  if (const auto gauge = Shown<orvane::FullChargeGauge>()) {
    // This gauge is held against the soul's stat and not the body's, so its line does not depend
    // on an active body.
    const auto soul = orvane::GlobalGameState::StatusSetup();
    const auto range = soul ? soul->GetGaugeStat() : nullptr;
    if (range && gauge->fill)
      Print("charge", "charge gauge " + Fixed(gauge->fill->fillAmount()) + (gauge->isFull.Value() ? " full" : "") +
                          ", soul gauge " + std::to_string(range->Value()) + "/" + std::to_string(range->Maximum()));
  }
  // The objective guide: which of its windows shows, what it points at, and where the player stands.
  if (const auto guide = orvane::ObjectiveGuide::OfHud()) {
    std::string text = "guide";
    // The goal is read even while its window is hidden, because the arrow's detail below depends
    // on it. Windows and models are asked separately, so a shown marker whose model has no goal
    // reads "marker over none".
    const auto goal = guide->TargetModel ? guide->TargetModel->GoalCharacter.Value() : engine::Ref<orvane::CharacterBase>();
    text += guide->IsObjectiveWindowShown() ? " marker over " + NameOf(goal) : " marker hidden";
    const auto exit = guide->ExitModel ? guide->ExitModel->Exit.Value() : engine::Ref<engine::GameObject>();
    text += guide->IsExitWindowShown() ? ", exit marker over " + (exit ? exit->name() : std::string("none"))
                                       : ", exit marker hidden";
    const bool arrow = guide->ArrowWindow && guide->ArrowWindow->activeSelf();
    // A negative direction is left; 0 and above read "right", and a missing arrow model counts as
    // 0.
    const int direction = guide->ArrowModel ? guide->ArrowModel->Direction.Value() : 0;
    text += arrow ? std::string(", arrow ") + (direction < 0 ? "left" : "right") : ", arrow hidden";
    // What the arrow points at when neither marker has a goal: the area's pending event point.
    const auto area = orvane::GlobalGameState::CurrentArea();
    // The area is asked for its event point only when neither the exit nor the goal is set.
    const auto point = area && !exit && !goal ? area->FindPendingEventObject() : engine::Ref<engine::GameObject>();
    std::string detail;
    // Both x values are given so the arrow's side can be checked: a point at x 12.000 and a player
    // at x 3.000 put the target at the greater x. They are detail, as the player's x changes with
    // each step.
    if (arrow && point)
      detail = " (event point at x " + Fixed(point->transform()->position().x) + ", player at x " +
               Fixed(orvane::DirectionArrowModel::PlayerX()) + ")";
    Print("guide", text, detail);
  }
  // Each effect popup once, with its text; the meal notice, the banner and the battle notices.
  for (const auto& popup : engine::Object::FindObjectsOfType<orvane::EffectPopup>(false)) {
    const int id = popup->GetInstanceID();
    // Ids stay in the list once added, so a popup is told with the text it had when first seen,
    // and a later change of that text prints nothing.
    if (std::find(popupsSeen_.begin(), popupsSeen_.end(), id) != popupsSeen_.end()) continue;
    popupsSeen_.push_back(id);
    // The label is held by a more general type, so its text is reached through a cast. A label of
    // another kind, or none, prints empty quotes.
    const auto* text = dynamic_cast<const ui::TMP_Text*>(popup->label.get());
    std::printf("hud: effect popup '%s' at frame %d\n", text ? text->text().c_str() : "", engine::Time::frameCount());
  }
  // Each number popup once, when the popup queue shows it.
  for (const auto& popup : engine::Object::FindObjectsOfType<orvane::ValuePopup>(false)) {
    const int id = popup->GetInstanceID();
    if (std::find(popupsSeen_.begin(), popupsSeen_.end(), id) != popupsSeen_.end()) continue;
    popupsSeen_.push_back(id);
    // This popup's text member can be read directly, without the cast the other popups need.
    std::printf("hud: value popup '%s' at frame %d\n", popup->Text ? popup->Text->text().c_str() : "",
                engine::Time::frameCount());
  }
  // The food panels the HUD's group holds, and what the buff and combination panels show.
  if (const auto group = orvane::FoodEffectHudGroup::Current()) {
    // Quotes tell an empty text ('') from an absent text component (-), and "none" below stands
    // for a missing panel.
    const auto textOf = [](const engine::Ref<ui::TMP_Text>& text) { return text ? "'" + text->text() + "'" : std::string("-"); };
    std::string text = "food panels: combination " +
                       (group->combinationPanel ? textOf(group->combinationPanel->nameText) : std::string("none")) +
                       ", buff " + (group->buffPanel ? textOf(group->buffPanel->nameText) : std::string("none")) +
                       ", entries A " + std::to_string(group->entriesA.size()) + " B " +
                       std::to_string(group->entriesB.size());
    Print("food panels", text);
  }
  // No label, a label without a text component and an empty text all count as hidden. Both
  // branches use the same key, so the end of a notice is told as well, and a run without any
  // notice begins with one "hidden" line.
  if (const auto label = Shown<orvane::FoodNameLabel>(); label && label->nameText && !label->nameText->text().empty())
    Print("food name", "food name notice '" + label->nameText->text() + "'");
  else
    Print("food name", "food name notice hidden");
  if (const auto banner = Shown<orvane::NotificationBanner>()) {
    std::string text;
    // Blank lines are dropped before joining, so the lines "A", "" and "B" read 'A / B', and a
    // banner with only blank lines reads as empty.
    for (const auto& line : banner->lines)
      if (line && !line->text().empty()) text += (text.empty() ? "" : " / ") + line->text();
    Print("banner", text.empty() ? "banner empty" : "banner '" + text + "'");
  }
  if (const auto hud = orvane::GlobalGameState::Hud(); hud && hud->windowLoader) {
    std::string text;
    // Unlike the banner's lines, a notice with an empty text is still listed, as ''. Only slots
    // without a notice or a text are passed over.
    for (const auto& notice : hud->windowLoader->notices)
      if (notice && notice->noticeText) text += " '" + notice->noticeText->text() + "'";
    Print("battle notices", "battle notices" + (text.empty() ? std::string(" none") : text));
  }
  // The battle's unit gauges beside their units' life.
  for (const auto& gauge : engine::Object::FindObjectsOfType<orvane::UnitGauge>(false)) {
    // The life comes from the unit itself and the other two numbers from the slider, so a gauge
    // that trails behind its unit shows in the line.
    const auto health = gauge->unit ? orvane::HpGaugeBars::HealthOf(gauge->unit.get()) : nullptr;
    // The instance id in the key keeps several gauges apart; with a shared key they would
    // overwrite each other's last text and print on every frame.
    if (health && gauge->mainSlider)
      Print("unit gauge " + std::to_string(gauge->GetInstanceID()),
            "unit gauge " + Fixed(gauge->mainSlider->value()) + " of " + Fixed(gauge->mainSlider->maxValue()) +
                ", unit " + NameOf(gauge->unit) + " life " + std::to_string(health->Value()) + "/" +
                std::to_string(health->Maximum()));
  }
  // The target lock marker beside the locked target.
  if (const auto spawner = Shown<orvane::TargetLockMarkerSpawner>()) {
    // The target held by the game state and the one the marker follows are read separately, so a
    // marker left over an old target can be seen in the log. While a spawner is shown the line is
    // given without a marker too, naming just the held target.
    const auto held = orvane::GameState::TargetHolder.Value();
    const auto marker = spawner->marker;
    Print("target lock", marker && marker->gameObject()->activeInHierarchy()
                             ? "target lock marker over " + RoleOf(marker->target, body) + ", target held " +
                                   RoleOf(held, body)
                             : "target lock marker none, target held " + RoleOf(held, body));
  }
  // The location banner beside the scene and the day it names.
  if (const auto banner = Shown<orvane::LocationNameBanner>()) {
    const auto partShown = [](const engine::Ref<engine::Animator>& part) {
      return part && part->gameObject()->activeSelf();
    };
    // Scene and phase are detail: they are printed for comparison when the banner changes, but a
    // new scene or phase alone gives no line.
    Print("location", "location banner '" + (banner->NameText ? banner->NameText->text() : std::string()) + "' '" +
                          (banner->PeriodText ? banner->PeriodText->text() : std::string()) + "', parts " +
                          (partShown(banner->FirstPart) ? "name" : "-") + "/" +
                          (partShown(banner->SecondPart) ? "period" : "-"),
          ", scene " + banner->LastSceneName + ", phase " + std::to_string(orvane::GameState::PhaseCount));
  }
  // The nearest location marker: which of its labels shows, with its name, and where the player stands.
  if (const auto marker = Shown<orvane::NearestLocationMarker>()) {
    // A label counts as showing while its animator's hide parameter is off, whether or not its
    // object is active. A missing animator counts as hidden.
    const auto showing = [](const engine::Ref<engine::Animator>& animator) {
      return animator && !animator->GetBool(orvane::NearestLocationMarker::HideParameter);
    };
    const auto textOf = [](const engine::Ref<ui::TMP_Text>& text) { return text ? text->text() : std::string(); };
    // The on-screen label is asked first, so if both are showing the marker reads "on screen".
    const std::string text = showing(marker->OnScreenAnimator) ? "on screen '" + textOf(marker->OnScreenNameText) + "'"
                             : showing(marker->EdgeAnimator)   ? "at the edge '" + textOf(marker->EdgeNameText) + "'"
                                                               : std::string("hidden");
    const auto player = marker->Player;
    // Falls back from the controlled character to the partner, the same choice
    // FieldReport::ControlledPosition makes, so both reports speak of the same character.
    const auto character = player ? player->ControlledCharacter ? player->ControlledCharacter : player->Partner
                                   : engine::Ref<orvane::CharacterBase>();
    Print("location marker", "location marker " + text,
          ", player at x " + (character ? Fixed(character->transform()->position().x) : std::string("-")));
  }
  // The timed effect icons of the active body, and the switch prompt's variant for the device.
  if (const auto list = Shown<orvane::TimedEffectIconList>())
    Print("timed icons", "timed effect icons " + std::to_string(list->Icons().size()));
  if (const auto prompt = Shown<orvane::DeviceVariantSwitch>()) {
    const auto* device = orvane::InputHub::GetCurrentDevice();
    const bool pad = prompt->gamepadVariant && prompt->gamepadVariant->activeSelf();
    const bool keys = prompt->keyboardVariant && prompt->keyboardVariant->activeSelf();
    // The glyph the shown variant draws.
    const auto shown = pad && !keys ? prompt->gamepadVariant : keys && !pad ? prompt->keyboardVariant
                                                                            : engine::Ref<engine::GameObject>();
    // The glyph is looked up only when exactly one variant is active, as otherwise there is no
    // single image to name. A variant without a glyph component or sprite reads "none".
    const auto glyph = shown ? shown->GetComponent<orvane::DeviceGlyphImage>() : engine::Ref<orvane::DeviceGlyphImage>();
    const auto sprite = glyph && glyph->Image ? glyph->Image->sprite() : engine::Ref<engine::Sprite>();
    Print("variant", std::string("switch prompt ") + (pad && !keys ? "gamepad" : keys && !pad ? "keyboard" : "both") +
                         " variant, glyph " + (sprite ? sprite->name() : std::string("none")) + ", device " +
                         (device ? device->name() : std::string("none")));
  }
  if (const auto switcher = Shown<orvane::DeviceGlyphSwitcher>()) {
    const auto* device = orvane::InputHub::GetCurrentDevice();
    const auto on = [](const engine::Ref<engine::Component>& c) { return c && c->gameObject()->activeSelf(); };
    // The first active set wins, in this order. The device is printed beside it so the glyphs can
    // be held against the hardware in use, and with no set active the line reads "confirm prompt
    // no glyphs".
    std::string set = on(switcher->First) ? "own-layout pad" : on(switcher->Second) ? "other pad"
                      : on(switcher->Third) ? "keyboard and mouse" : "no";
    Print("glyph set", "confirm prompt " + set + " glyphs, device " + (device ? device->name() : std::string("none")));
  }
  ReportHealthDisplays(body);
  ReportPanelsAndMarkers(body);
  ReportTimedIconsAndPrompts(body);
  // The prompt windows shown (the talk prompts among them), by their window names.
  if (const auto root = orvane::GlobalGameState::Hud(); root && root->manager && root->manager->promptHub) {
    const auto& hub = *root->manager->promptHub;
    std::string shown;
    // The position in WindowNames is cast straight to the enum, so the names have to stand in the
    // same order as the enum's values.
    for (size_t i = 0; i < orvane::HudPromptHub::WindowNames.size(); ++i)
      if (hub.IsShown(static_cast<orvane::HudPromptHub::Window>(i)))
        shown += std::string(" ") + orvane::HudPromptHub::WindowNames[i];
    Print("prompts", "prompts" + (shown.empty() ? std::string(" none") : shown));
  }
  // The body status panel of the stat comparison: its target and its four lines.
  if (const auto panel = Shown<orvane::BodyStatusPanel>()) {
    std::string lines;
    // A missing text keeps its place as "-", so the remaining lines can still be matched by
    // position.
    for (const auto& text : panel->statTexts) lines += " " + (text ? text->text() : std::string("-"));
    std::string model = "none";
    const auto hud = orvane::GlobalGameState::Hud();
    // Each link down to the model may be absent, in which case the comparison reads "none" while
    // the panel's lines are still told.
    if (hud && hud->manager && hud->manager->promptHub && hud->manager->promptHub->StatModel) {
      const auto& m = *hud->manager->promptHub->StatModel;
      model = std::to_string(m.Stat1.Value()) + " " + std::to_string(m.Stat2.Value()) + " " +
              std::to_string(m.Stat3.Value()) + " " + std::to_string(m.Stat4.Value()) + " total " +
              std::to_string(m.Total.Value());
    }
    // The panel's own texts stand beside the model's four stats and total, so a panel that was not
    // refreshed after a comparison can be spotted.
    Print("compare", "body status panel over " + NameOf(panel->target) + ", lines" + lines + ", comparison " + model);
  } else {
    // Shares the key with the branch above, so closing the panel prints a line. A run in which no
    // panel has shown yet starts with this text.
    Print("compare", "body status panel hidden");
  }
}

}  // namespace runner
