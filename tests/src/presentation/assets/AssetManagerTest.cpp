/*
 * Drives the sound store through its ways in and out: by name, by asset reference and by whole
 * group, each both blocking and asynchronous. The store keeps entries by name within a kind, and
 * groups by a lower-cased key, and a sound held by a group is not also kept as a single entry. The
 * tests read the number of holders of an address to show that a repeated load adds none and a
 * release gives its hold back. The last two tests let loads finish after the store was emptied or
 * destroyed, where the result must be false and the hold dropped.
 */
#include "presentation/assets/AssetManager.h"

#include "src/presentation/AudioFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvane {
namespace {

using namespace engine;
using addressables::Addressables;
using addressables::AssetReference;
using testing::AudioContent;

// A manager without a catalog (its start-up ends at once) over the bundled sounds.
struct Store : AudioContent {
    // The base part is built before this member, so the fixture's content is in place when the
    // manager starts.
    Ref<AssetManager> manager = AssetManager::Instance();
    // The catalog is not handed to the manager. It only supplies asset references, so a slot
    // becomes valid only when a test loads through it.
    Ref<SoundCatalog> catalog = CopyOfBundledCatalog();
    AssetReference& Slot(int32_t i) { return catalog->Slot(i); }
};

TEST(AssetManager, LookupsByNameKindOrderAndBlankNames) {
    Store s;
    ASSERT_FALSE(s.manager->IsLoading);
    // The last entry is a no-break space in UTF-8, which counts as blank too. The true flag would
    // permit a load, so a null answer here shows that blank names are turned away beforehand.
    for (const char* blank : {"", " ", "\t\n", "\xC2\xA0"})
        EXPECT_FALSE(s.manager->GetLoaded(blank, AssetKind::Any, true)) << "'" << blank << "'";
    EXPECT_EQ(AudioContent::Errors(), 0u);  // nothing was loaded for them

    // Any tries the kinds in ascending order; each kind that fails logs its own error.
    auto sound = s.manager->GetLoaded("ex_stage_start", AssetKind::Any, true);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->GetName(), "ex_stage_start");
    // Extra is the fifth kind tried, so four failures come before the hit.
    EXPECT_EQ(AudioContent::Errors(), 4u);  // Music, Effect, Single, Interface
    EXPECT_TRUE(s.manager->GetLoaded("ex_stage_start", AssetKind::Extra, false));
    // The sound was stored under the kind that succeeded, not under Any. With the flag false a
    // lookup only reads the store and loads nothing.
    EXPECT_FALSE(s.manager->GetLoaded("ex_stage_start", AssetKind::Effect, false));

    // The same name under two kinds: Any releases the lower kind's entry first.
    EXPECT_TRUE(s.manager->Register(&s.Slot(4), AssetKind::Extra));
    EXPECT_TRUE(s.manager->LoadByName("ui_decide", AssetKind::Interface));
    // One hold comes from the reference stored under Extra and one from the load by name under
    // Interface, because the same name under two kinds makes two entries.
    EXPECT_EQ(AudioContent::Holders("Sound/Interface/ui_decide"), 2);
    EXPECT_TRUE(s.manager->ReleaseHandle("ui_decide", AssetKind::Any));
    EXPECT_FALSE(s.manager->GetLoaded("ui_decide", AssetKind::Interface, false));
    EXPECT_TRUE(s.manager->GetLoaded("ui_decide", AssetKind::Extra, false));
    EXPECT_EQ(AudioContent::Holders("Sound/Interface/ui_decide"), 1);
    // Releasing a name that the given kind does not hold answers false and leaves the Extra entry
    // alone.
    EXPECT_FALSE(s.manager->ReleaseHandle("ui_decide", AssetKind::Music));
}

TEST(AssetManager, RegisterDuplicatesKindAnyAndFailedLoads) {
    Store s;
    // A stored entry needs one definite kind, so Any is refused with an exception, whereas a null
    // or empty reference is merely answered with false and logs no error.
    EXPECT_THROW(s.manager->Register(&s.Slot(61), AssetKind::Any), std::invalid_argument);
    EXPECT_FALSE(s.manager->Register(nullptr, AssetKind::Effect));
    AssetReference empty;
    EXPECT_FALSE(s.manager->Register(&empty, AssetKind::Effect));
    EXPECT_EQ(AudioContent::Errors(), 0u);

    ASSERT_TRUE(s.manager->Register(&s.Slot(61), AssetKind::Effect));
    auto pickup = s.manager->GetLoaded("se_pickup", AssetKind::Effect, false);
    ASSERT_TRUE(pickup);
    // The store hands out the very object the reference loaded, not a copy.
    EXPECT_EQ(pickup.get(), s.Slot(61).Asset().get());
    // A valid reference whose key is held changes nothing.
    EXPECT_TRUE(s.manager->Register(&s.Slot(61), AssetKind::Effect));
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_pickup"), 1);
    // GetOrRegister finds the held entry and returns the same object, so the reference is not
    // loaded a second time.
    EXPECT_EQ(s.manager->GetOrRegister(&s.Slot(61), AssetKind::Effect, false).get(), pickup.get());

    // A failed load is an error and reports false; nothing is kept.
    Addressables::SetFailingKey(s.Slot(62).AssetGUID());
    EXPECT_FALSE(s.manager->Register(&s.Slot(62), AssetKind::Effect));
    EXPECT_EQ(AudioContent::Errors(), 1u);
    EXPECT_FALSE(s.manager->GetLoaded("se_drop", AssetKind::Effect, false));
    // The key still fails, so asking again gives null; the earlier failure left no entry behind
    // that could be returned.
    EXPECT_FALSE(s.manager->GetOrRegister(&s.Slot(62), AssetKind::Effect, true));

    // The asynchronous twin: kind Any fails the task, not the call; a failed load completes with false.
    auto any = s.manager->RegisterAsync(&s.Slot(63), AssetKind::Any);
    // The bad argument is found before any waiting starts, so the task is already complete and the
    // exception comes out when its result is read.
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_THROW(any.GetResult(), std::invalid_argument);
    Addressables::SetFailingKey(s.Slot(64).AssetGUID());
    auto failed = s.manager->RegisterAsync(&s.Slot(64), AssetKind::Effect);
    // Both loads are started before any frame runs, so one failing must not disturb the other.
    auto loaded = s.manager->RegisterAsync(&s.Slot(63), AssetKind::Effect);
    EXPECT_FALSE(loaded.IsCompleted());
    ASSERT_TRUE(Player::RunUntil([&] { return failed.IsCompleted() && loaded.IsCompleted(); }, 10));
    EXPECT_FALSE(failed.GetResult());
    EXPECT_TRUE(loaded.GetResult());
    EXPECT_TRUE(s.manager->GetLoaded("se_guard", AssetKind::Effect, false));
}

TEST(AssetManager, LoadsByNameOnceAndReportsMissingSounds) {
    Store s;
    EXPECT_TRUE(s.manager->LoadByName("se_alert", AssetKind::Effect));
    EXPECT_TRUE(s.manager->LoadByName("se_alert", AssetKind::Effect));
    EXPECT_TRUE(Debug::Contains(LogType::Log, "already loaded: se_alert"));
    // The second call succeeded without taking another hold, so a single release is enough however
    // often the name was asked for.
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_alert"), 1);
    EXPECT_FALSE(s.manager->LoadByName("se_nowhere", AssetKind::Effect));
    EXPECT_TRUE(Debug::Contains(LogType::Error, "se_nowhere"));

    auto async = s.manager->LoadByNameAsync("bgm_gameover", AssetKind::Any);
    ASSERT_TRUE(Player::RunUntil([&] { return async.IsCompleted(); }, 10));
    EXPECT_TRUE(async.GetResult());
    // A load with kind Any is filed under the kind where the sound was found, so later lookups can
    // name Music directly.
    EXPECT_TRUE(s.manager->GetLoaded("bgm_gameover", AssetKind::Music, false));
    auto missing = s.manager->LoadByNameAsync("bgm_nowhere", AssetKind::Music);
    ASSERT_TRUE(Player::RunUntil([&] { return missing.IsCompleted(); }, 10));
    EXPECT_FALSE(missing.GetResult());
}

TEST(AssetManager, SoundGroupsKeepKindThreeNamesOnceAndFollowTheCaseRules) {
    Store s;
    // An individually loaded copy leaves the map when its group loads.
    ASSERT_TRUE(s.manager->LoadByName("battle_roar_se", AssetKind::Single));
    // The mixed-case parts are combined to "battle_roar", which is the key listed below. Loading
    // the group also drops the entry made just before, so the sound ends with one holder instead
    // of two.
    ASSERT_TRUE(s.manager->LoadSoundGroup("Battle", "ROAR"));
    EXPECT_EQ(s.manager->GetSoundGroupKeys(), (std::vector<std::string>{"battle_roar"}));
    auto sounds = s.manager->GetSoundGroupSounds("battle", "roar");
    ASSERT_TRUE(sounds);
    // The two members are battle_roar_se and battle_roar_stomp_se, whose holders are both counted
    // in this test.
    EXPECT_EQ(sounds->size(), 2u);
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_se"), 1);  // the group's load only

    // Loaded again: logged, no second load.
    EXPECT_TRUE(s.manager->LoadSoundGroup("battle", "roar"));
    EXPECT_TRUE(Debug::Contains(LogType::Log, "sound group already loaded: battle_roar"));
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_stomp_se"), 1);

    // Kind 3 answers from the group (exact names); the group keeps its sounds (names ignoring case).
    auto grouped = s.manager->GetLoaded("battle_roar_se", AssetKind::Single, false);
    ASSERT_TRUE(grouped);
    EXPECT_FALSE(s.manager->GetLoaded("BATTLE_ROAR_SE", AssetKind::Single, false));
    // The answer is true although nothing was released: the name is known, but its hold belongs to
    // the group and ends only with the group.
    EXPECT_TRUE(s.manager->ReleaseHandle("BATTLE_ROAR_SE", AssetKind::Single));
    EXPECT_TRUE(Debug::Contains(LogType::Log, "kept by its sound group: BATTLE_ROAR_SE"));
    EXPECT_TRUE(s.manager->LoadByName("battle_roar_se", AssetKind::Single));  // held by the group
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_se"), 1);
    // Registering a grouped sound releases the fresh load and stores nothing.
    EXPECT_TRUE(s.manager->Register(&s.Slot(78), AssetKind::Single));
    // Registering loads through the slot first and then finds the name in the group, so the slot's
    // own handle is given up and the slot is invalid afterwards. Callers must take the sound from
    // the store, not from the slot.
    EXPECT_FALSE(s.Slot(78).IsValid());
    EXPECT_EQ(s.manager->GetLoaded("battle_roar_se", AssetKind::Single, false).get(), grouped.get());

    // This form takes the finished key, the next one takes the two parts. Both reach the same
    // entry, so the second removal finds nothing and answers false.
    EXPECT_TRUE(s.manager->RemoveSoundGroup("BATTLE_ROAR"));  // keys ignore case
    EXPECT_FALSE(s.manager->RemoveSoundGroup("battle", "roar"));
    EXPECT_FALSE(s.manager->GetLoaded("battle_roar_se", AssetKind::Single, false));  // no copy stayed in the map
    // Zero holders shows that neither the early single load nor the later registration left a hold
    // behind.
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_se"), 0);
    // An unknown group is answered with null, not with an empty list.
    EXPECT_FALSE(s.manager->GetSoundGroupSounds("battle", "roar"));

    // A group without matching sounds is a warning rather than an error, and no key is stored for
    // it.
    EXPECT_FALSE(s.manager->LoadSoundGroup("battle", "nothing"));
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "battle_nothing"));
    // The group was removed above, so this is a real load and not the shortcut for a group already
    // held.
    auto async = s.manager->LoadSoundGroupAsync("battle", "roar");
    ASSERT_TRUE(Player::RunUntil([&] { return async.IsCompleted(); }, 10));
    EXPECT_TRUE(async.GetResult());
    EXPECT_EQ(s.manager->GetSoundGroupKeys().size(), 1u);
}

TEST(AssetManager, ReleaseKindThreeLeavesNoSingleEntryAndNoGroup) {
    Store s;
    ASSERT_TRUE(s.manager->LoadByName("field_step1_se", AssetKind::Single));
    ASSERT_TRUE(s.manager->LoadByName("se_pickup", AssetKind::Effect));
    ASSERT_TRUE(s.manager->LoadSoundGroup("battle", "roar"));
    // Groups belong to the Single kind, so releasing that kind must clear its single entries and
    // the groups together. The Effect entry is untouched until its own kind is released.
    s.manager->ReleaseKind(AssetKind::Single);
    EXPECT_TRUE(s.manager->GetSoundGroupKeys().empty());
    EXPECT_FALSE(s.manager->GetLoaded("field_step1_se", AssetKind::Single, false));
    EXPECT_EQ(AudioContent::Holders("Sound/Single/field_step1_se"), 0);
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_se"), 0);
    EXPECT_TRUE(s.manager->GetLoaded("se_pickup", AssetKind::Effect, false));

    s.manager->ReleaseKind(AssetKind::Effect);
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_pickup"), 0);
}

TEST(AssetManager, AfterReleaseAllTheStoreStaysEmptyAndLateLoadsAreReleased) {
    Store s;
    ASSERT_TRUE(s.manager->LoadByName("se_pickup", AssetKind::Effect));
    // Three frames of latency keep this load in flight while the store is emptied.
    Addressables::SetLatencyFrames("Sound/Effect/se_alert", 3);
    auto late = s.manager->LoadByNameAsync("se_alert", AssetKind::Effect);
    // Emptying is final: from here on the store accepts no new entries.
    s.manager->ReleaseAll();
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_pickup"), 0);

    // Every operation still answers; nothing is kept any more.
    EXPECT_FALSE(s.manager->GetLoaded("se_pickup", AssetKind::Effect, false));
    // The load is refused or given back, as the zero holders of se_drop below confirm.
    EXPECT_FALSE(s.manager->LoadByName("se_drop", AssetKind::Effect));
    EXPECT_FALSE(s.manager->LoadSoundGroup("battle", "roar"));
    EXPECT_FALSE(s.manager->Register(&s.Slot(4), AssetKind::Interface));
    EXPECT_FALSE(s.manager->ReleaseHandle("se_pickup", AssetKind::Effect));
    s.manager->ReleaseKind(AssetKind::Single);
    // A second call is allowed and finds nothing left to release.
    s.manager->ReleaseAll();
    EXPECT_TRUE(s.manager->GetSoundGroupKeys().empty());
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_drop"), 0);
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_se"), 0);

    ASSERT_TRUE(Player::RunUntil([&] { return late.IsCompleted(); }, 10));
    // The load itself could succeed, but there is no store left to keep it, so the caller gets
    // false and the hold is returned.
    EXPECT_FALSE(late.GetResult());
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_alert"), 0);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(AssetManager, ALoadThatEndsAfterTheManagerIsGoneIsReleased) {
    Store s;
    // Two frames of latency leave time to destroy the manager while the three loads, one for each
    // asynchronous way in, are pending.
    Addressables::SetDefaultLatencyFrames(2);
    auto byName = s.manager->LoadByNameAsync("se_alert", AssetKind::Effect);
    auto byReference = s.manager->RegisterAsync(&s.Slot(65), AssetKind::Effect);
    auto group = s.manager->LoadSoundGroupAsync("battle_roar");
    // No frame has run yet, so the continuations of the loads resume only after the destruction
    // was requested.
    Object::Destroy(s.manager->gameObject().get());
    ASSERT_TRUE(Player::RunUntil([&] { return byName.IsCompleted() && byReference.IsCompleted() && group.IsCompleted(); }, 10));
    EXPECT_FALSE(AssetManager::HasInstance());
    // Waiting callers still get an answer: the tasks complete with false instead of hanging or
    // throwing.
    EXPECT_FALSE(byName.GetResult());
    EXPECT_FALSE(byReference.GetResult());
    EXPECT_FALSE(group.GetResult());
    EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_alert"), 0);
    EXPECT_EQ(AudioContent::Holders("Sound/Single/battle_roar_se"), 0);
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

}  // namespace
}  // namespace orvane
