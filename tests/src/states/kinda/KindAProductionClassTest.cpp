// The kind-A class as content makes it (not a test subclass): its set-up builds the machine from
// its tables, and its frames run without an error.
#include "KindAFixture.h"

#include "states/kinda/KindAVariantCharacter.h"

#include "support/GameStateFixture.h"

#include <gtest/gtest.h>

namespace kindatest {
namespace kinda_production_test {

TEST(KindAProductionClassTest, TheKindClassItselfSetsUpItsTablesAndPlaysFrames) {
    Application::SetDataPath(ORVANE_TEST_CONTENT);
    gstest::ResetGameState();
    for (const bool variant : {false, true}) {
        SCOPED_TRACE(variant);
        const auto before = Player::exceptionsCaught();
        if (variant) {
            KindARigOf<KindAVariantCharacter> rig(1, 1);
            ASSERT_EQ(typeid(*rig.character.get()), typeid(KindAVariantCharacter));
            EXPECT_GT(Registrations(rig.Machine()), 0u);
            Player::Step(5);
            EXPECT_EQ(rig.Current(), "KindADefaultState");
        } else {
            KindARigOf<KindACharacter> rig(1, 1);
            ASSERT_EQ(typeid(*rig.character.get()), typeid(KindACharacter));
            EXPECT_EQ(Registrations(rig.Machine()), 132u + 432u) << "the common, any-state and kind-1 tables";
            Player::Step(5);
            EXPECT_EQ(rig.Current(), "KindADefaultState");
            rig.character->ReceiveCommand(1);  // the framework's command path, with its do-nothing hook
            Player::Step(2);
        }
        EXPECT_EQ(Player::exceptionsCaught(), before);
    }
}

}  // namespace kinda_production_test
}  // namespace kindatest
