/*
 * Builds characters from a kind code and an id and asks the quest progress object which of them
 * are special. The answer needs a running quest and the TestKindA type; after that the kind code
 * can settle it, or the id held by the character's calculator.
 */
#include "foundation/state/QuestProgress.h"

#include "src/foundation/KindAStub.h"
#include "support/GameStateFixture.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using QuestSpecialCharacterTest = gstest::FreshGameState;

using chartest::TestKindA;

// A character of the given type whose parameter calculator carries the id.
template <class T>
engine::Ref<T> Character(std::int32_t kind, std::int64_t id) {
  auto object = engine::GameObject::Create("Character");
  auto character = object->AddComponent<T>();
  character->KindCode = kind;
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
  // Kinds 18 and 19 pass with id 1, so the id plays no part there. Kind 3 turns on the id: 100901
  // passes and 100902 does not.
  for (const Case& c : {Case{18, 1, true}, Case{19, 1, true}, Case{3, 100901, true}, Case{3, 106901, true},
                        Case{3, 100902, false}, Case{17, 5, false}}) {
    auto character = Character<TestKindA>(c.kind, c.id);
    GameState::IsQuestActive = false;
    EXPECT_FALSE(quest->IsQuestSpecialCharacter(*character));
    GameState::IsQuestActive = true;
    EXPECT_EQ(quest->IsQuestSpecialCharacter(*character), c.special) << c.kind << " " << c.id;
  }
  auto other = Character<chartest::TestCharacterOf<CharacterBase>>(18, 100901);
  EXPECT_FALSE(quest->IsQuestSpecialCharacter(*other)) << "not the main kind";

  auto bare = Character<TestKindA>(3, 100901);
  // With the bundle gone the id cannot be read, so kind 3 throws on its way to it, while kind 18
  // below is settled before the id is needed.
  bare->Components.reset();
  EXPECT_THROW(quest->IsQuestSpecialCharacter(*bare), engine::NullReferenceException);
  bare->KindCode = 18;
  EXPECT_TRUE(quest->IsQuestSpecialCharacter(*bare)) << "the kind test needs no parts";
}

}  // namespace
}  // namespace orvane
