/*
 * Runs CharacterAnimation against an animator with a loaded controller, so expectations can
 * compare the component's own record with what the animator plays. Requests go in through the
 * component, and the tests then move time by calling the animator's Update themselves, which lets
 * them look at a fade part way. Crossfades, speed and weapon values come first, then the choice of
 * an override controller, then the two clip slots and the toggle that names the newest one.
 * Override entries must be set before the selection call that reads them. The last test needs no
 * animator and fills in a state info by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "addressables/Addressables.h"
#include "presentation/animation/AnimStateInfoExt.h"
#include "character/animation/CharacterAnimation.h"
#include "character/utilities/CharacterUtil.h"
#include "engine/Engine.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "foundation/character/CharacterBase.h"
#include "masterdata/tables/WeaponData.h"
#include "src/masterdata/tables10/Fixture.h"

namespace {

using namespace engine;
using orvane::CharacterAnimation;

// Turns a table index into the hash that CurrentStateHash reports, so a test can name the same
// index in the request and in the check.
int Hash(int index) { return Animator::StringToHash(CharacterAnimation::StateNames()[static_cast<size_t>(index)]); }

// A character root with CharacterAnimation over a model child whose animator plays the bundled
// character controller.
class CharacterAnimationTest : public ::testing::Test {
protected:
    // The order matters: the data path is set before the addressables start, the load waits for
    // them, and the animator has its controller and its place under the root before
    // CharacterAnimation is added, because the component looks for its animator as it wakes.
    void SetUp() override {
        Application::SetDataPath(ORVANE_TEST_CONTENT);
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        controller = addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>("Animators/Character")
                         .WaitForCompletion();
        ASSERT_TRUE(controller);
        root = GameObject::Create("Character");
        model = GameObject::Create("Model");
        model->transform()->SetParent(root->transform().get(), false);
        animator = model->AddComponent<Animator>();
        animator->set_runtimeAnimatorController(controller);
        animation = root->AddComponent<CharacterAnimation>();
        ASSERT_EQ(animation->TargetAnimator, animator);  // found on wake
        // A step of zero seconds enters the controller's default state, Anim002, without using up
        // any time, so later requests have a playing state to fade from.
        animator->Update(0.0f);
    }

    // Moves the animator's clock, so calls in a row add up: 0.2 and then 0.1 looks at the fade
    // after 0.3 seconds in total.
    bool FadingAfter(float seconds) {
        animator->Update(seconds);
        return animator->IsInTransition(0);
    }
    // A controller of its own name, to tell the selected entries apart.
    Ref<RuntimeAnimatorController> Named(const std::string& name) {
        auto c = AnimatorControllerLoader::Load(nlohmann::json::parse(
            R"({"name": ")" + name + R"(", "clips": [{"name": "OverrideClipA"}, {"name": "OverrideClipB"}],
                "layers": [{"name": "Base", "states": [{"name": "Anim000", "clip": "OverrideClipA"}]}]})"));
        // The returned Ref is made from a raw pointer, so this list holds the shared ownership
        // that keeps the controller alive after the function returns.
        made.push_back(c);
        return Ref<RuntimeAnimatorController>(c.get());
    }
    // Reads the name of the controller the override wraps, not of the override itself. An override
    // must have been selected first, as nothing here checks for null.
    std::string PlayedName() const {
        return animation->OverrideController()->runtimeAnimatorController()->name();
    }
    // The list of clips owns the new clip for as long as the fixture lives, for the same reason as
    // with the controllers made above.
    Ref<AnimationClip> Clip(const std::string& name) {
        auto c = std::make_shared<AnimationClip>(name);
        clips.push_back(c);
        return Ref<AnimationClip>(c.get());
    }

    Ref<RuntimeAnimatorController> controller;
    Ref<GameObject> root, model;
    Ref<Animator> animator;
    Ref<CharacterAnimation> animation;
    std::vector<std::shared_ptr<RuntimeAnimatorController>> made;
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

TEST_F(CharacterAnimationTest, ExactlyAQuarterSecondMeansTheDefaultTransition) {
    // The info returned is read right after the request: still the state that was playing.
    EXPECT_TRUE(animation->CrossFade(3).IsName("Anim002"));
    EXPECT_EQ(animation->CurrentStateHash(), Hash(3));
    // Still fading at 0.2 seconds and done at 0.3 puts the untouched default between the two.
    EXPECT_TRUE(FadingAfter(0.2f));
    EXPECT_FALSE(FadingAfter(0.1f));

    // With the default at 0.4, asking for exactly 0.25 gives a fade that still runs at 0.3 seconds
    // and is over at 0.45, so the argument was replaced and not used as a length.
    animation->DefaultTransition = 0.4f;
    animation->CrossFade(2, 0.25f);
    EXPECT_TRUE(FadingAfter(0.3f));
    EXPECT_FALSE(FadingAfter(0.15f));
    // This value is a different float from 0.25, so it does not stand for the default: the fade is
    // over at 0.3 seconds, where the 0.4 default would still be running.
    animation->CrossFade(3, 0.2500001f);  // used as given
    EXPECT_TRUE(FadingAfter(0.2f));
    EXPECT_FALSE(FadingAfter(0.1f));
    animation->CrossFade(2, 0.0f);  // a cut
    EXPECT_FALSE(FadingAfter(0.0f));
    EXPECT_TRUE(animation->GetCurrentStateInfo().IsName("Anim002"));

    // This call looks its index up in another table: index 0 gives the first short state here and
    // not entry 0 of StateNames.
    animation->CrossFadeExact(0, 0.1f, 0.0f);
    EXPECT_EQ(animation->CurrentStateHash(), CharacterAnimation::ShortStateHashes()[0]);
    EXPECT_TRUE(FadingAfter(0.05f));
    EXPECT_FALSE(FadingAfter(0.06f));
    EXPECT_TRUE(animation->GetCurrentStateInfo().IsName("ShortAction0"));
}

// The index has to be checked before the state hash is recorded or the animator is touched.
// Otherwise a failed call would leave a record that does not match what is playing.
TEST_F(CharacterAnimationTest, AnIndexOutsideTheTableFailsBeforeAnythingStarts) {
    animation->CrossFade(3, 0.0f);
    animator->Update(0.0f);
    // 164 lies just past entry 163, which other tests here play, and -1 covers the lower side.
    for (int bad : {164, -1}) EXPECT_THROW(animation->CrossFade(bad), std::out_of_range) << bad;
    // Index 3 is good for CrossFade but out of range here, so the two tables need separate bounds.
    EXPECT_THROW(animation->CrossFadeExact(3, 0.1f, 0.0f), std::out_of_range);
    // Three failed calls later the record, the lack of a fade and the playing state are still
    // those of the cut to entry 3.
    EXPECT_EQ(animation->CurrentStateHash(), Hash(3));
    EXPECT_FALSE(FadingAfter(0.0f));
    EXPECT_TRUE(animation->GetCurrentStateInfo().IsName("Anim003"));
}

TEST_F(CharacterAnimationTest, AnInactiveAnimatorObjectDropsTheRequest) {
    model->SetActive(false);
    animation->CrossFade(3, 0.0f);
    // Zero means that no state was requested. The request is not stored for later either: once the
    // object is active again, the animator sits in its default state.
    EXPECT_EQ(animation->CurrentStateHash(), 0);
    model->SetActive(true);
    animator->Update(0.0f);
    EXPECT_TRUE(animation->GetCurrentStateInfo().IsName("Anim002"));
}

// The component keeps the wanted speed apart from the one it gives the animator. Wanted values are
// limited to the range 0 to 1, so 1.5 becomes 1 and -1 becomes 0.
TEST_F(CharacterAnimationTest, SpeedIsClampedAndHeldBackWhilePaused) {
    animation->SetSpeed(1.5f);
    EXPECT_EQ(animation->Speed(), 1.0f);
    animation->SetSpeed(-1.0f);
    EXPECT_EQ(animation->Speed(), 0.0f);
    EXPECT_EQ(animator->speed(), 0.0f);
    animation->SetPaused(true);
    // While paused, the new speed of 0.5 is only remembered and the animator stays at 0. Ending
    // the pause hands over the remembered value, so a change made during a pause is not lost.
    animation->SetSpeed(0.5f);
    EXPECT_EQ(animation->Speed(), 0.5f);
    EXPECT_EQ(animator->speed(), 0.0f);
    animation->SetPaused(false);
    EXPECT_EQ(animator->speed(), 0.5f);

    // The length of (3, 4) is 5, and times 2 gives 10. If the 100 were counted, the result would
    // be above 200.
    animation->SetSpeedParameter(Vector3(3, 100, 4), 2.0f);  // the vertical part never counts
    EXPECT_FLOAT_EQ(animator->GetFloat(CharacterAnimation::MoveSpeedParameter), 10.0f);
    animation->SpeedScale = 1.75f;
    // Assigning the field changes only the component; this call writes the value to the animator.
    animation->ApplySpeedScale();
    EXPECT_FLOAT_EQ(animator->GetFloat(CharacterAnimation::SpeedScaleParameter), 1.75f);
}

// AnimatorValue1 to AnimatorValue8 go to WeaponParameters 0 to 7, so each column number is one
// above its array index. Negative values pass through unclamped, and a column left unset arrives
// as 0.
TEST_F(CharacterAnimationTest, WeaponValuesFeedTheEightParameters) {
    orvane::masterdata::WeaponDataT row;
    row.Id = 4, row.AnimatorValue1 = 1.5f, row.AnimatorValue4 = -2.0f, row.AnimatorValue8 = 8.0f;
    animation->SetWeaponData(t10::Rows<orvane::WeaponData>({row}).at(0));
    const auto& names = CharacterAnimation::WeaponParameters;
    EXPECT_FLOAT_EQ(animator->GetFloat(names[0]), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat(names[3]), -2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(names[7]), 8.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(names[1]), 0.0f);
    // The factor applies to the stored row, so the last parameter becomes 8 times 2, which is 16.
    animation->ApplyWeaponParametersScaled(2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(names[7]), 16.0f);

    // Without an animator the weapon operations do nothing.
    animation->TargetAnimator = Ref<Animator>();
    EXPECT_NO_THROW(animation->ApplyWeaponParameters());
}

// Switching one object off and on restarts both the animator and the component here, so whatever
// is right afterwards was put back by the component as it was enabled.
TEST_F(CharacterAnimationTest, EnablingAgainJumpsToTheEndOfTheLoopStateAndReappliesThePlayersWeapon) {
    // The component beside its animator, as on a character's model.
    auto body = GameObject::Create("Body");
    // The tag decides whether the weapon values are written again on enabling. It is changed
    // further down to show the other case.
    body->set_tag(orvane::CharacterBase::kPlayerSideTag);
    auto own = body->AddComponent<Animator>();
    own->set_runtimeAnimatorController(controller);
    auto anim = body->AddComponent<CharacterAnimation>();
    ASSERT_EQ(anim->TargetAnimator, own);
    orvane::masterdata::WeaponDataT row;
    row.Id = 4, row.AnimatorValue2 = 3.0f;
    anim->SetWeaponData(t10::Rows<orvane::WeaponData>({row}).at(0));

    anim->SetLoopState(Hash(3));
    // 0.3 seconds is longer than the default fade, so the loop state has fully taken over by the
    // time it is read.
    own->Update(0.3f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Anim003"));
    EXPECT_GE(anim->GetCurrentStateInfo().normalizedTime(), 1.0f);  // the fade starts at its end
    own->Play("Anim002");  // not through the component: the loop state stays
    own->Update(0.0f);
    // The loop state is stored apart from what the animator plays, so this call can bring Anim003
    // back although Anim002 was started behind the component's back.
    anim->ReturnToLoopState();
    own->Update(0.3f);
    EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("Anim003"));

    body->SetActive(false);
    body->SetActive(true);  // the animator starts over; the component plays the loop state at its end
    own->Update(0.0f);
    EXPECT_TRUE(orvane::AnimStateInfoExt::IsFinishedNamed(anim->GetCurrentStateInfo(), "Anim003"));
    // Restarting the animator puts its parameters back to their defaults, as the untagged case
    // below shows with 0, so the 3 found here must have been written again.
    EXPECT_FLOAT_EQ(own->GetFloat(CharacterAnimation::WeaponParameters[1]), 3.0f);

    // Not the player: the weapon values are left to the animator's defaults.
    body->set_tag("Untagged");
    body->SetActive(false);
    body->SetActive(true);
    own->Update(0.0f);
    EXPECT_FLOAT_EQ(own->GetFloat(CharacterAnimation::WeaponParameters[1]), 0.0f);

    anim->SetLoopState(0);  // none: nothing is played
    EXPECT_EQ(anim->CurrentStateHash(), 0);
}

TEST_F(CharacterAnimationTest, TheSelectionTakesTheEntryOfTheTypeRangeOrOfTheKind) {
    // Each entry holds a main controller, an alternate one and a key. The key is a kind in one
    // case and a number standing for a range of types in the other. Key 22 appears twice to show
    // that the first match wins: LowB is never the one played.
    animation->OverrideEntries = {{Named("Kind7"), {}, 7},
                                  {Named("LowA"), {}, 22},
                                  {Named("High"), {}, 23},
                                  {Named("LowB"), {}, 22}};
    // Types 1 and 10 both lead to key 22, and types 11 and 14 to key 23, so the border between the
    // two lies between 10 and 11. Type 0, or a selection not made by type, looks up kind 7
    // directly.
    const struct {
        bool byType;
        int type;
        const char* played;
    } cases[] = {
        {true, 10, "LowA"}, {true, 1, "LowA"}, {true, 11, "High"}, {true, 14, "High"},
        {true, 0, "Kind7"},   // no type: the kind's entry
        {false, 11, "Kind7"}, // not by type
    };
    for (const auto& c : cases) {
        animation->SelectOverrideController(7, c.byType, c.type, false);
        EXPECT_EQ(PlayedName(), c.played) << c.type;
        // The name alone would only show which entry was chosen; this shows that the override
        // built from it was also given to the animator.
        EXPECT_EQ(animator->runtimeAnimatorController(), animation->OverrideController());
    }
    EXPECT_EQ(animation->OverrideKind(), 7);

    // No entry for the type or the kind: a new override over what the animator plays, assigned.
    const auto before = animation->OverrideController();
    // Type 15 belongs to neither range. Kind 7 does have an entry, but unlike type 0 this type
    // does not fall back to it, and the new override wraps the one that was already playing.
    animation->SelectOverrideController(7, true, 15, false);
    EXPECT_EQ(animation->OverrideController()->runtimeAnimatorController(), before);
    EXPECT_EQ(animator->runtimeAnimatorController(), animation->OverrideController());
    ASSERT_TRUE(before);  // the override it wraps is kept alive
    // Overrides can therefore be nested, and the outer one still leads to the same controller
    // definition as the inner one.
    EXPECT_EQ(animation->OverrideController()->definition(), before->definition());
    animation->SelectOverrideController(9, false, 0, false);
    EXPECT_EQ(animator->runtimeAnimatorController(), animation->OverrideController());
}

// An empty entry list differs from a list without a match: there the new override is assigned,
// here the animator keeps the plain controller. The request for the kind clip is still recorded.
TEST_F(CharacterAnimationTest, WithoutEntriesTheOverrideIsBuiltButNotAssigned) {
    animation->SelectOverrideController(3, true, 11, true);
    ASSERT_TRUE(animation->OverrideController());
    EXPECT_EQ(animation->OverrideController()->runtimeAnimatorController(), controller);
    EXPECT_EQ(animator->runtimeAnimatorController(), controller);
    EXPECT_TRUE(animation->UseKindClip());
}

TEST_F(CharacterAnimationTest, AnOverrideSourceIsCopiedAndKindThreeTakesTheKindClip) {
    // The entry is itself an override with one slot filled, which makes it visible whether
    // selecting wraps it or copies it.
    AnimatorOverrideController source(controller);
    const auto slotClip = Clip("Sword");
    source.Set(CharacterAnimation::SlotAClip, slotClip);
    animation->KindClip = Clip("Kind");
    animation->OverrideEntries = {{Ref<RuntimeAnimatorController>(&source), {}, 3}};

    animation->SelectOverrideController(3, false, 0, true);
    const auto built = animation->OverrideController();
    EXPECT_NE(built.get(), &source);
    // The copy sits directly on the base controller and takes over the source's clips, so it does
    // not add another layer on top of the source.
    EXPECT_EQ(built->runtimeAnimatorController(), controller);
    EXPECT_EQ(built->Get(CharacterAnimation::SlotAClip), slotClip);
    // Kind 3 together with a true last argument puts KindClip into its slot of the copy.
    EXPECT_EQ(built->Get(CharacterAnimation::KindClipSlot), animation->KindClip);
    EXPECT_FALSE(source.Get(CharacterAnimation::KindClipSlot));  // the source is left alone

    // Selecting again builds from the entry anew, so the kind clip placed by the earlier call does
    // not linger when the last argument is false.
    animation->SelectOverrideController(3, false, 0, false);
    EXPECT_FALSE(animation->OverrideController()->Get(CharacterAnimation::KindClipSlot));
}

// Playing a clip first flips the toggle and then uses the slot it names: true is slot B, false is
// slot A. The older clip thus stays in the other slot. The second argument goes to that slot's
// bool parameter and the third to the blend parameter.
TEST_F(CharacterAnimationTest, ClipsAlternateBetweenTheTwoSlotsAndAClipAlreadyThereIsNotReplayed) {
    animation->OverrideEntries = {{controller, {}, 5}};
    animation->SelectOverrideController(5, false, 0, false);
    animation->CrossFade(CharacterAnimation::OverrideSlotStateA, 0.0f);
    // Running a quarter of a second into the state gives a time other than zero, so a replay from
    // the start could be told from one that keeps its place.
    animator->Update(0.25f);
    auto& over = *animation->OverrideController().get();
    const auto first = Clip("First"), second = Clip("Second");

    // SlotPlayed serves as a probe: it is cleared by hand and found true again only if the slot
    // state was entered in between.
    animator->SetBool("SlotPlayed", false);
    animation->PlayOverrideClip(first, true, 0.7f);
    EXPECT_TRUE(animation->SlotToggle());
    EXPECT_EQ(over.Get(CharacterAnimation::SlotBClip), first);
    EXPECT_TRUE(animator->GetBool(CharacterAnimation::SlotBParameter));
    EXPECT_FLOAT_EQ(animator->GetFloat(CharacterAnimation::OverrideBlendParameter), 0.7f);
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetBool("SlotPlayed"));  // the slot state was played again
    EXPECT_NEAR(animation->GetCurrentStateInfo().normalizedTime(), 0.25f, 1e-5f);  // at its time

    animation->PlayOverrideClip(second, false, 0.2f);
    EXPECT_FALSE(animation->SlotToggle());
    EXPECT_EQ(over.Get(CharacterAnimation::SlotAClip), second);
    EXPECT_FALSE(animator->GetBool(CharacterAnimation::SlotAParameter));

    // The next clip goes to slot B, which already holds it: only the toggle and the parameters change.
    animator->Update(0.0f);
    // The probe is cleared after an update has dealt with the second clip's replay, so that replay
    // cannot be mistaken for one caused by the next call.
    animator->SetBool("SlotPlayed", false);
    animation->PlayOverrideClip(first, false, 0.9f);
    EXPECT_TRUE(animation->SlotToggle());
    EXPECT_FALSE(animator->GetBool(CharacterAnimation::SlotBParameter));
    EXPECT_FLOAT_EQ(animator->GetFloat(CharacterAnimation::OverrideBlendParameter), 0.9f);
    animator->Update(0.0f);
    EXPECT_FALSE(animator->GetBool("SlotPlayed"));
}

// A switch between the two controllers flips the toggle just as playing a clip does, and the
// newest clip moves into the slot then named. From B it goes to A on the alternate and back to B
// on the main one.
TEST_F(CharacterAnimationTest, SwitchingControllersCarriesTheNewestClipOver) {
    const auto alternate = Named("Alternate");
    animation->OverrideEntries = {{controller, alternate, 5}};
    animation->SelectOverrideController(5, false, 0, false);
    orvane::masterdata::WeaponDataT row;
    row.Id = 4, row.AnimatorValue1 = 2.5f;
    animation->SetWeaponData(t10::Rows<orvane::WeaponData>({row}).at(0));
    const auto clip = Clip("Held");
    animation->PlayOverrideClip(clip, true, 0.5f);  // into slot B

    animation->UseAlternateController();
    EXPECT_EQ(PlayedName(), "Alternate");
    EXPECT_FALSE(animation->SlotToggle());
    EXPECT_EQ(animation->OverrideController()->Get(CharacterAnimation::SlotAClip), clip);

    animation->UsePrimaryController();
    EXPECT_EQ(PlayedName(), "Character");
    EXPECT_TRUE(animation->SlotToggle());
    EXPECT_EQ(animation->OverrideController()->Get(CharacterAnimation::SlotBClip), clip);
    // The weapon value is still in place after two changes of controller.
    EXPECT_FLOAT_EQ(animator->GetFloat(CharacterAnimation::WeaponParameters[0]), 2.5f);
}

// The toggle starts out false. Each switch flips it, and a playing state of the second pair is
// swapped if it no longer fits: 162 belongs to true and 163 to false.
TEST_F(CharacterAnimationTest, TheSecondSlotPairFollowsTheToggleWithinTheFrame) {
    // No entries: the alternate build changes nothing and the animator keeps its state.
    animation->SelectOverrideController(5, false, 0, false);
    animation->CrossFade(CharacterAnimation::AlternateSlotStateA, 0.0f);
    animator->Update(0.3f);
    animation->UseAlternateController();  // the toggle turns true: entry 162 stays
    EXPECT_TRUE(animation->GetCurrentStateInfo().IsName("Anim162"));
    animation->UseAlternateController();  // false again: 162 gives way to 163 at its time
    // No animator update lies between the switch and this read, so the swap has to take effect at
    // once; waiting for the next update would show the wrong slot until then.
    const AnimatorStateInfo info = animation->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Anim163"));
    EXPECT_NEAR(info.normalizedTime(), 0.3f, 1e-5f);
    animation->UsePrimaryController();  // true, and 163 gives way to 162
    EXPECT_TRUE(animation->GetCurrentStateInfo().IsName("Anim162"));
}

// Every bundled controller with the second slot pair: after a clip is played, the state of that
// pair the toggle names (set: entry 162, clear: entry 163) plays the clip.
TEST_F(CharacterAnimationTest, EachBundledControllersSecondPairPlaysTheSlotTheToggleNames) {
    const auto first = Clip("First"), second = Clip("Second");
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(ORVANE_TEST_CONTENT) / "animators")) {
        // The file name without its extension gives the address, so a controller added to the
        // folder is tested without changing this code.
        const std::string address = "Animators/" + file.path().stem().string();
        const auto loaded = addressables::Addressables::LoadAssetAsync<RuntimeAnimatorController>(address).WaitForCompletion();
        ASSERT_TRUE(loaded) << address;
        animator->set_runtimeAnimatorController(loaded);
        animator->Update(0.0f);
        // Controllers lacking either state of the pair are passed over. The count kept below makes
        // sure the test does not succeed by passing over nearly all of them.
        if (!animator->HasState(0, Hash(CharacterAnimation::AlternateSlotStateA)) ||
            !animator->HasState(0, Hash(CharacterAnimation::AlternateSlotStateB)))
            continue;
        ++checked;
        animation->OverrideEntries = {{loaded, {}, 5}};
        animation->SelectOverrideController(5, false, 0, false);
        // Three plays in a row visit one slot, the other, and the first again. The last one finds
        // its clip already in place, so the case without a replay is covered too.
        for (const auto& clip : {first, second, first}) {
            animation->PlayOverrideClip(clip, false, 1.0f);
            animation->CrossFade(animation->SlotToggle() ? CharacterAnimation::AlternateSlotStateA
                                                         : CharacterAnimation::AlternateSlotStateB,
                                 0.0f);
            // The cut takes effect in this update, and only then do the clip infos describe the
            // requested state.
            animator->Update(0.0f);
            const auto playing = animator->GetCurrentAnimatorClipInfo(0);
            ASSERT_FALSE(playing.empty()) << address;
            EXPECT_EQ(playing.front().clip(), clip.get()) << address << " toggle " << animation->SlotToggle();
        }
    }
    EXPECT_GE(checked, 7);
}

// Entering entry 3 sets Busy, and leaving it sets Step to 3. The Attack trigger survives the entry
// and is cleared by the change to entry 2, so each check is made on both sides of that change.
TEST_F(CharacterAnimationTest, ParameterBehavioursOfTheControllerActOnEnterOrExit) {
    animator->SetTrigger("Attack");
    animation->CrossFade(3, 0.0f);
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetBool("Busy"));
    EXPECT_EQ(animator->GetInteger("Step"), 0);  // on exit only
    EXPECT_TRUE(animator->GetBool("Attack"));
    animation->CrossFade(2, 0.0f);
    animator->Update(0.0f);
    EXPECT_EQ(animator->GetInteger("Step"), 3);
    EXPECT_FALSE(animator->GetBool("Attack"));
}

// The name check accepts the short name as well as the path with its layer, while the hash check
// accepts the full path hash alone. Finished starts at exactly 1: 0.999 is not enough, and 2.5, a
// state on its third round, still counts.
TEST(AnimStateInfoExt, FinishedFromNormalizedTimeOneOn) {
    AnimatorStateInfo info;
    info.fullPathHash_ = Animator::StringToHash("Base Layer.Anim005");
    info.shortNameHash_ = Animator::StringToHash("Anim005");
    for (float t : {0.0f, 0.999f, 1.0f, 2.5f}) {
        info.normalizedTime_ = t;
        const bool finished = t >= 1.0f;
        EXPECT_EQ(orvane::AnimStateInfoExt::IsFinished(info), finished) << t;
        EXPECT_EQ(orvane::AnimStateInfoExt::IsFinishedNamed(info, "Anim005"), finished) << t;
        EXPECT_EQ(orvane::AnimStateInfoExt::IsFinishedNamed(info, "Base Layer.Anim005"), finished) << t;
        EXPECT_EQ(orvane::CharacterUtil::IsFinishedNamed(info, "Anim005"), finished) << t;
        EXPECT_FALSE(orvane::AnimStateInfoExt::IsFinishedNamed(info, "Anim006")) << t;
        EXPECT_EQ(orvane::AnimStateInfoExt::IsFinishedHash(info, info.fullPathHash_), finished) << t;
        EXPECT_FALSE(orvane::AnimStateInfoExt::IsFinishedHash(info, info.shortNameHash_)) << t;
    }
}

}  // namespace
