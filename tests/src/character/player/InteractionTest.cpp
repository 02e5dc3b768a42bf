/*
 * Checks how the player controller finds something to interact with and what its button does with
 * it. Contacts are fed into trigger streams, a frame runs the controller's scan, and the scan
 * picks a script holder or a view target for that frame alone. The partner's triggers are followed
 * at first, and those of the body after a take-over. Battles, running scripts and the prompt
 * suppress the scan's result. Several tests run no frame between the scan and Interact, because a
 * scan without contacts would drop the target.
 */
#include "SwitchFixture.h"

#include "foundation/scripting/EventScriptAsset.h"
#include "character/hooks/FieldObjectHooks.h"
#include "event/player/EventScriptPlayer.h"
#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "field/objects/ViewTarget.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/parts/HudToggleMarker.h"

#include "rx/ObservableTriggers.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <tuple>

namespace switchtest {
namespace {

// A field character with a talk holder and the trigger collider of its talk area on a child.
struct Talker {
    // The body's position and facing belong to the root, which is what the tests move and turn.
    Ref<GameObject> root;
    Ref<testsupport::RecordingCharacter> character;
    Ref<EventScriptHolder> holder;
    // Handed to the triggers in place of a real contact; the scan reaches the holder through this
    // collider's parent.
    Ref<BoxCollider> area;

    Talker(const std::string& name, float x) {
        root = GameObject::Create(name);
        root->transform()->set_position(Vector3(x, 0, 0));
        character = root->AddComponent<testsupport::RecordingCharacter>();
        holder = root->AddComponent<EventScriptHolder>();
        // Links the holder to its character, which the tests use to check exclusion, states and
        // the turn towards the body.
        holder->Character = character;
        auto script = engine::ScriptableObject::CreateInstance<EventScriptAsset>();
        script->SetName(name + "Talk");
        // Lets one test play the script more than once without the first play blocking a later
        // one.
        script->Repeatable = true;
        // Without its default line (an EmptyCommandA) the script plays within one frame.
        script->Lines.clear();
        CharacterScriptEntry entry;
        entry.Script = script;
        const std::vector<CharacterScriptEntry> entries{entry};
        holder->SetScripts(&entries);
        auto child = GameObject::Create(name + "Area");
        // The area must have a parent: the scan ignores a collider without one. The false keeps
        // the child's local placement, so it sits at the talker's position.
        child->transform()->SetParent(root->transform().get(), false);
        area = child->AddComponent<BoxCollider>();
        area->set_isTrigger(true);
    }
};

class InteractionTest : public SwitchTest {
protected:
    void SetUp() override {
        SwitchTest::SetUp();
        partnerTriggers = partner->object->AddComponent<rx::ObservableTriggerTrigger>();
        // Assigned before the first frame, because that is when the controller begins to follow
        // these triggers.
        player->PartnerTriggers = partnerTriggers;
        // Placed on body A already here but followed only after a take-over; until then contacts
        // on it have no effect.
        bodyTriggers = a->object->AddComponent<rx::ObservableTriggerTrigger>();
        Frame();  // the controller starts on the partner's triggers
    }
    // Delivers contacts to the triggers for the next frame's scan, and runs that frame.
    static void Touch(const Ref<rx::ObservableTriggerTrigger>& triggers, std::initializer_list<Collider*> contacts) {
        for (Collider* c : contacts) triggers->OnTriggerStay(c);
        // A contact lasts for one scan, so a test has to touch again for every frame in which it
        // wants a target.
        Frame();
    }

    Ref<rx::ObservableTriggerTrigger> partnerTriggers;
    Ref<rx::ObservableTriggerTrigger> bodyTriggers;
};

TEST_F(InteractionTest, ThePartnersNearestHolderIsTakenForOneFrame) {
    // Two holders at distance 1 on opposite sides and one at distance 3. The far one is delivered
    // first, so neither taking the first contact nor the last would pass.
    Talker near1("Near1", 1.0f), near2("Near2", -1.0f), far("Far", 3.0f);
    auto loose = GameObject::Create("Loose")->AddComponent<BoxCollider>();
    Touch(partnerTriggers, {far.area.get(), near1.area.get(), near2.area.get(), loose.get()});
    EXPECT_EQ(player->InteractionHolder(), near1.holder) << "the first of two at the same distance";
    EXPECT_TRUE(player->HasPartnerHolder());
    EXPECT_FALSE(player->HasOwnHolder());
    // Also shows that the holder of the previous frame is dropped when the new contacts offer
    // none.
    Touch(partnerTriggers, {loose.get()});
    EXPECT_FALSE(player->InteractionHolder()) << "a collider without a parent does not count";
    Touch(partnerTriggers, {far.area.get()});
    EXPECT_EQ(player->InteractionHolder(), far.holder);
    Frame();
    EXPECT_FALSE(player->InteractionHolder()) << "no contacts this frame";
    EXPECT_FALSE(player->HasPartnerHolder());
}

TEST_F(InteractionTest, ThePhysicsStepsContactsReachTheScanOfTheirFrame) {
    Time::set_fixedDeltaTime(1.0f / 60.0f);  // one physics step per frame
    auto sphere = partner->object->AddComponent<SphereCollider>();
    sphere->set_isTrigger(true);
    // A trigger pair only reports contacts if one side has a rigidbody; kinematic keeps the
    // partner from being moved by physics.
    partner->object->AddComponent<Rigidbody>()->set_isKinematic(true);
    // Starts at x = 5, out of reach of the sphere, so the first frame has to find nothing.
    Talker talker("Talker", 5.0f);
    // One trigger in the pair is enough, and the partner's sphere is the one here.
    talker.area->set_isTrigger(false);
    Frame();
    EXPECT_FALSE(player->InteractionHolder());
    talker.root->transform()->set_position(Vector3(0.5f, 0, 0));
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(player->InteractionHolder(), talker.holder) << "entered, then staying: frame " << frame;
    }
    // Moving away makes physics report an exit, and the scan of that frame still accepts it; one
    // frame later there is neither a stay nor an exit.
    talker.root->transform()->set_position(Vector3(5, 0, 0));
    Frame();
    EXPECT_EQ(player->InteractionHolder(), talker.holder) << "the leaving contact counts in its frame";
    Frame();
    EXPECT_FALSE(player->InteractionHolder());
}

TEST_F(InteractionTest, WithoutTheFieldsHooksNeitherHolderNorViewTargetIsFoundAndTheButtonDoesNothing) {
    TakeOver(*a);
    // A state in which the button works, so that its silence below can only come from the unset
    // hooks.
    a->character->stateId = 0;
    Talker talker("Talker", 3.0f);
    // The controller stands at x = 2 with the talker at 3 and the sign at 4, so both would be
    // found if the hooks were there.
    player->transform()->set_position(Vector3(2, 0, 0));
    auto sign = GameObject::Create("Sign");
    auto face = GameObject::Create("SignFace");
    face->transform()->SetParent(sign->transform().get(), false);
    face->transform()->set_position(Vector3(4, 0, 0));
    int used = 0;
    auto c = face->AddComponent<ViewTarget>()->Used().Subscribe([&used](const rx::Unit&) { ++used; });
    auto faceCollider = face->AddComponent<BoxCollider>();

    {
        // The registered hooks are put back when the block ends.
        struct Unset {
            // SetHooks returns the hooks it replaces. They are kept here and put back by the
            // destructor, so an early return from the block cannot leave later tests without them.
            orvane::FieldObjectHooks::Hooks registered = orvane::FieldObjectHooks::SetHooks({});
            ~Unset() { orvane::FieldObjectHooks::SetHooks(registered); }
        } unset;
        // Both contacts are delivered together, so one scan shows that neither kind of target is
        // found.
        Touch(bodyTriggers, {talker.area.get(), faceCollider.get()});
        EXPECT_FALSE(player->InteractionHolder());
        EXPECT_FALSE(player->HasViewTarget());
        player->Interact();
        EXPECT_FALSE(EventScriptPlayer::IsPlaying());
        EXPECT_EQ(used, 0);
    }

    Touch(bodyTriggers, {talker.area.get(), faceCollider.get()});
    EXPECT_EQ(player->InteractionHolder(), talker.holder) << "found again once the hooks are back";
    EXPECT_TRUE(player->HasViewTarget());
    // The subscription holds a reference to the local counter, so it ends before the counter does.
    c.Dispose();
}

TEST_F(InteractionTest, ContactsAreIgnoredDuringBattlesScriptsAndThePrompt) {
    Talker talker("Talker", 1.0f);
    auto battle = MakeBattle();
    // Set before the contact arrives, so the whole contact falls within the battle; the next case
    // lets it arrive earlier.
    battle->Busy.SetValue(true);
    Touch(partnerTriggers, {talker.area.get()});
    EXPECT_FALSE(player->InteractionHolder()) << "in a battle";
    // Contacts taken before the battle began are dropped by the battle's scan.
    battle->Busy.SetValue(false);
    partnerTriggers->OnTriggerStay(talker.area.get());
    battle->Busy.SetValue(true);
    Frame();
    battle->Busy.SetValue(false);
    // The battle is over, but the earlier contact must not come back: the scan that ran during the
    // battle has already used it up.
    Frame();
    EXPECT_FALSE(player->InteractionHolder());

    EventScriptPlayer::Instance()->SetPlaying(true);
    Touch(partnerTriggers, {talker.area.get()});
    EXPECT_FALSE(player->InteractionHolder()) << "while a script plays";
    EventScriptPlayer::Instance()->SetPlaying(false);

    auto hud = GameObject::Create("Hud")->AddComponent<HudRoot>();
    // The scan finds the prompt through the global hud and its manager, so both are in place
    // before the marker is shown.
    hud->manager = hud->gameObject()->AddComponent<HudPopupSequencer>();
    auto window = GameObject::Create("Prompt");
    hud->manager->toggleMarker = std::make_shared<HudToggleMarker>(window);
    EXPECT_FALSE(window->activeSelf()) << "the prompt starts hidden";
    GlobalGameState::SetHud(hud);
    hud->manager->toggleMarker->SetShown(true);
    Touch(partnerTriggers, {talker.area.get()});
    EXPECT_FALSE(player->InteractionHolder()) << "while the prompt shows";
    // Hiding the prompt alone is enough: the same contact is accepted again, which shows that the
    // prompt was what blocked it.
    hud->manager->toggleMarker->SetShown(false);
    Touch(partnerTriggers, {talker.area.get()});
    EXPECT_EQ(player->InteractionHolder(), talker.holder);
    // The hud is global, so it is taken out again at the end of the test.
    GlobalGameState::SetHud({});
}

TEST_F(InteractionTest, ATakeOverMovesTheContactsToTheBodysOwnTriggers) {
    Talker talker("Talker", 3.0f);
    // The switch acts on the holder found last, so one has to be found before the take-over.
    Touch(partnerTriggers, {talker.area.get()});
    ASSERT_EQ(player->InteractionHolder(), talker.holder);
    TakeOver(*a);
    EXPECT_FALSE(talker.holder->HasScripts()) << "the switch clears the nearest holder's scripts";

    Touch(partnerTriggers, {talker.area.get()});
    EXPECT_FALSE(player->HasPartnerHolder()) << "the partner's triggers are no longer followed";
    // Body A at x = 2 faces +X (yaw 0 counts both ways).
    Touch(bodyTriggers, {talker.area.get()});
    EXPECT_EQ(player->InteractionHolder(), talker.holder);
    EXPECT_TRUE(player->HasOwnHolder());
    EXPECT_TRUE(player->IsExcluded(talker.character.get()));

    // Behind the body, blocked, or in states 77 and 51: excluded, but not taken.
    talker.character->stateId = 9;
    // A blocked character (candidate B, x = 4, with a holder of its own) is not taken either.
    auto bHolder = b->object->AddComponent<EventScriptHolder>();
    auto bArea = GameObject::Create("BArea");
    bArea->transform()->SetParent(b->object->transform().get(), false);
    auto bCollider = bArea->AddComponent<BoxCollider>();
    // A cast to a reference, so a status without these flags throws instead of giving a null
    // pointer.
    auto& bFlags = dynamic_cast<IRangeFlags&>(*b->unit->Status);
    // Only this flag changes between the two touches of B: it blocks the holder while set and lets
    // it be taken once cleared.
    bFlags.SetDepleted(true);
    Touch(bodyTriggers, {bCollider.get()});
    EXPECT_FALSE(player->InteractionHolder()) << "blocked";
    EXPECT_TRUE(player->IsExcluded(b->character.get()));
    bFlags.SetDepleted(false);
    Touch(bodyTriggers, {bCollider.get()});
    EXPECT_EQ(player->InteractionHolder(), bHolder);
    // With the controller at 2 and the body turned to 270, towards -x, the talker at 3 is behind
    // it.
    player->transform()->set_position(Vector3(2, 0, 0));
    a->object->transform()->set_eulerAngles(Vector3(0, 270, 0));
    Touch(bodyTriggers, {talker.area.get()});
    EXPECT_FALSE(player->InteractionHolder()) << "behind the body";
    // Facing +x again, so the position is right and only the talker's state can keep it from being
    // taken.
    a->object->transform()->set_eulerAngles(Vector3(0, 90, 0));
    for (const int32_t state : {77, 51}) {
        talker.character->stateId = state;
        Touch(bodyTriggers, {talker.area.get()});
        EXPECT_FALSE(player->InteractionHolder()) << state;
    }
    talker.character->stateId = 9;

    // Back on the partner: its triggers again, and nobody excluded.
    player->ClearTargets();
    Press();
    player->CompleteSwitch();
    Release();
    EXPECT_FALSE(player->IsExcluded(talker.character.get()));
    // The check runs both ways: the body's triggers must be silent again, and the partner's must
    // work once more.
    Touch(bodyTriggers, {talker.area.get()});
    EXPECT_FALSE(player->InteractionHolder());
    Touch(partnerTriggers, {talker.area.get()});
    EXPECT_EQ(player->InteractionHolder(), talker.holder);
}

TEST_F(InteractionTest, TheButtonPlaysTheHolderOrUsesTheViewTargetFromAStandingBody) {
    Talker talker("Talker", 3.0f);
    Touch(partnerTriggers, {talker.area.get()});
    // A holder has been found, so the missing body is the only thing that stops the button.
    player->Interact();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying()) << "no controlled body";

    TakeOver(*a);
    EXPECT_FALSE(talker.holder->HasScripts()) << "cleared by the switch";
    // The switch cleared the first talker's scripts, so a second one is needed to have something
    // to play.
    Talker other("Other", 3.0f);
    player->transform()->set_position(Vector3(2, 0, 0));
    a->character->stateId = 5;
    // One scan serves both presses: no frame runs between them, so the holder stays while the
    // body's state changes from 5 to 61.
    Touch(bodyTriggers, {other.area.get()});
    player->Interact();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying()) << "not standing, walking or sprinting";
    a->character->stateId = 61;
    // Empties the recorded moves, so that the two counted below come from the button alone.
    a->Clear();
    player->Interact();
    EXPECT_TRUE(EventScriptPlayer::IsPlaying());
    ASSERT_EQ(a->character->moves.size(), 2u);
    EXPECT_EQ(a->character->moves[0], Vector2(1, 0)) << "the body turns towards the holder on its +X side";
    EXPECT_EQ(a->character->moves[1], Vector2(0, 0)) << "then the event stops it";
    EXPECT_NEAR(other.character->transform()->eulerAngles().y, 270.0f, 1e-3f) << "the talker faces the body";
    // The script has no lines, so a single frame ends it and leaves the button free for the view
    // target.
    Frame();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying());

    // A view target in front of the controller; one behind it is not seen.
    auto viewRoot = GameObject::Create("Sign");
    auto behind = GameObject::Create("Behind");
    int used = 0;
    auto view = GameObject::Create("SignFace");
    // Like a talk area, the face hangs below another object and is not a root itself.
    view->transform()->SetParent(viewRoot->transform().get(), false);
    // The controller stands at x = 2, so 4 is in front of it and the other face at 0 is behind.
    view->transform()->set_position(Vector3(4, 0, 0));
    auto target = view->AddComponent<ViewTarget>();
    auto c = target->Used().Subscribe([&used](const rx::Unit&) { ++used; });
    auto viewCollider = view->AddComponent<BoxCollider>();
    auto behindFace = GameObject::Create("BehindFace");
    behindFace->transform()->SetParent(behind->transform().get(), false);
    behindFace->transform()->set_position(Vector3(0, 0, 0));
    behindFace->AddComponent<ViewTarget>();
    auto behindCollider = behindFace->AddComponent<BoxCollider>();
    // First the hidden one alone, then both with the hidden one first: the order of contacts must
    // not let it win.
    Touch(bodyTriggers, {behindCollider.get()});
    EXPECT_FALSE(player->HasViewTarget());
    Touch(bodyTriggers, {behindCollider.get(), viewCollider.get()});
    EXPECT_EQ(player->ViewTargetInView(), target);
    // The latest scan had no holder among its contacts, so the button goes to the view target.
    player->Interact();
    EXPECT_EQ(used, 1);
    c.Dispose();
}

TEST_F(InteractionTest, AViewTargetWithAnEventPointPlaysItsScript) {
    TakeOver(*a);
    a->character->stateId = 0;
    auto well = GameObject::Create("Well");
    auto face = GameObject::Create("WellFace");
    face->transform()->SetParent(well->transform().get(), false);
    face->transform()->set_position(Vector3(4, 0, 0));
    auto target = face->AddComponent<ViewTarget>();
    // On the same object as the view target, which is how a use of the target leads to this
    // script.
    auto point = face->AddComponent<ProximityObject>();
    point->Script = ScriptableObject::CreateInstance<EventScriptAsset>();
    point->Script->SetName("WellTalk");
    // Repeatable, so the silence at the second press comes from the disabled point and not from
    // the script having been played already.
    point->Script->Repeatable = true;
    point->Script->Lines.clear();  // plays within a frame
    auto collider = face->AddComponent<BoxCollider>();
    int used = 0;
    auto c = target->Used().Subscribe([&used](const rx::Unit&) { ++used; });

    Touch(bodyTriggers, {collider.get()});
    ASSERT_EQ(player->ViewTargetInView(), target);
    player->Interact();
    EXPECT_TRUE(EventScriptPlayer::IsPlaying()) << "the event point's script";
    EXPECT_EQ(used, 1);
    // Lets the script end, because contacts are ignored while one plays.
    Frame();
    ASSERT_FALSE(EventScriptPlayer::IsPlaying());

    point->set_enabled(false);
    Touch(bodyTriggers, {collider.get()});
    player->Interact();
    EXPECT_FALSE(EventScriptPlayer::IsPlaying()) << "a disabled event point plays nothing";
    EXPECT_EQ(used, 2) << "the use itself is still told";
    c.Dispose();
}

TEST_F(InteractionTest, ADestroyedControllerFollowsNoTriggerStream) {
    Talker talker("Talker", 1.0f);
    // Destroyed at once and not at the end of the frame, so the contacts below arrive when the
    // controller is already gone.
    Object::DestroyImmediate(player->gameObject().get());
    partnerTriggers->OnTriggerStay(talker.area.get());  // would reach the destroyed controller
    partnerTriggers->OnTriggerExit(talker.area.get());
    Frame();
    EXPECT_FALSE(player);
}

TEST_F(InteractionTest, HolderAheadFollowsTheHoldersFacing) {
    Talker talker("Talker", 0.0f);
    // The only scan of this test. The loop runs no frame, so this holder stays the current one in
    // every case.
    Touch(partnerTriggers, {talker.area.get()});
    ASSERT_EQ(player->InteractionHolder(), talker.holder);
    player->transform()->set_position(Vector3(1, 0, 0));
    // (holder yaw, holder x, ahead) with the controller at x = 1.
    for (const auto& [yaw, x, ahead] : {std::tuple{90.0f, 0.0f, true}, std::tuple{90.0f, 1.0f, false},
                                        std::tuple{270.0f, 1.0f, true}, std::tuple{270.0f, 2.0f, false},
                                        std::tuple{0.0f, 1.0f, false}}) {
        // Adds the yaw and x of the current case to a failure, since all cases share one check.
        SCOPED_TRACE(testing::Message() << yaw << " " << x);
        talker.root->transform()->set_position(Vector3(x, 0, 0));
        talker.root->transform()->set_eulerAngles(Vector3(0, yaw, 0));
        EXPECT_EQ(player->IsHolderAhead(), ahead);
    }
}

}  // namespace
}  // namespace switchtest
