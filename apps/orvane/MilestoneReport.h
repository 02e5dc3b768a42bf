#pragma once
// The runner's milestone timeline: each milestone of the play as it is reached, with its frame
// (scene switches, events started and finished, a field battle begun and won, a shop purchase, a
// food eaten, the reel and dice results, a save written through the save screen, a menu screen
// opened, a body taken, struck, hit and released, the ending). When
// the input script X.txt has a sibling X.milestones, every milestone listed there must be reached
// in that order by the last frame (docs/play-through.md).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Sighting.h"
#include "engine/core/Ref.h"
#include "rx/Disposable.h"

namespace orvane {
class BattleContext;
class CharacterBase;
class PlayerController;
class DiceGambleGame;
class EndingSequence;
class GameSaveData;
class ReelGameController;
class SceneDirector;
class SaveSlotListView;
class ShopModel;
}  // namespace orvane

namespace runner {

class MilestoneReport {
 public:
  struct Reached {
    std::string text;
    int frame = 0;
  };

  // The milestones listed beside the script (X.milestones for X.txt), none without that file.
  // std::runtime_error naming the file and line for a line that is no milestone.
  static std::optional<std::vector<std::string>> LoadExpected(const std::filesystem::path& script);
  // The path of the list beside the script.
  static std::filesystem::path ExpectedPath(const std::filesystem::path& script);
  // Whether the text is one of the milestone forms.
  static bool IsMilestone(const std::string& text);

  explicit MilestoneReport(std::optional<std::vector<std::string>> expected);
  ~MilestoneReport();
  MilestoneReport(const MilestoneReport&) = delete;
  MilestoneReport& operator=(const MilestoneReport&) = delete;

  // From the end of the boot on, the director's scene switches are watched too.
  void Attach(engine::Ref<orvane::SceneDirector> director);
  // Looks at the frame just played.
  void AfterFrame();

  bool HasExpected() const { return expected_.has_value(); }
  // Every listed milestone has been reached in order (true without a list).
  bool ExpectedReached() const;
  bool EndingReached() const { return endingReached_; }
  // The slots written through the save screen, in order.
  const std::vector<int>& SavedSlots() const { return savedSlots_; }
  const std::vector<Reached>& ReachedList() const { return reached_; }
  // Whether the milestone has been reached at or after the frame.
  bool ReachedSince(const std::string& text, int64_t frame) const;
  // Whether a reached milestone is the listed one: a list line may give alternatives, "A | B".
  static bool Matches(const std::string& listed, const std::string& text);
  // The first listed milestone not reached, with the last one that was.
  std::optional<std::string> Missing() const;
  void PrintSummary() const;

 private:
  void Reach(const std::string& text, const std::string& detail = {});
  void OnEventStarted();
  void OnEventFinished();
  void WatchBattle();
  void WatchBattleUnits();
  void WatchShop();
  void WatchEaten();
  void WatchReel();
  void WatchDice();
  void ReachDiceResult(const orvane::DiceGambleGame& game);
  void WatchSave();
  void WatchScreens();
  void WatchEnding();
  void WatchBody();
  void WatchQuestPopups();
  void WatchQuestDetail();

  std::optional<std::vector<std::string>> expected_;
  // The objects watched every frame.
  Sighting<orvane::DiceGambleGame> dice_;
  Sighting<orvane::SaveSlotListView> saveView_;
  Sighting<orvane::EndingSequence> ending_;
  Sighting<orvane::PlayerController> player_;
  size_t matched_ = 0;
  std::vector<Reached> reached_;
  engine::Ref<orvane::SceneDirector> director_;
  std::string playingScript_;
  // The battle context seen and whether it was busy with a battle that has units.
  engine::Ref<orvane::BattleContext> battle_;
  bool battleBusy_ = false;
  bool battleReported_ = false;
  bool battlePrepared_ = false;
  int32_t battleEntry_ = -1;
  bool entryPending_ = false;
  std::vector<const void*> downedSeen_;
  // Each battle unit's state after the frame before.
  std::vector<std::pair<const void*, int32_t>> unitStates_;
  // The shop visit's model and its balance after the last frame.
  std::weak_ptr<orvane::ShopModel> shopModel_;
  int32_t shopBalance_ = 0;
  // What the eaten-food records held after the last frame, for the current save and play record.
  const void* recordsOf_ = nullptr;
  std::map<int32_t, int32_t> foodCounts_;
  std::vector<int32_t> eatenIds_;
  // The reel game seen and its result count after the last frame.
  engine::Ref<orvane::ReelGameController> reel_;
  int32_t reelResults_ = 0;
  // Whether the dice game stood in its judge state after the last frame; the judgements reported
  // and the judge's scripts started.
  bool diceJudging_ = false;
  int judgements_ = 0;
  int judgeScripts_ = 0;
  // While the save screen is up (and its write finishes): the cached saves when it opened.
  bool saveScreen_ = false;
  std::vector<std::shared_ptr<const orvane::GameSaveData>> slotsAtOpen_;
  std::vector<int> savedSlots_;
  // The frame the ending's sequence was seen shown, and its scene.
  int endingShownFrame_ = -1;
  std::string endingScene_;
  bool endingReached_ = false;
  // The body the player controlled after the last frame, its name, where it was taken, its state
  // and the attack it last took.
  engine::Ref<orvane::CharacterBase> body_;
  std::string bodyName_;
  bool holding_ = false;
  float bodyTakenX_ = 0.0f;
  float bodyLastX_ = 0.0f;
  int32_t bodyState_ = -1;
  const void* bodyLastAttack_ = nullptr;
  // The partner's link gauge after the frame before.
  int32_t bodyGauge_ = 0;
  // The screens shown after the last frame.
  std::vector<const void*> screensShown_;
  // The quest notice panels shown after the last frame; the quest records' streams.
  std::vector<const void*> popupsShown_;
  rx::Disposable questAccepted_;
  rx::Disposable questCleared_;
  // What the quest pages' detail panels showed after the last frame.
  std::vector<std::string> questDetail_;
};

// The map id a save holds, -1 without one.
int SavedMapId(const orvane::GameSaveData& save);

// The play's state for the summary: wallet, items, eaten foods, flag counters, play records, and
// each slot saved through the save screen read back from its file.
void PrintPlayState(const std::vector<int>& savedSlots);

}  // namespace runner
