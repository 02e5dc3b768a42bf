#pragma once
// Puts the game-state store and the neighbours it resets back to the values of a fresh process.
#include "field/area/PersistentEventCharacterRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/GameStateReset.h"
#include "gameplay/AffectionStore.h"

#include <gtest/gtest.h>

namespace gstest {

inline void ResetGameState() {
  orvane::GameStateReset::ResetForTests();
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
