#include "MilestoneReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "boot/scenes/SceneDirector.h"
#include "character/ai/AiTaskUtil.h"
#include "character/player/PlayerController.h"
#include "character/status/StatusSetup.h"
#include "engine/Engine.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "field/area/FieldOutcomeController.h"
#include "field/objects/DiceGambleGame.h"
#include "field/objects/DiceGameStates.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleRequestQueue.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "character/status/StatusSetup.h"
#include "flow/battle/WaveCounter.h"
#include "flow/minigame/ReelGameController.h"
#include "foundation/character/BattlePhaseTable.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/EndingSequence.h"
#include "gameplay/ItemService.h"
#include "gameplay/LinkGauge.h"
#include "gameplay/presentation/EndingHandler.h"
#include "presentation/popups/QuestNoticePopup.h"
#include "ui/info/quest/QuestDetailPanel.h"
#include "save/GameSaveData.h"
#include "save/SaveFileStorage.h"
#include "save/SaveManager.h"
#include "ui/info/save/SaveSlotListView.h"
#include "ui/info/shop/ShopItemList.h"
#include "ui/menu/cursors/TabbedPanelCursor.h"
#include "ui/menu/shop/ShopScreen.h"
#include "ui/menu/system/AnimatedTogglePanel.h"
#include "ui/menu/system/SystemMenuLauncher.h"
#include "ui/menu/system/TabbedMenuCloseListener.h"

#include "engine/core/TypeRegistry.h"

namespace runner {

namespace {

// The forms of a milestone line; a name is one word without spaces.
const std::regex& MilestoneForm() {
  static const std::regex form(
      "scene [^ ]+|event [^ ]+ (started|finished)|battle (begun|won|prepared)|battle entry [0-9]+|unit (down|struck|staggered) -?[0-9]+|"
      "purchase (food|item) -?[0-9]+|eaten -?[0-9]+|"
      "minigame (reel|dice) (win|lose)|save slot [0-9]+|screen [^ ]+ opened|body (taken|struck|hit|guarded|finisher|skill|released) [^ ]+|"
      "quest -?[0-9]+ (accepted|cleared)|popup [^ ]+ shown|ending");
  return form;
}

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// A screen's name: its object's, without the clone mark and a trailing "Page".
std::string ScreenName(const engine::GameObject& object) {
  std::string name = object.name();
  if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
  if (name.size() > 4 && name.ends_with("Page")) name.resize(name.size() - 4);
  return name;
}

std::string Quoted(const MilestoneReport::Reached& m) {
  return "'" + m.text + "' at frame " + std::to_string(m.frame);
}

std::shared_ptr<const orvane::GameSaveData> CachedSlot(size_t slot) {
  const auto slots = orvane::SaveManager::Slots();
  return slots && slot < slots->size() ? (*slots)[slot] : nullptr;
}

const char* Verdict(bool win) { return win ? "win" : "lose"; }

// A body's name in a milestone: its character id (the spawner names every body's object alike).
std::string BodyName(const orvane::CharacterBase& body) {
  const orvane::StatusSetup* unit = orvane::AiTaskUtil::UnitOf(&body);
  return unit && unit->Calculator ? std::to_string(unit->Calculator->CharacterId()) : body.gameObject()->name();
}

// The attack commands, which are also the ids of the attack states they lead to.
bool IsAttackState(int32_t id) { return id == 17 || id == 20 || id == 63; }
// The guard (and its guarded hit), the finishing blow and the stagger of a parried attacker.
constexpr int32_t GuardState = 64;
constexpr int32_t FinishingBlowState = 68;
constexpr int32_t StaggerState = 67;
// The buff skill's action states.
bool IsBuffSkillState(int32_t id) { return id == 22 || id == 25; }

// The link gauge of the body's partner, as "gauge V/M".
std::string GaugeDetail(const orvane::CharacterBase& body) {
  const orvane::IIntRange* gauge = orvane::LinkGauge::Of(body.LinkedCharacter);
  return gauge ? "gauge " + std::to_string(gauge->Value()) + "/" + std::to_string(gauge->Maximum()) : "no gauge";
}

}  // namespace

int SavedMapId(const orvane::GameSaveData& save) {
  if (!save.LastMap || !save.LastMap->MapIdText) return -1;
  const std::string& text = *save.LastMap->MapIdText;
  int id = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return error == std::errc() && end == text.data() + text.size() ? id : -1;
}

std::filesystem::path MilestoneReport::ExpectedPath(const std::filesystem::path& script) {
  return std::filesystem::path(script).replace_extension(".milestones");
}

bool MilestoneReport::IsMilestone(const std::string& text) { return std::regex_match(text, MilestoneForm()); }

namespace {

// The alternatives of a list line ("A | B"), trimmed.
std::vector<std::string> Alternatives(const std::string& listed) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t bar = listed.find('|', from);
    out.push_back(Trimmed(listed.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
    if (bar == std::string::npos) return out;
    from = bar + 1;
  }
}

}  // namespace

bool MilestoneReport::Matches(const std::string& listed, const std::string& text) {
  const auto alternatives = Alternatives(listed);
  return std::find(alternatives.begin(), alternatives.end(), text) != alternatives.end();
}

bool MilestoneReport::ReachedSince(const std::string& text, int64_t frame) const {
  return std::any_of(reached_.rbegin(), reached_.rend(),
                     [&](const Reached& m) { return m.frame >= frame && m.text == text; });
}

std::optional<std::vector<std::string>> MilestoneReport::LoadExpected(const std::filesystem::path& script) {
  const std::filesystem::path path = ExpectedPath(script);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the milestone list " + path.string());
  std::vector<std::string> expected;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string text = Trimmed(line.substr(0, line.find('#')));
    if (text.empty()) continue;
    const auto alternatives = Alternatives(text);
    if (!std::all_of(alternatives.begin(), alternatives.end(), IsMilestone))
      throw std::runtime_error(path.string() + " line " + std::to_string(number) + ": '" + text +
                               "' is no milestone (scene NAME, event NAME started|finished, battle begun|won|prepared, "
                               "battle entry N, unit down|struck|staggered ID, "
                               "purchase food|item ID, eaten ID, minigame reel|dice win|lose, save slot N, screen NAME opened, "
                               "body taken|struck|hit|guarded|finisher|skill|released NAME, quest ID accepted|cleared, popup NAME shown, ending)");
    expected.push_back(text);
  }
  return expected;
}

MilestoneReport::MilestoneReport(std::optional<std::vector<std::string>> expected) : expected_(std::move(expected)) {
  orvane::EventScriptPlayer::EventStarted().Add([this] { OnEventStarted(); }, this);
  orvane::EventScriptPlayer::EventFinished().Add([this] { OnEventFinished(); }, this);
  questAccepted_ = orvane::GameState::Collection.RegisteredEvents().Subscribe(
      [this](const int32_t& id) { Reach("quest " + std::to_string(id) + " accepted"); });
  questCleared_ = orvane::GameState::Collection.ClearedEvents().Subscribe(
      [this](const int32_t& id) { Reach("quest " + std::to_string(id) + " cleared"); });
}

MilestoneReport::~MilestoneReport() {
  questAccepted_.Dispose();
  questCleared_.Dispose();
  orvane::EventScriptPlayer::EventStarted().RemoveOwner(this);
  orvane::EventScriptPlayer::EventFinished().RemoveOwner(this);
  if (director_) {
    director_->SwitchStarted.RemoveOwner(this);
    director_->SwitchCompleted.RemoveOwner(this);
  }
}

void MilestoneReport::Attach(engine::Ref<orvane::SceneDirector> director) {
  director_ = std::move(director);
  if (!director_) return;
  director_->SwitchCompleted.Add([this](const std::string&, const std::string& to) { Reach("scene " + to); }, this);
  // The ending handler's return to the title ends the play-through.
  director_->SwitchStarted.Add([this](const std::string&, const std::string& to) {
    if (!endingReached_ && to == orvane::EndingHandler::EndSceneName &&
        engine::Object::FindObjectOfType<orvane::EndingHandler>()) {
      endingReached_ = true;
      Reach("ending", "the ending handler returns to the title");
    }
  }, this);
}

void MilestoneReport::Reach(const std::string& text, const std::string& detail) {
  reached_.push_back({text, engine::Time::frameCount()});
  if (expected_ && matched_ < expected_->size() && Matches((*expected_)[matched_], text)) ++matched_;
  std::printf("milestone: %s at frame %d%s\n", text.c_str(), engine::Time::frameCount(),
              detail.empty() ? "" : (" (" + detail + ")").c_str());
}

void MilestoneReport::OnEventStarted() {
  const auto player = orvane::EventScriptPlayer::Instance();
  const auto& script = player->CurrentScript();
  playingScript_ = script ? script->Name() : std::string("?");
  Reach("event " + playingScript_ + " started");
  // Each judgement plays the judge's script once: one not seen in a frame's end is reported now.
  if (playingScript_ == orvane::DiceJudgeState::ScriptName && ++judgeScripts_ > judgements_)
    if (const auto game = engine::Object::FindObjectOfType<orvane::DiceGambleGame>()) ReachDiceResult(*game);
}

void MilestoneReport::ReachDiceResult(const orvane::DiceGambleGame& game) {
  judgements_ = std::max(judgements_ + 1, judgeScripts_);
  Reach(std::string("minigame dice ") + Verdict(game.IsWin()),
        "dice " + std::to_string(game.Die1) + " and " + std::to_string(game.Die2) + ", bet " + std::to_string(game.Bet) +
            ", outcome " + std::to_string(game.Outcome));
}

// A dice result: the game has entered its judge state (its turn's outcome is set by then).
void MilestoneReport::WatchDice() {
  const auto game = dice_.Get();
  const bool judging = game && game->Machine &&
                       game->Machine->CurrentStateName() ==
                           orvane::StateMachineMessages::ClassName(typeid(orvane::DiceJudgeState));
  if (judging && !diceJudging_) ReachDiceResult(*game);
  diceJudging_ = judging;
}

void MilestoneReport::OnEventFinished() {
  const auto player = orvane::EventScriptPlayer::Instance();
  const std::string name = player->CurrentScript() ? player->CurrentScript()->Name() : playingScript_;
  Reach("event " + name + " finished", player->LastScriptAborted() ? "aborted" : "");
}

void MilestoneReport::AfterFrame() {
  WatchBattle();
  WatchShop();
  WatchEaten();
  WatchReel();
  WatchDice();
  WatchSave();
  WatchScreens();
  WatchQuestPopups();
  WatchEnding();
  WatchBody();
}

// The body the player controls: taken when the controller holds one it did not after the frame
// before, released when it no longer holds it; while held, struck when it enters an attack state
// and hit when it takes an attack it had not taken.
void MilestoneReport::WatchBody() {
  const auto player = player_.Get();
  engine::Ref<orvane::CharacterBase> body =
      player && player->ControlledBody ? player->ControlledCharacter : engine::Ref<orvane::CharacterBase>();
  if (holding_ && body != body_) {
    // A body destroyed while held is released where it was last seen.
    char moved[32];
    std::snprintf(moved, sizeof moved, "%.2f", std::abs((body_ ? body_->transform()->position().x : bodyLastX_) - bodyTakenX_));
    Reach("body released " + bodyName_, std::string("moved ") + moved + " along x");
    holding_ = false;
    body_ = {};
  }
  if (!body) return;
  if (!holding_) {
    holding_ = true;
    body_ = body;
    bodyName_ = BodyName(*body);
    bodyTakenX_ = body->transform()->position().x;
    bodyState_ = body->CurrentStateId();
    bodyLastAttack_ = body->LastAttack.get();
    const orvane::IIntRange* gauge = orvane::LinkGauge::Of(body->LinkedCharacter);
    bodyGauge_ = gauge ? gauge->Value() : 0;
    Reach("body taken " + bodyName_, engine::TypeRegistry::NameOf(*body) + ", state " + std::to_string(bodyState_));
    return;
  }
  const int32_t state = body->CurrentStateId();
  const bool entered = state != bodyState_;
  if (entered && IsAttackState(state)) Reach("body struck " + bodyName_, "state " + std::to_string(state));
  if (entered && state == FinishingBlowState) Reach("body finisher " + bodyName_, GaugeDetail(*body));
  if (entered && IsBuffSkillState(state)) Reach("body skill " + bodyName_, "state " + std::to_string(state) + ", " + GaugeDetail(*body));
  bodyState_ = state;
  if (body->LastAttack && body->LastAttack.get() != bodyLastAttack_) Reach("body hit " + bodyName_, "state " + std::to_string(state));
  // A hit taken in the guard fills the partner's gauge as the guarded hit begins.
  const orvane::IIntRange* gauge = orvane::LinkGauge::Of(body->LinkedCharacter);
  const int32_t gaugeValue = gauge ? gauge->Value() : 0;
  if (state == GuardState && gaugeValue > bodyGauge_) Reach("body guarded " + bodyName_, GaugeDetail(*body));
  bodyGauge_ = gaugeValue;
  bodyLastAttack_ = body->LastAttack.get();
  bodyLastX_ = body->transform()->position().x;
}

// The quest notice's panels: a popup is shown when its panel's object shows where it did not after
// the frame before (a chained completion of the same kind shows no new popup).
void MilestoneReport::WatchQuestPopups() {
  std::vector<const void*> shown;
  for (const auto& notice : engine::Object::FindObjectsOfType<orvane::QuestNoticePopup>())
    for (const engine::Component* panel :
         {static_cast<const engine::Component*>(notice->MainAcceptedPanel.get()),
          static_cast<const engine::Component*>(notice->MainCompletedPanel.get()),
          static_cast<const engine::Component*>(notice->ResidualAcceptedPanel.get()),
          static_cast<const engine::Component*>(notice->ResidualCompletedPanel.get())}) {
      if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
      shown.push_back(panel);
      if (std::find(popupsShown_.begin(), popupsShown_.end(), panel) == popupsShown_.end())
        Reach("popup " + panel->gameObject()->name() + " shown");
    }
  popupsShown_ = std::move(shown);
  WatchQuestDetail();
}

// The quest page's detail panel: a line each time it shows another quest or standing.
void MilestoneReport::WatchQuestDetail() {
  const auto text = [](const engine::Ref<ui::TMP_Text>& t) { return t ? t->text() : std::string(); };
  const auto shows = [](const engine::Ref<engine::Component>& c) { return c && c->gameObject()->activeInHierarchy(); };
  std::vector<std::string> seen;
  for (const auto& panel : engine::Object::FindObjectsOfType<orvane::QuestDetailPanel>()) {
    if (!panel->gameObject()->activeInHierarchy()) continue;
    seen.push_back(text(panel->TitleText) + " (" +
                   (shows(panel->ClearedMark) ? "cleared" : shows(panel->CurrentMark) ? "current" : "not current") +
                   "), objective \"" + text(panel->ObjectiveText) + "\", reward \"" + text(panel->RewardNameText) +
                   "\"");
  }
  // Main quests first, as the page shows them; the lines of one frame in a fixed order.
  std::sort(seen.begin(), seen.end());
  for (const std::string& line : seen)
    if (std::find(questDetail_.begin(), questDetail_.end(), line) == questDetail_.end())
      std::printf("quest detail: %s at frame %d\n", line.c_str(), engine::Time::frameCount());
  questDetail_ = std::move(seen);
}

// The screens shown after the frame: the system menu, the pages of its paged panel, a tabbed menu
// and the panels of its tabs. A screen is opened when it shows where it did not after the frame before.
void MilestoneReport::WatchScreens() {
  std::vector<const void*> shown;
  const auto look = [&](const engine::Ref<engine::GameObject>& object) {
    if (!object || !object->activeInHierarchy()) return;
    shown.push_back(object.get());
    if (std::find(screensShown_.begin(), screensShown_.end(), object.get()) == screensShown_.end())
      Reach("screen " + ScreenName(*object) + " opened");
  };
  for (const auto& launcher : engine::Object::FindObjectsOfType<orvane::SystemMenuLauncher>()) look(launcher->MenuInstance);
  // A tabbed menu of its own (the title's options panel): the object its close listener closes.
  for (const auto& listener : engine::Object::FindObjectsOfType<orvane::TabbedMenuCloseListener>()) look(listener->MenuObject);
  for (const auto& panel : engine::Object::FindObjectsOfType<orvane::AnimatedTogglePanel>())
    for (const auto& page : panel->Pages) look(page.Root);
  for (const auto& tabs : engine::Object::FindObjectsOfType<orvane::TabbedPanelCursor>())
    for (const auto& tab : tabs->Panels) look(tab);
  screensShown_ = std::move(shown);
}

namespace {

// The body id of a battle unit's status set-up; -1 without one.
int64_t BodyIdOf(const engine::Ref<orvane::CharacterBase>& unit) {
  const auto* setup =
      unit->Components ? dynamic_cast<orvane::StatusSetup*>(unit->Components->Component.get()) : nullptr;
  return setup && setup->Calculator ? setup->Calculator->CharacterId() : -1;
}

}  // namespace

// A battle whose table has units: begun when the context turns busy, won when it is no longer
// busy and the field's outcome did not handle a defeat of the player.
void MilestoneReport::WatchBattle() {
  const auto battle = orvane::GlobalGameState::Battle();
  if (battle != battle_) {
    battle_ = battle;
    battleBusy_ = false;
    battleReported_ = false;
    battlePrepared_ = false;
  }
  if (!battle_) return;
  const bool busy = battle_->Busy.Value();
  if (busy && !battleBusy_) {
    const auto& units = battle_->PhaseTable ? battle_->PhaseTable->PhaseValuesA() : std::vector<int32_t>();
    battleReported_ = !units.empty() && units[0] > 0;
    if (battleReported_)
      Reach("battle begun", std::to_string(units.size()) + " entries, first with " + std::to_string(units[0]) +
                                " units, " + std::to_string(battle_->PhaseTable->PhaseKeys().size()) + " waves");
  } else if (!busy && battleBusy_ && battleReported_) {
    const auto outcome = engine::Object::FindObjectOfType<orvane::FieldOutcomeController>();
    const bool lost = outcome && outcome->PlayerDefeatHandled;
    Reach(lost ? "battle lost" : "battle won",
          "defeats recorded " + std::to_string(orvane::GameState::PlayRecords.Record()->DefeatCount));
    battleReported_ = false;
  }
  if (busy) WatchBattleUnits();
  battleBusy_ = busy;
  // Outside a battle, requests in the queue come from a script's flow values, handed over when the
  // script ended (the battle's own are cleared when it ends).
  const orvane::BattleRequestQueue& requests = battle_->GetRequestQueue();
  const bool prepared = !busy && requests.HasAny();
  if (prepared && !battlePrepared_) {
    std::string detail;
    for (const auto& r : requests.HpRequests()) detail += ", hp " + r->Id + " " + r->TargetName + " " + std::to_string(r->Percent);
    for (const auto& r : requests.TimerRequests()) detail += ", timer " + r->Id + " " + std::to_string(r->Seconds);
    for (const auto& r : requests.CountRequests()) detail += ", count " + r->Id + " " + std::to_string(r->Count);
    for (const auto& r : requests.ClearRequests()) detail += ", clear " + r->Id;
    for (const auto& r : requests.TargetRequests()) detail += ", targets " + r->Id;
    const orvane::WaveCounter& waves = battle_->GetWaveCounter();
    Reach("battle prepared", "phase count " + std::to_string(requests.PhaseCount()) + ", waves " +
                                 (waves.Active ? "on" : "off") + " of " + std::to_string(waves.Total) + detail);
  }
  battlePrepared_ = prepared;
}

// Each entry of a running battle, a frame after its units were placed (their machines have run once):
// each unit's body id, state and where it stands; and each unit that lies downed, by its body id.
void MilestoneReport::WatchBattleUnits() {
  orvane::BattleUnitRegistry& registry = battle_->GetUnitRegistry();
  for (const auto& unit : registry.Downed) {
    if (!unit || std::find(downedSeen_.begin(), downedSeen_.end(), unit.get()) != downedSeen_.end()) continue;
    downedSeen_.push_back(unit.get());
    char x[32];
    std::snprintf(x, sizeof x, "%.1f", unit->transform()->position().x);
    Reach("unit down " + std::to_string(BodyIdOf(unit)), std::string("at x ") + x);
  }
  if (registry.Downed.empty()) downedSeen_.clear();
  // A unit struck: it enters an attack state it was not in the frame before.
  std::vector<std::pair<const void*, int32_t>> states;
  for (const auto& unit : registry.Units) {
    if (!unit) continue;
    const int32_t state = unit->CurrentStateId();
    const auto before = std::find_if(unitStates_.begin(), unitStates_.end(),
                                     [&unit](const auto& seen) { return seen.first == unit.get(); });
    const bool entered = before == unitStates_.end() || before->second != state;
    if (IsAttackState(state) && entered) Reach("unit struck " + std::to_string(BodyIdOf(unit)), "state " + std::to_string(state));
    if (state == StaggerState && entered) Reach("unit staggered " + std::to_string(BodyIdOf(unit)));
    states.emplace_back(unit.get(), state);
  }
  unitStates_ = std::move(states);

  if (!battleBusy_) battleEntry_ = -1;
  if (entryPending_) {
    entryPending_ = false;
    std::string detail;
    for (const auto& unit : registry.Units) {
      if (!unit) continue;
      char x[32];
      std::snprintf(x, sizeof x, "%.1f", unit->transform()->position().x);
      detail += (detail.empty() ? "" : ", ") + std::to_string(BodyIdOf(unit)) + " state " +
                std::to_string(unit->CurrentStateId()) + " at x " + x;
    }
    Reach("battle entry " + std::to_string(battleEntry_), detail.empty() ? "no units" : detail);
  }
  // The counter passes the last entry as the battle ends: no entry of the table.
  const int32_t entry = battle_->GetPhaseEntryCount();
  const size_t entries = battle_->PhaseTable ? battle_->PhaseTable->PhaseValuesA().size() : 0;
  if (entry != battleEntry_ && entry >= 0 && static_cast<size_t>(entry) < entries) {
    battleEntry_ = entry;
    entryPending_ = true;
  }
}

// A purchase: the open visit's balance went down; the goods are those of the selected row.
void MilestoneReport::WatchShop() {
  std::shared_ptr<orvane::ShopModel> model;
  engine::Ref<orvane::ShopItemList> view;
  for (const auto& screen : engine::Object::FindObjectsOfType<orvane::ShopScreen>())
    if (screen->Controller && screen->Controller->Model) {
      model = screen->Controller->Model;
      view = screen->Controller->View;
      break;
    }
  const auto seen = shopModel_.lock();
  if (!model || model != seen) {
    shopModel_ = model;
    shopBalance_ = model ? model->Balance() : 0;
    return;
  }
  const int32_t balance = model->Balance();
  if (balance < shopBalance_ && view) {
    const int32_t index = view->SelectedIndex.Value();
    const bool food = model->Kind == orvane::ShopKind::Food;
    const auto foodRow = model->GetFoodShopRow(index);
    const auto itemRow = model->GetItemShopRow(index);
    const int32_t id = food ? (foodRow ? foodRow->FoodId() : -1) : (itemRow ? itemRow->ItemId() : -1);
    Reach(std::string("purchase ") + (food ? "food " : "item ") + std::to_string(id),
          "price " + std::to_string(shopBalance_ - balance) + ", balance " + std::to_string(balance));
  }
  shopBalance_ = balance;
}

// A food eaten: its play-record count went up, or it joined the eaten-food record. A load or a new
// game brings other records: they are taken as they are.
void MilestoneReport::WatchEaten() {
  const auto& record = orvane::GameState::PlayRecords.Record();
  const void* of = orvane::GameState::CurrentSave.get() ? static_cast<const void*>(record.get()) : nullptr;
  std::map<int32_t, int32_t> counts;
  if (record && record->FoodCounts)
    for (const auto& pair : *record->FoodCounts) counts[pair.FoodId] = pair.Count;
  const std::vector<int32_t>& eaten = orvane::GameState::PurchasedIds;
  if (of == recordsOf_ && of) {
    std::vector<int32_t> ids;
    for (const auto& [id, count] : counts)
      if (count > (foodCounts_.contains(id) ? foodCounts_[id] : 0)) ids.push_back(id);
    for (const int32_t id : eaten)
      if (std::find(eatenIds_.begin(), eatenIds_.end(), id) == eatenIds_.end() &&
          std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
    for (const int32_t id : ids) {
      const int32_t count = counts.contains(id) ? counts[id] : 0;
      Reach("eaten " + std::to_string(id),
            count > 0 ? "eaten " + std::to_string(count) + " times in the play record" : "in the eaten-food record");
    }
  }
  recordsOf_ = of;
  foodCounts_ = std::move(counts);
  eatenIds_ = eaten;
}

// A reel result: the game counts one more result (the count starts again at each bet).
void MilestoneReport::WatchReel() {
  const auto reel = orvane::GlobalGameState::ReelGame();
  if (reel != reel_) {
    reel_ = reel;
    reelResults_ = reel_ ? reel_->RollCount : 0;
    return;
  }
  if (!reel_) return;
  if (reel_->RollCount > reelResults_)
    Reach(std::string("minigame reel ") + Verdict(reel_->IsWin()),
          "kind " + std::to_string(reel_->ChosenKind()) + ", bet " + std::to_string(reel_->Bet) + ", payout " +
              std::to_string(reel_->PayoutAmount()) + ", balance " + std::to_string(orvane::ReelGameController::Balance()));
  reelResults_ = reel_->RollCount;
}

// A save through the save screen: a slot's cached save changed while the screen was up, or while
// the write it started was still running after it closed.
void MilestoneReport::WatchSave() {
  const auto view = saveView_.Get();
  const bool up = view && view->isActiveAndEnabled();
  if (up && !saveScreen_) {
    slotsAtOpen_.clear();
    for (size_t i = 0; i < orvane::SaveManager::SlotCount; ++i) slotsAtOpen_.push_back(CachedSlot(i));
  }
  if (!up && !saveScreen_) return;
  for (size_t i = 0; i < slotsAtOpen_.size(); ++i) {
    const auto save = CachedSlot(i);
    if (!save || save == slotsAtOpen_[i]) continue;
    slotsAtOpen_[i] = save;
    const int slot = static_cast<int>(i);
    savedSlots_.push_back(slot);
    std::error_code ec;
    const bool written = std::filesystem::is_regular_file(
        std::filesystem::path(orvane::SaveFileStorage::Directory()) / orvane::SaveFileStorage::GetSlotFileName(slot), ec);
    Reach("save slot " + std::to_string(slot),
          "map " + std::to_string(SavedMapId(*save)) + ", " + (written ? "file written" : "no file"));
  }
  saveScreen_ = up || orvane::SaveManager::IsBusy();
}

// The ending: once the ending scene's sequence has shown (or its object stands shown: a fade
// without renderers ends within the frame it began), the event scripts that end the play have
// finished and nothing is queued, which is what the ending handler waits for.
void MilestoneReport::WatchEnding() {
  if (endingReached_) return;
  if (endingShownFrame_ < 0) {
    const auto sequence = ending_.Get();
    if (!sequence || !(sequence->IsShowing() || (sequence->ShownObject && sequence->ShownObject->activeInHierarchy())))
      return;
    endingShownFrame_ = engine::Time::frameCount();
    endingScene_ = engine::SceneManager::GetActiveScene().name();
  }
  if (orvane::EventScriptPlayer::IsPlaying() || !orvane::EventScriptPlayer::Instance()->PlayQueue().empty()) return;
  endingReached_ = true;
  Reach("ending", "the ending sequence shown in scene " + endingScene_ + " at frame " + std::to_string(endingShownFrame_));
}

bool MilestoneReport::ExpectedReached() const { return !expected_ || matched_ >= expected_->size(); }

std::optional<std::string> MilestoneReport::Missing() const {
  if (ExpectedReached()) return std::nullopt;
  std::string text = "milestone " + std::to_string(matched_ + 1) + " of " + std::to_string(expected_->size()) +
                     ", '" + (*expected_)[matched_] + "', was not reached by the last frame (" +
                     std::to_string(engine::Time::frameCount()) + "); ";
  if (matched_ == 0) {
    text += "no listed milestone was reached";
  } else {
    // The last listed one reached: the matches were taken in order from the list.
    size_t found = 0;
    for (const Reached& m : reached_)
      if (found < matched_ && Matches((*expected_)[found], m.text) && ++found == matched_) {
        text += "the last listed one reached was " + Quoted(m);
        break;
      }
  }
  if (!reached_.empty()) text += ", the last of all " + Quoted(reached_.back());
  return text;
}

void MilestoneReport::PrintSummary() const {
  if (expected_)
    std::printf("milestones: %zu reached, %zu of %zu listed reached in order\n", reached_.size(), matched_,
                expected_->size());
  else
    std::printf("milestones: %zu reached\n", reached_.size());
}

namespace {

template <class Pairs, class Id>
std::string CountsText(const Pairs& pairs, Id id) {
  std::string text;
  if (pairs)
    for (const auto& pair : *pairs)
      if (pair.Count > 0) text += (text.empty() ? "" : ", ") + std::to_string(pair.*id) + " x" + std::to_string(pair.Count);
  return text.empty() ? "none" : text;
}

// The broken-object records: "map M key", "none" without any.
std::string BrokenText(const std::vector<orvane::BrokenMapObjectsT>& records) {
  std::string text;
  for (const auto& r : records)
    text += (text.empty() ? "" : ", ") + ("map " + std::to_string(r.MapId) + " " + r.ObjectName.value_or(""));
  return text.empty() ? "none" : text;
}

std::string IdsText(const std::vector<int32_t>& ids) {
  std::string text;
  for (const int32_t id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
  return text.empty() ? "none" : text;
}

}  // namespace

void PrintPlayState(const std::vector<int>& savedSlots) {
  const auto items = orvane::GlobalGameState::Items();
  std::printf("wallet: %s\n", items ? std::to_string(items->Wallet().Balance()).c_str() : "none");
  std::printf("items: %s\n", IdsText(orvane::GameState::InventoryItemIds).c_str());
  std::printf("eaten foods: %s\n", IdsText(orvane::GameState::PurchasedIds).c_str());
  std::string flags;
  for (const auto& [name, value] : orvane::GameState::Flags.Counters)
    flags += (flags.empty() ? "" : ", ") + name + "=" + std::to_string(value);
  std::printf("flag counters: %s\n", flags.empty() ? "none" : flags.c_str());
  const auto& quests = orvane::GameState::Collection;
  std::printf("quests: active %s; cleared %s; accepted %s\n", IdsText(quests.ActiveIds()).c_str(),
              IdsText(quests.ClearedIds()).c_str(), IdsText(quests.AcceptedIds()).c_str());
  std::printf("broken objects: %s\n", BrokenText(orvane::GameState::BrokenMapObjects).c_str());
  if (const auto& record = orvane::GameState::PlayRecords.Record())
    std::printf("play records: defeats %d, money earned %d, foods %s, items %s\n", record->DefeatCount,
                record->MoneyEarned, CountsText(record->FoodCounts, &orvane::FoodCountPairT::FoodId).c_str(),
                CountsText(record->ItemCounts, &orvane::ItemCountPairT::ItemId).c_str());
  // Read from the slot's file again, not from the cache.
  std::vector<int> slots = savedSlots;
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  for (const int slot : slots) {
    std::shared_ptr<orvane::GameSaveData> save;
    if (!orvane::SaveManager::IsInitialized() || !orvane::SaveManager::Storage().TryLoad(slot, save) || !save) {
      std::printf("slot %d read back: unreadable\n", slot);
      continue;
    }
    std::string saved;
    if (save->FlagCounters)
      for (const auto& flag : *save->FlagCounters)
        saved += (saved.empty() ? "" : ", ") + flag.Name.value_or("?") + "=" + std::to_string(flag.Value);
    const auto& record = save->CurrentPlayRecord;
    std::printf("slot %d read back: map %d, money %d, day %d, eaten foods %s, flag counters %s, play records foods %s, broken objects %s\n",
                slot, SavedMapId(*save), save->IntValue8, save->FullCycleCount,
                IdsText(save->IntList47.value_or(std::vector<int32_t>())).c_str(), saved.empty() ? "none" : saved.c_str(),
                record ? CountsText(record->FoodCounts, &orvane::FoodCountPairT::FoodId).c_str() : "none",
                BrokenText(save->BrokenMapObjectList.value_or(std::vector<orvane::BrokenMapObjectsT>())).c_str());
  }
}

}  // namespace runner
