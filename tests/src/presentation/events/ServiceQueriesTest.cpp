/*
 * Exercises the event service through the global state it changes: the id collection, the current
 * quest's pending flags, the HUD notice and spawned vanish effects. The fixture gives each test a
 * new current quest, and the tests then take that quest or the HUD away to check the empty cases.
 * Commands that take time hand back a step; a test drives it with Tick or RunStep, or calls
 * Advance to request a skip. Vanishes also depend on engine frames, so those tests step the player
 * and compare asset reference counts.
 */
#include "presentation/events/ServiceQueries.h"

#include "boot/AssetAddress.h"
#include "foundation/scripting/EmptyEventStep.h"
#include "field/objects/SceneObjectDirectory.h"
#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/popups/QuestNoticeClose.h"
#include "support/CharacterStubs.h"
#include "support/EventSteps.h"
#include "support/GameStateFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A character of no state that only records what it is sent.
using Body = testsupport::RecordingCharacter;

// The base set-up runs first, so the quest made here becomes the current one on top of fresh
// state. The test keeps its own pointer to the quest, which lets it read the flags even after the
// global reference is set to null.
class ServiceQueriesTest : public gstest::FreshGameState {
protected:
    void SetUp() override {
        gstest::FreshGameState::SetUp();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        // Errors captured earlier would otherwise satisfy the log check in the id test.
        engine::Debug::ClearCaptured();
        quest_ = QuestProgress::Create();
        GlobalGameState::SetCurrentQuest(quest_);
    }

    std::shared_ptr<QuestProgress> quest_;
    ServiceQueries service_;
};

TEST_F(ServiceQueriesTest, IdOperationsForwardToTheCollection) {
    service_.AddIdFirst(1);
    service_.AddIdFirst(2);
    EXPECT_TRUE(service_.IsRegistered(1));
    // The second add moves id 1 on: it stops being registered and counts as contained.
    service_.AddIdSecond(1);
    EXPECT_FALSE(service_.IsRegistered(1));
    EXPECT_TRUE(service_.IsContained(1));
    service_.RegisterId(2);
    EXPECT_FALSE(service_.IsRegistered(2));
    // Clearing a quest that is not active is logged, not thrown out of the command.
    EXPECT_NO_THROW(service_.AddIdSecond(3));
    EXPECT_TRUE(engine::Debug::Contains(engine::LogType::Error, "quest 3 is not active"));
    EXPECT_FALSE(service_.IsContained(3));

    // After archiving, id 1 (taken through both adds) and id 4 (never added) must both give the
    // plain IsContained answer when the flag is false. With the flag true, the answer has to match
    // IsArchived.
    GameState::Collection.ArchiveCleared();
    for (int32_t id : {1, 4}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(service_.IsContainedOrSecond(id, false), service_.IsContained(id));
    }
    EXPECT_EQ(service_.IsContainedOrSecond(1, true), GameState::Collection.IsArchived(1));
}

TEST_F(ServiceQueriesTest, SettingTheQuestActiveRaisesOnlyItsOwnFlag) {
    service_.SetQuestActive(false);
    EXPECT_FALSE(GameState::IsQuestActive);
    EXPECT_FALSE(quest_->StartPending());
    EXPECT_TRUE(quest_->EndPending());
    EXPECT_TRUE(quest_->ChangePending());

    // The end flag from the first call is cleared by hand, so the check after activation shows
    // that activating does not raise it again.
    quest_->SetEndPending(false);
    service_.SetQuestActive(true);
    EXPECT_TRUE(GameState::IsQuestActive);
    EXPECT_TRUE(quest_->StartPending());
    EXPECT_FALSE(quest_->EndPending());

    service_.RequestQuestNotice();
    EXPECT_TRUE(quest_->ExtraPendingB());
    // With no current quest, both commands must return quietly instead of dereferencing null.
    GlobalGameState::SetCurrentQuest(nullptr);
    EXPECT_NO_THROW(service_.SetQuestActive(false));
    EXPECT_NO_THROW(service_.RequestQuestNotice());
}

// Publishes a HUD with a popup sequencer and gives the quest a closable notice. The destructor
// withdraws the HUD from the global state, so it does not outlast the scene object.
struct NoticeScene {
    engine::Ref<HudRoot> hud = engine::GameObject::Create("Hud")->AddComponent<HudRoot>();
    engine::Ref<QuestNoticeClose> notice = engine::GameObject::Create("Notice")->AddComponent<QuestNoticeClose>();

    explicit NoticeScene(QuestProgress& quest) {
        hud->manager = hud->gameObject()->AddComponent<HudPopupSequencer>();
        GlobalGameState::SetHud(hud);
        // The notice starts hidden, so finding it active later proves that the wait opened it.
        notice->gameObject()->SetActive(false);
        quest.NoticeView = notice;
    }
    ~NoticeScene() { GlobalGameState::SetHud({}); }
};

TEST_F(ServiceQueriesTest, TheNoticeWaitEndsWhenTheNoticeClosesOrIsSkipped) {
    NoticeScene scene(*quest_);
    auto step = service_.WaitQuestNotice();
    EXPECT_TRUE(quest_->ExtraPendingA());
    EXPECT_TRUE(scene.notice->gameObject()->activeSelf());
    // Ten frames are not enough while the notice is open, reported as -1; after Close the same
    // step finishes with a result of zero or more.
    EXPECT_EQ(testsupport::RunStep(step, 10), -1);
    scene.notice->Close();
    EXPECT_GE(testsupport::RunStep(step, 10), 0);

    auto skipped = service_.WaitQuestNotice();
    // Skipping must also tidy up: the notice is hidden and the pending flag raised by the wait is
    // lowered.
    skipped->Advance();
    EXPECT_TRUE(skipped->IsFinished());
    EXPECT_FALSE(scene.notice->gameObject()->activeSelf());
    EXPECT_FALSE(quest_->ExtraPendingA());
}

TEST_F(ServiceQueriesTest, WithoutAHudOrAQuestThereIsNothingToWaitFor) {
    // Pointers are compared because the service hands out the shared empty step. The first call
    // has a quest but no HUD, the second a HUD but no quest.
    EXPECT_EQ(service_.WaitQuestNotice().get(), EmptyEventStep::Instance().get());
    EXPECT_FALSE(quest_->ExtraPendingA());
    NoticeScene scene(*quest_);
    GlobalGameState::SetCurrentQuest(nullptr);
    EXPECT_EQ(service_.WaitQuestNotice().get(), EmptyEventStep::Instance().get());
}

// Adds the reference counts of the vanish prefab and the vanish effect, so a leftover load of
// either one keeps the sum above zero.
int Loaded() {
    return addressables::Addressables::LoadedReferenceCount(
               AssetAddress::PresentationPrefab(ServiceQueries::VanishPrefabName)) +
           addressables::Addressables::LoadedReferenceCount(AssetAddress::EffectPrefab(ServiceQueries::VanishEffectName));
}

TEST_F(ServiceQueriesTest, AVanishOfAnUnknownNameSpawnsNothingAndReleasesBothLoads) {
    auto step = service_.VanishCharacter("Nobody");
    step->Advance();
    EXPECT_FALSE(step->IsFinished()) << "a vanish cannot be skipped";
    EXPECT_GE(testsupport::RunStep(step, 20), 0);
    EXPECT_TRUE(service_.SpawnedObjects().empty());
    EXPECT_EQ(Loaded(), 0);
}

TEST_F(ServiceQueriesTest, TheSecondEffectComesEightyFramesLaterWhereTheCharacterIsThen) {
    auto directory = engine::GameObject::Create("Directory")->AddComponent<SceneObjectDirectory>();
    auto body = engine::GameObject::Create("Ghost")->AddComponent<Body>();
    body->transform()->set_position(engine::Vector3(1, 0, 0));
    directory->Registry->RegisterCharacter(body, "Ghost");

    auto first = service_.VanishCharacter("Ghost");
    auto second = service_.VanishCharacter("Nobody");  // overlapping: each keeps its own loads
    int frames = 0;
    // Loading takes an unspecified number of frames, so the loop stops at the first spawned object
    // and gives up after 20 frames.
    while (service_.SpawnedObjects().empty() && frames++ < 20) {
        first->Tick();
        engine::Player::Step();
    }
    ASSERT_EQ(service_.SpawnedObjects().size(), 1u);
    EXPECT_EQ(service_.SpawnedObjects()[0]->transform()->position(), engine::Vector3(1, 0, 0));
    // Moving the character between the two effects shows whether the second one reads the position
    // afresh or reuses the first.
    body->transform()->set_position(engine::Vector3(5, 0, 2));
    // Checks each frame up to one before the delay, then takes the last step separately, which
    // pins the spawn to the exact frame. The step is not ticked here, so the delay advances with
    // the player's frames alone.
    for (int i = 0; i < ServiceQueries::SecondEffectDelayFrames - 1; ++i) {
        engine::Player::Step();
        ASSERT_EQ(service_.SpawnedObjects().size(), 1u) << "frame " << i;
    }
    engine::Player::Step();
    ASSERT_EQ(service_.SpawnedObjects().size(), 2u);
    EXPECT_EQ(service_.SpawnedObjects()[1]->transform()->position(), engine::Vector3(5, 0, 2));

    // The unknown-name vanish ends first and gives up its own loads, while the count stays above
    // zero until the first vanish has finished too.
    EXPECT_GE(testsupport::RunStep(second, 10), 0);
    EXPECT_GT(Loaded(), 0) << "the running vanish keeps its loads";
    EXPECT_GE(testsupport::RunStep(first, 600), 0);
    EXPECT_EQ(Loaded(), 0);
    // Takes the scene object directory out of the global state again once the test is done with
    // it.
    GlobalGameState::SetSceneObjects({});
}

}  // namespace
}  // namespace orvane
