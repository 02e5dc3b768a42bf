// How the field scene root hands input back at the end of its start and locks it around event
// scripts: at once, when the running scene switch completes (once), or not while a playable script
// waits in the queue.
#include "field/stage/FieldSceneRoot.h"

#include "src/presentation/ResumeFixture.h"

#include "boot/scenes/SceneDirector.h"
#include "boot/scenes/SwitchRequest.h"
#include "foundation/scripting/EventScriptAsset.h"
#include "event/player/EventScriptPlayer.h"
#include "input/InputHub.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace field_scene_root_test {

using engine::GameObject;
using engine::Ref;

bool Locked(InputLock lock) { return InputHub::HasLock(lock); }

// Gives each test a reset input hub and one active root, with the two locks set opposite to what
// handing back leaves, so that both changes can be seen.
class FieldSceneRootTest : public resumetest::ResumeFixture {
protected:
    void SetUp() override {
        ResumeFixture::SetUp();
        InputHub::ResetForTests();
        auto object = GameObject::Create("FieldSceneRoot");
        // A test switches scenes, and the root has to survive the load to hear the switch
        // complete.
        engine::Object::DontDestroyOnLoad(object);
        root = object->AddComponent<FieldSceneRoot>();
        InputHub::AddLock(InputLock::Ui);
        InputHub::RemoveLock(InputLock::Gameplay);
    }
    Ref<FieldSceneRoot> root;
};

TEST_F(FieldSceneRootTest, WithoutAScriptOrASwitchInputComesBackAtOnce) {
    // Called directly: with no switch running and no script queued, both locks change inside the
    // call, before any frame is stepped.
    root->HandBackInput();
    EXPECT_FALSE(Locked(InputLock::Ui));
    EXPECT_TRUE(Locked(InputLock::Gameplay));
}

TEST_F(FieldSceneRootTest, DuringASwitchInputComesBackWhenItCompletesAndOnlyOnce) {
    auto director = SceneDirector::Instance();
    SwitchRequest request;
    request.SceneName = "Village_Day";
    director->SwitchScene(request);
    ASSERT_TRUE(director->IsSwitching());
    root->HandBackInput();
    // A second request during the same switch must not leave another hand-back waiting for a later
    // one.
    root->HandBackInput();
    EXPECT_TRUE(Locked(InputLock::Ui)) << "not before the switch completes";
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_FALSE(Locked(InputLock::Ui));
    EXPECT_TRUE(Locked(InputLock::Gameplay));

    // Locked again by hand, so that a hand-back left over from the first switch would show by
    // clearing it.
    InputHub::AddLock(InputLock::Ui);
    request.SceneName = "Village_Night";
    director->SwitchScene(request);
    ASSERT_TRUE(StepUntilIdle(director));
    EXPECT_TRUE(Locked(InputLock::Ui)) << "a later switch hands nothing back";
}

TEST_F(FieldSceneRootTest, EventsLockInputAndAQueuedScriptKeepsItLocked) {
    // The fixture's own lock comes off first, so that the one seen next comes from the started
    // event.
    InputHub::RemoveLock(InputLock::Ui);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_TRUE(Locked(InputLock::Ui));
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_FALSE(Locked(InputLock::Ui));
    EXPECT_TRUE(Locked(InputLock::Gameplay));

    EventScriptPlayer::EventStarted().Invoke();
    // The script has to be queued before the finish is announced, since that is when the root
    // decides whether to unlock.
    EventScriptPlayer::Instance()->Enqueue(engine::ScriptableObject::CreateInstance<EventScriptAsset>(), true);
    EventScriptPlayer::EventFinished().Invoke();
    EXPECT_TRUE(Locked(InputLock::Ui)) << "the queued script follows";

    // Cleared before the next started event, which would make an active root lock input again.
    InputHub::RemoveLock(InputLock::Ui);
    root->gameObject()->SetActive(false);
    EventScriptPlayer::EventStarted().Invoke();
    EXPECT_FALSE(Locked(InputLock::Ui)) << "a disabled root listens to nothing";
    EXPECT_FALSE(FieldSceneRoot::IsStarting());
}

}  // namespace field_scene_root_test
}  // namespace orvane
