/*
 * Checks which characters a quest treats as special. Each one is built as a component on a game
 * object, with its kind code on the character and its id in the calculator of an attached part,
 * and is then put to QuestProgress with the static quest flag off and on. The answer depends on
 * that flag, the character's type, its kind code and, for some kinds, the id.
 */
#include "foundation/gamestate/QuestProgress.h"

#include "character/CharacterComponentBundle.h"
#include "character/HitTargetLog.h"
#include "character/KindACharacter.h"
#include "foundation/character/CharacterComponent.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using QuestSpecialCharacterTest = gstest::FreshGameState;

// Gives Base do-nothing overrides so that it can be added as a component. Being a template, the
// same stub serves both KindACharacter and plain CharacterBase, which the type check needs to
// compare.
template <class Base>
class Concrete : public Base {
public:
  void ReceiveCommand(int32_t) override {}
  void ReceiveMoveInput(const engine::Vector2&) override {}
  std::shared_ptr<AttackSpec> AdjustAttackRecord(const std::shared_ptr<AttackSpec>& attack) override { return attack; }
  int32_t CurrentStateId() const override { return 0; }
  bool IsMachineRunning() const override { return false; }
  void OnHitReceived(const std::shared_ptr<AttackSpec>&) override {}
  bool TryTurn(const engine::Vector3&) override { return false; }
  void UpdateNow() override {}
  void SetTarget(const engine::Ref<CharacterBase>&, bool) override {}
  void RunBehaviour(bool) override {}
  void SetHighlight(bool) override {}
  engine::Ref<HitTargetLog> HitLog() override { return {}; }
  void OnActionCommand(int32_t) override {}
  void EnterRest() override {}
  void StopMoving() override {}
  void ClearCommands() override {}
  void ResetState() override {}
  void DetachPartsOnce() override {}
  void FinishStateMachine() override {}
  void RestoreControl() override {}
  void RefreshStatus() override {}
};

// A character of the given type whose parameter calculator carries the id.
template <class T>
engine::Ref<T> Character(std::int32_t kind, std::int64_t id) {
  auto object = engine::GameObject::Create("Character");
  auto character = object->AddComponent<T>();
  character->KindCode = kind;
  // The id is written through bundle, component and calculator, so the first two must be in place
  // before SetCharacterId runs.
  character->Components = std::make_shared<CharacterComponentBundle>();
  character->Components->Component = object->AddComponent<CharacterComponent>();
  character->Components->Component->Calculator->SetCharacterId(id);
  return character;
}

TEST_F(QuestSpecialCharacterTest, OnlyMainKindSpecialCharactersCountAndOnlyDuringAQuest) {
  auto quest = QuestProgress::Create();
  struct Case {
    std::int32_t kind;
    std::int64_t id;
    bool special;
  };
  // Kinds 18 and 19 qualify with the ordinary id 1, whereas kind 3 depends on its id: 100901
  // passes and 100902 does not.
  for (const Case& c : {Case{18, 1, true}, Case{19, 1, true}, Case{3, 100901, true}, Case{3, 106901, true},
                        Case{3, 100902, false}, Case{17, 5, false}}) {
    auto character = Character<Concrete<KindACharacter>>(c.kind, c.id);
    // The flag is static and the previous pass left it on, so it is switched off again here.
    GameState::IsQuestActive = false;
    EXPECT_FALSE(quest->IsQuestSpecialCharacter(*character));
    GameState::IsQuestActive = true;
    EXPECT_EQ(quest->IsQuestSpecialCharacter(*character), c.special) << c.kind << " " << c.id;
  }
  // Kind 18, id 100901 and the still active quest would all qualify, so the type alone makes this
  // false.
  auto other = Character<Concrete<CharacterBase>>(18, 100901);
  EXPECT_FALSE(quest->IsQuestSpecialCharacter(*other)) << "not the main kind";

  auto bare = Character<Concrete<KindACharacter>>(3, 100901);
  // Kind 3 needs the id, which sits behind the bundle, so the query throws. Kind 18 is settled
  // before the bundle is read, and that order has to stay.
  bare->Components.reset();
  EXPECT_THROW(quest->IsQuestSpecialCharacter(*bare), engine::NullReferenceException);
  bare->KindCode = 18;
  EXPECT_TRUE(quest->IsQuestSpecialCharacter(*bare)) << "the kind test needs no parts";
}

}  // namespace
}  // namespace orvane
