/*
 * Checks how asset names and small numbers turn into address strings, and what happens at the
 * edges of those numbers. The first test runs a table of builders through one loop, then pins
 * exact results for the builders that add a suffix. The second swaps the process-wide language
 * suffix function that localized images read, so it must put the table function back before it
 * ends.
 */
#include "boot/AssetAddress.h"
#include "boot/LanguageSuffixSource.h"
#include "event/commands/EventIdNameTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace orvane {
namespace {

TEST(AssetAddress, EveryBuilderPutsItsPrefixBeforeTheName) {
    struct Case {
        std::function<std::string(std::string_view)> build;
        std::string_view prefix;
    };
    using A = AssetAddress;
    const Case cases[] = {
        {A::Animation, A::AnimationPrefix},
        {A::SoundEvent, A::SoundEventPrefix},
        {A::BehaviourTree, A::BehaviourTreePrefix},
        {A::AiBehaviourTree, A::AiBehaviourTreePrefix},
        {A::ScreenSprite, A::ScreenSpritePrefix},
        {A::EffectIcon, A::EffectIconPrefix},
        {[](std::string_view n) { return A::BodyModel(n, 0); }, A::BodyModelPrefix},
        {[](std::string_view n) { return A::BodyModel(n, -3); }, A::BodyModelPrefix},
        {A::PresentationPrefab, A::PresentationPrefabPrefix},
        {A::ScriptPrefab, A::ScriptPrefabPrefix},
        {A::ChartImage, A::ChartImagePrefix},
        {[](std::string_view n) { return A::LocalizedImage(n, 0); }, A::LocalizedImagePrefix},
        {[](std::string_view n) { return A::LocalizedImage(n, 45); }, A::LocalizedImagePrefix},
        {[](std::string_view n) { return A::LocalizedImage(n, -1); }, A::LocalizedImagePrefix},
        {A::ScriptSprite, A::ScriptSpritePrefix},
        {A::EventScript, A::EventScriptPrefix},
        {A::ItemImage, A::ItemImagePrefix},
        {A::Texture, A::TexturePrefix},
        {A::EffectPrefab, A::EffectPrefabPrefix},
        {A::PresentationAsset, A::PresentationAssetPrefix},
        {A::RewardIcon, A::RewardIconPrefix},
        {A::DataAssetA, A::DataAssetAPrefix},
        {A::DataAssetB, A::DataAssetBPrefix},
        {A::AreaDefinition, A::AreaDefinitionPrefix},
        {A::ScriptAnimation, A::ScriptAnimationPrefix},
        {A::SkillListEntry, A::SkillListEntryPrefix},
        {A::TutorialImage, A::TutorialImagePrefix},
        {A::UiPrefab, A::UiPrefabPrefix},
        {A::BodyImage, A::BodyImagePrefix},
    };
    // The 29 rows cover 26 kinds, because BodyModel has two rows and LocalizedImage three; the set
    // folds those repeats, so a size below 26 means that two kinds share a prefix.
    std::set<std::string_view> prefixes;
    for (const Case& c : cases) {
        EXPECT_EQ(c.build("name"), std::string(c.prefix) + "name") << c.prefix;
        EXPECT_EQ(c.build(""), std::string(c.prefix)) << c.prefix;
        prefixes.insert(c.prefix);
    }
    // One prefix per kind.
    EXPECT_EQ(prefixes.size(), 26u);

    // A number above zero is appended after an underscore, while the 0 and -3 rows above leave the
    // bare name.
    EXPECT_EQ(A::BodyModel("burst", 1), "Body/Model/burst_1");
    EXPECT_EQ(A::BodyModel("burst", 12), "Body/Model/burst_12");
    EXPECT_EQ(A::LocalizedImage("title", 2), "UI/Localized/title_ja");
    // The middle number is written as given, even -1; the last one picks a word and has to lie in
    // 0..3, so 4 and -1 throw instead of yielding an address.
    EXPECT_EQ(A::AreaDefinitionVariant("Forest", 3, 0), "Area/Forest_3_Explore");
    EXPECT_EQ(A::AreaDefinitionVariant("Forest", -1, 3), "Area/Forest_-1_Cleared");
    EXPECT_THROW(A::AreaDefinitionVariant("Forest", 3, 4), std::out_of_range);
    EXPECT_THROW(A::AreaDefinitionVariant("Forest", 3, -1), std::out_of_range);
    // Outside the key categories the combined key is empty.
    EXPECT_EQ(A::Combine("none", "attack"), "");
    EXPECT_EQ(A::Combine("Voice", "Attack"), "voice_attack");
}

TEST(AssetAddress, WithoutARegisteredSuffixTableNoLanguageGetsASuffix) {
    const std::string registered = LanguageSuffixSource::Get(2);
    LanguageSuffixSource::Set(nullptr);
    EXPECT_EQ(AssetAddress::LocalizedImage("title", 2), "UI/Localized/title");
    EXPECT_EQ(LanguageSuffixSource::Get(0), "");
    // The function returns a reference, so both strings are static; a local string would be gone
    // by the time the caller reads it.
    LanguageSuffixSource::Set([](int32_t id) -> const std::string& {
        static const std::string ja = "ja";
        static const std::string none;
        return id == 2 ? ja : none;
    });
    EXPECT_EQ(AssetAddress::LocalizedImage("title", 2), "UI/Localized/title_" + registered);
    // The source outlives this test, so the substitute would otherwise answer later lookups in the
    // same process.
    LanguageSuffixSource::Set(&EventIdNameTable::GetName);
}

}  // namespace
}  // namespace orvane
