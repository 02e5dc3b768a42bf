/*
 * Puts the static play-through store back to its starting values so that one test does not see
 * what another left behind. It works in place on the same objects, so references to the flag store
 * or the play records stay valid.
 */
#include "foundation/state/GameStateReset.h"

#include "foundation/state/GameState.h"
#include "save/PlayRecordService.h"

namespace orvane {

// The values repeat the initialisers in GameState, so a field added or changed there needs the
// same here. PhaseCount and DayPhase go to 0, unlike ResetRunState, which starts at 1. The event
// subjects are not touched, so their subscriptions outlive the reset.
void GameStateReset::ResetForTests() {
  using G = GameState;
  G::CurrentSave.reset();
  G::SavedMapId = 0;
  G::Flags = FlagStore();
  G::Collection.ClearAll();
  G::TextTableA.clear();
  G::TextTableB.clear();
  G::TextTableC.clear();
  G::SaveExists = false;
  // PlayRecords is a reference, so this overwrites the shared service's contents and does not
  // rebind it.
  G::PlayRecords = PlayRecordService();
  G::SavedSlots = std::vector<std::int32_t>{};
  G::PlayTimeSeconds = 0.0f;
  G::MilestoneLevel = 1;
  G::SpecialModeId = G::NoSpecialMode;
  G::DayNumber = 1;
  G::DayPhase = 0;
  G::PhaseCount = 0;
  G::MarkerValues = {};
  G::IsQuestActive = false;
  G::GuideSuppressed = false;
  G::StageValue = 0;
  G::AlternateHudMode = 0;
  G::SoulLevel = 1;
  G::TargetHolder.SetValue({});
  G::SoulExperience = 0;
  G::GrowthPoints = 0;
  G::SoulPercent = 0;
  G::StrengthStep = 1;
  G::SoulCounterA = 0;
  G::TrunkStep = 1;
  G::SoulCounterB = 0;
  G::SoulSkillMask = 0;
  G::Money = 0;
  G::PersistentFlag = false;
  G::ObjectiveText.SetValue(std::string());
  G::ObjectiveMapId.SetValue(0);
  G::ObjectiveTargetName.SetValue(std::string());
  G::NewPossessionCount = 0;
  G::ActiveBodyId = -1;
  G::StatMultiplier = 1.0f;
  G::AuxFactor = 1.0f;
  G::InventoryItemIds.clear();
  G::PurchasedIds.clear();
  G::BrokenMapObjects.clear();
  G::AuxValue = -1;
  G::KnownCombinationIds.clear();
  G::PossessedBodyNames.clear();
  G::BodyIdListA.clear();
  G::BodyIdListB.clear();
  G::Rollback = RollbackDataT();
  G::LastSwitchedBodyId = -1;
  G::NewBodyTakeOvers = 0;
  G::SavedStatMultiplier = 1.0f;
  G::KillCounts.clear();
  G::RevExp = RevExpT();
  G::LocaleIndex = 0;
  G::CappedTotal = 0;
  G::MilestoneCapReached = false;
}

}  // namespace orvane
