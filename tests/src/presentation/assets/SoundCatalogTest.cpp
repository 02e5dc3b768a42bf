/*
 * Covers the sound catalog from start-up to release, and the lookups that map game categories to
 * its numbered slots. Start-up loads the kit data in slot 80 first, then issues the preloads
 * together, and creates the fade before it clears the loading flag. Afterwards the getters read
 * the preloaded slots, while slots 77 and 78 load when first asked for. The selector tables are
 * static and need no loaded sound, so they are tested apart from the manager.
 */
#include "presentation/assets/AssetManager.h"
#include "presentation/assets/SoundCatalog.h"
#include "presentation/sound/VolumeFade.h"

#include "src/presentation/AudioFixture.h"
#include "sound/SoundDataGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orvane {
namespace {

using namespace engine;
using addressables::Addressables;
using masterdata::AssetVariantKind;
using masterdata::FoodKind;
using testing::AudioContent;

// The slots the start-up preloads.
std::vector<int32_t> PreloadedSlots() {
    std::vector<int32_t> slots;
    // Indices 0 to 79 less the three left out make 77 preloads. Slot 80 is outside the range
    // because the kit data is loaded on its own beforehand.
    for (int32_t i = 0; i < 80; ++i)
        if (i != 1 && i != 77 && i != 78) slots.push_back(i);
    return slots;
}

TEST(SoundCatalog, StartUpActivatesTheKitDataThenIssuesAll77LoadsBeforeAnyCompletes) {
    AudioContent content;
    // One frame of latency separates issuing a load from its completion; without it the test could
    // not see the moment when the loads are issued and none is done.
    Addressables::SetDefaultLatencyFrames(1);
    auto catalog = AudioContent::CopyOfBundledCatalog();
    catalog->Slot(5) = addressables::AssetReference();  // an empty slot
    Addressables::SetFailingKey(catalog->Slot(6).AssetGUID());
    // Something other than the manager holds this slot before start-up, which lets the test tell a
    // slot's own sound from a registered one.
    auto alreadyLoaded = catalog->Slot(7).LoadAssetAsync<sound::SoundEvent>();
    alreadyLoaded.WaitForCompletion();

    auto manager = AudioContent::MakeManager(catalog);
    EXPECT_TRUE(manager->IsLoading);
    EXPECT_FALSE(catalog->Slot(0).IsValid());  // the kit data comes first
    // Slot 0 turning valid marks the start of the preload wave, and the counts below are taken at
    // that moment.
    ASSERT_TRUE(Player::RunUntil([&] { return catalog->Slot(0).IsValid(); }, 5));
    int issued = 0, done = 0;
    for (int32_t slot : PreloadedSlots()) {
        issued += catalog->Slot(slot).IsValid() ? 1 : 0;
        // Slot 7 was finished before the manager existed, so counting it would spoil the zero
        // expected here.
        done += catalog->Slot(slot).IsValid() && catalog->Slot(slot).IsDone() && slot != 7 ? 1 : 0;
    }
    EXPECT_EQ(issued, 76);  // 77 less the empty slot (the one loaded before counts as issued)
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(manager->IsLoading);
    // The fade does not exist while loading is under way, so callers must wait for IsLoading to
    // clear before using it.
    EXPECT_EQ(manager->Fade(), nullptr);

    ASSERT_TRUE(Player::RunUntil([&] { return !manager->IsLoading; }, 10));
    ASSERT_NE(manager->Fade(), nullptr);
    EXPECT_FLOAT_EQ(manager->Fade()->FadeDuration(), 0.3f);
    EXPECT_FLOAT_EQ(manager->Fade()->ReducedLevel(), 0.2f);
    auto data = Ref<sound::SoundDataGroup>(dynamic_cast<sound::SoundDataGroup*>(catalog->Slot(80).Asset().get()));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->active());

    // A loaded slot, the empty slot, the failing slot, and the slot loaded elsewhere (not registered again).
    ASSERT_TRUE(manager->GetAssetSlot04());
    EXPECT_EQ(manager->GetAssetSlot04()->GetName(), "ui_decide");
    EXPECT_TRUE(manager->GetLoaded("ui_decide", AssetKind::Interface, false));
    EXPECT_FALSE(manager->GetAssetSlot05());
    // Empty and failed slots both answer null and neither stops the start-up. Only the failed one
    // is matched to an error that names its key.
    EXPECT_FALSE(manager->GetAssetSlot06());
    EXPECT_TRUE(Debug::Contains(LogType::Error, catalog->Slot(6).AssetGUID()));
    ASSERT_TRUE(manager->GetAssetSlot07());
    // The getter reads the slot and finds the sound, but the lookup by name does not, since the
    // manager registered only what it loaded itself.
    EXPECT_FALSE(manager->GetLoaded("ui_page", AssetKind::Interface, false));
    EXPECT_TRUE(Debug::Contains(LogType::Log, "preloaded ui_page"));
    EXPECT_EQ(manager->GetPickupSound()->GetName(), "se_pickup");
    EXPECT_TRUE(manager->GetLoaded("bgm_title", AssetKind::Music, false));
    EXPECT_TRUE(manager->GetLoaded("ex_stage_start", AssetKind::Extra, false));
    EXPECT_TRUE(manager->GetLoaded("se_slide", AssetKind::Effect, false));
    for (int32_t notPreloaded : {1, 77, 78}) EXPECT_FALSE(catalog->Slot(notPreloaded).IsValid()) << notPreloaded;
}

TEST(SoundCatalog, Slots77And78LoadOnFirstUseUnlessTheirSoundLivesInAGroup) {
    AudioContent content;
    auto catalog = AudioContent::CopyOfBundledCatalog();
    auto manager = AudioContent::MakeReadyManager(catalog);
    // The first use loads the slot and registers it under Single. The second call returns the same
    // object.
    auto step = manager->GetSoundAssetSlot77();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->GetName(), "field_step1_se");
    EXPECT_EQ(manager->GetLoaded("field_step1_se", AssetKind::Single, false).get(), step.get());
    EXPECT_EQ(manager->GetSoundAssetSlot77().get(), step.get());

    ASSERT_TRUE(manager->LoadSoundGroup("battle", "roar"));
    // Loading the slot registers its sound, but battle_roar_se already lives in the group, so the
    // slot is released and the getter answers null. The sound is still reachable by name, as the
    // last check shows.
    EXPECT_FALSE(manager->GetSoundAssetSlot78());  // the fresh load is released again
    EXPECT_FALSE(catalog->Slot(78).IsValid());
    EXPECT_TRUE(manager->GetLoaded("battle_roar_se", AssetKind::Single, false));
}

TEST(SoundCatalog, TheReleaseHookReleasesTheKitDataUnlessQuitting) {
    for (bool quitting : {false, true}) {
        AudioContent content;
        auto catalog = AudioContent::CopyOfBundledCatalog();
        auto manager = AudioContent::MakeReadyManager(catalog);
        ASSERT_TRUE(catalog->Slot(80).IsValid());
        // The flag has to be set before the instance is destroyed, because the release hook reads
        // it then.
        manager->SetIsQuitting(quitting);
        ASSERT_TRUE(AssetManager::DestroyInstance());
        // Slot 80 stays valid only when quitting. The registered sounds are released in both
        // rounds.
        EXPECT_EQ(catalog->Slot(80).IsValid(), quitting);
        EXPECT_EQ(AudioContent::Holders("Sound/Effect/se_pickup"), 0);
        Player::Step();
    }
}

TEST(SoundCatalog, WithoutACatalogTheStartUpEndsAndGettersAnswerNull) {
    AudioContent content;
    // With no catalog there is nothing to wait for, so loading is over as soon as the instance is
    // returned, without a frame being run.
    auto manager = AssetManager::Instance();
    EXPECT_FALSE(manager->IsLoading);
    // The fade is created even without a catalog.
    EXPECT_NE(manager->Fade(), nullptr);
    EXPECT_FALSE(manager->GetAssetSlot04());
    EXPECT_FALSE(manager->GetSoundAssetSlot77());
    EXPECT_FALSE(manager->GetPickupSound());
    // The selector does find a slot number for Grass, but there is no catalog to read it from, so
    // the result is null with a warning.
    EXPECT_FALSE(manager->GetSetSoundA(SoundSetKind::Grass));
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "no first set sound for Grass"));
    EXPECT_EQ(Player::exceptionsCaught(), 0);
}

TEST(SoundCatalog, SelectorTablesWithDefaultSlots) {
    using V = AssetVariantKind;
    struct Hit {
        HitAssetCategory category;
        V variant;
        std::optional<int32_t> slot;
    };
    // Edge and Blunt interleave: 55 and 56 are their primary slots, 57 and 58 their secondary
    // ones. Combinations without a slot, and values outside the enumeration, give no slot instead
    // of a default.
    const Hit hits[] = {{HitAssetCategory::Light, V::Primary, 59},    {HitAssetCategory::Light, V::Secondary, {}},
                        {HitAssetCategory::Heavy, V::Primary, 60},    {HitAssetCategory::Edge, V::Primary, 55},
                        {HitAssetCategory::Edge, V::Secondary, 57},   {HitAssetCategory::Blunt, V::Primary, 56},
                        {HitAssetCategory::Blunt, V::Secondary, 58},  {HitAssetCategory::Blunt, V::None, {}},
                        {HitAssetCategory::None, V::Primary, {}},     {HitAssetCategory(7), V::Primary, {}}};
    for (const Hit& h : hits) EXPECT_EQ(SoundCatalog::HitSlot(h.category, h.variant), h.slot) << ToString(h.category);
    struct Flagged {
        SoundFlagKind flag;
        V variant;
        std::optional<int32_t> slot;
    };
    // A critical slot lies four above its normal one: 46 and 50, 43 and 47, 44 and 48.
    const Flagged flagged[] = {{SoundFlagKind::Normal, V::None, 46},      {SoundFlagKind::Critical, V::None, 50},
                               {SoundFlagKind::Normal, V::Primary, 43},   {SoundFlagKind::Critical, V::Primary, 47},
                               {SoundFlagKind::Normal, V::Secondary, 44}, {SoundFlagKind::Critical, V::Secondary, 48},
                               {SoundFlagKind::Normal, V(3), {}}};
    for (const Flagged& f : flagged) EXPECT_EQ(SoundCatalog::FlaggedSlot(f.flag, f.variant), f.slot);
    // Kinds 0, 4 and 6 share slot 13, and kind 7 has none.
    const std::optional<int32_t> food[] = {13, 14, 17, 16, 13, 15, 13, std::nullopt};
    for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(SoundCatalog::FoodSlot(FoodKind(k)), food[k]) << k;
    // Set sounds always have a slot here: kind 7 and values outside the range fall back to 27 in
    // the first table and 36 in the second. In the second table kinds 0 and 3 also share 37.
    const int32_t setA[] = {28, 31, 33, 34, 29, 30, 32, 27};
    const int32_t setB[] = {37, 40, 42, 37, 38, 39, 41, 36};
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(SoundCatalog::SetSlotA(SoundSetKind(k)), setA[k]) << k;
        EXPECT_EQ(SoundCatalog::SetSlotB(SoundSetKind(k)), setB[k]) << k;
    }
    EXPECT_EQ(SoundCatalog::SetSlotA(SoundSetKind(-1)), 27);
    const std::optional<int32_t> choice[] = {23, 22, 24, 25, 21, std::nullopt};
    for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(SoundCatalog::ChoiceSlot(SoundChoiceKind(k)), choice[k]) << k;

    // This catalog has loaded nothing. A selector returns the address of the slot itself, so
    // comparing pointers proves the choice of slot without any sound.
    auto catalog = ScriptableObject::CreateInstance<SoundCatalog>();
    EXPECT_EQ(catalog->SelectHit(HitAssetCategory::Edge, V::Secondary), &catalog->Slot(57));
    EXPECT_EQ(catalog->SelectHit(HitAssetCategory::Light, V::None), nullptr);
    EXPECT_EQ(catalog->SelectSetB(SoundSetKind(42)), &catalog->Slot(36));
    EXPECT_EQ(catalog->SelectChoice(SoundChoiceKind(9)), nullptr);
    // The last slot is 80, so 81 is the first index refused.
    EXPECT_THROW(catalog->Slot(81), std::out_of_range);
}

TEST(SoundCatalog, LookupsAnswerPreloadedSoundsAndWarnWithoutLoading) {
    AudioContent content;
    auto catalog = AudioContent::CopyOfBundledCatalog();
    // The key must fail before the manager starts, so that slot 63 is left without a sound by the
    // preload.
    Addressables::SetFailingKey(catalog->Slot(63).AssetGUID());
    auto manager = AudioContent::MakeReadyManager(catalog);
    // Warnings are compared with this count, so whatever start-up logged does not matter.
    const size_t warnings = AudioContent::Warnings();

    EXPECT_EQ(manager->GetHitSound(HitAssetCategory::Edge, AssetVariantKind::Secondary)->GetName(), "se_hit_edge2");
    EXPECT_EQ(manager->GetFlaggedSound(SoundFlagKind::Critical, AssetVariantKind::None)->GetName(), "se_crit_plain");
    // Comparing the objects shows that the kinds share one slot, not merely sounds of equal name.
    EXPECT_EQ(manager->GetFoodSound(FoodKind::Plain).get(), manager->GetFoodSound(FoodKind::Fruit).get());
    EXPECT_EQ(manager->GetFoodSound(FoodKind::Baked).get(), manager->GetFoodSound(FoodKind::Plain).get());
    // Kind 12 is out of range and takes the default of each set, slots 27 and 36, without a
    // warning.
    EXPECT_EQ(manager->GetSetSoundA(SoundSetKind(12))->GetName(), "se_step_default");
    EXPECT_EQ(manager->GetSetSoundB(SoundSetKind(12))->GetName(), "se_land_default");
    EXPECT_EQ(manager->GetChoiceSound(SoundChoiceKind::Tiny)->GetName(), "ex_choice_tiny");
    EXPECT_EQ(manager->GetRequiredSlot35()->GetName(), "se_land_heavy");
    EXPECT_EQ(manager->GetRequiredSlot64()->GetName(), "se_parry");
    EXPECT_EQ(AudioContent::Warnings(), warnings);

    EXPECT_FALSE(manager->GetHitSound(HitAssetCategory::Light, AssetVariantKind::Secondary));
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "no hit sound for category Light and variant Secondary"));
    EXPECT_FALSE(manager->GetHitSound(HitAssetCategory(9), AssetVariantKind::Primary));
    EXPECT_FALSE(manager->GetChoiceSound(SoundChoiceKind(5)));
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "no choice sound for 5"));
    EXPECT_FALSE(manager->GetFoodSound(FoodKind(8)));
    // The slot that failed at preload: a warning, and no second load.
    const size_t errors = AudioContent::Errors();
    EXPECT_FALSE(manager->GetRequiredSlot63());
    EXPECT_TRUE(Debug::Contains(LogType::Warning, "slot 63"));
    // The key still fails, so another load attempt would have raised the error count.
    EXPECT_EQ(AudioContent::Errors(), errors);
    // The five are the two hit lookups, the choice, the food and slot 63: one warning for each
    // unanswered lookup.
    EXPECT_EQ(AudioContent::Warnings(), warnings + 5);
}

}  // namespace
}  // namespace orvane
