#pragma once
// Puts the game-state store and the neighbours it resets back to the values of a fresh process.
#include "field/area/PersistentEventCharacterRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "gameplay/AffectionStore.h"

#include <gtest/gtest.h>

namespace gstest {

inline void ResetGameState() {
  using orvane::GameState;
  GameState::CurrentSave.reset();
  GameState::SavedMapId = 0;
  GameState::Flags = orvane::FlagStore();
  GameState::Collection.ClearAll();
  GameState::TextTableA.clear();
  GameState::TextTableB.clear();
  GameState::TextTableC.clear();
  GameState::SaveExists = false;
  GameState::SavedSlots = std::vector<std::int32_t>{};
  GameState::MilestoneLevel = 1;
  GameState::SpecialModeId = GameState::NoSpecialMode;
  GameState::DayNumber = 1;
  GameState::DayPhase = 0;
  GameState::PhaseCount = 0;
  GameState::MarkerValues = {};
  GameState::IsQuestActive = false;
  GameState::ObjectiveText.SetValue(std::string());
  GameState::ObjectiveMapId.SetValue(0);
  GameState::NewPossessionCount = 0;
  GameState::ActiveBodyId = -1;
  GameState::StatMultiplier = 1.0f;
  GameState::InventoryItemIds.clear();
  GameState::BrokenMapObjects.clear();
  GameState::BodyIdListA.clear();
  GameState::BodyIdListB.clear();
  GameState::Rollback = orvane::RollbackDataT();
  GameState::CappedTotal = 0;
  GameState::MilestoneCapReached = false;
  orvane::PersistentEventCharacterRegistry::Clear();
  orvane::AffectionStore::Entries.clear();
  orvane::GlobalGameState::SetCurrentQuest(nullptr);
}

// A test whose store starts from fresh values.
class FreshGameState : public ::testing::Test {
protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

}  // namespace gstest
