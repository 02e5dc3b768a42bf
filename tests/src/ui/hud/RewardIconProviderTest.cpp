// Reward icons and texts on a content folder of sprites and string tables: loads that complete
// before they return, the location check, the fitted icon's width, the handles kept and released,
// and the four texts with their fallback.
#include "presentation/widgets/RewardIconProvider.h"

#include "src/ui/menu/MenuContentFixture.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "ui/RectTransform.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace reward_icon_provider_test {

using addressables::Addressables;
using engine::GameObject;
using engine::Ref;
using orvane::RewardIconProvider;

// Checks the reward icons and texts against a small content folder that SetUp builds before the
// provider is made. An icon load finishes within its call, so the image and the reference counts
// are read right after it without stepping the player. The fitted icon has a single handle that
// the next fitted load replaces, while plain icons collect handles until all are released
// together. The text lookups are static and need only the string tables.
class RewardIconProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each table has one key that no other table has, so a lookup in the wrong table ends in
        // the fallback.
        content.Table(std::string(RewardIconProvider::QuestTextTable), {{"3", "The Lost Ring"}});
        content.Table(std::string(RewardIconProvider::ItemNameTable), {{"7", "Herb"}});
        content.Table(std::string(RewardIconProvider::QuestEventTextTable), {{"RingA", "Find the ring"}});
        content.Table(std::string(RewardIconProvider::CharacterNameTable), {{"Elder", "Old Jo"}});
        // The two sprites have aspects 2 and 0.5, so one fitted icon gets wider than its height
        // and the other narrower.
        content.Sprite(RewardIconProvider::FittedIconAddress("wide"), 200.0f, 100.0f);
        content.Sprite(RewardIconProvider::FittedIconAddress("tall"), 50.0f, 100.0f);
        content.Sprite(RewardIconProvider::IconAddress("herb"));
        content.Sprite(RewardIconProvider::IconAddress("broken"));
        content.Start();
        // This address has a sprite, so it is found but fails while loading, unlike a key that has
        // no location at all.
        Addressables::SetFailingKey(RewardIconProvider::IconAddress("broken"));
        provider = GameObject::Create("Screen")->AddComponent<RewardIconProvider>();
        image = MakeImage();
        engine::Debug::ClearCaptured();
    }
    // An enabled image 80 x 50 showing a placeholder sprite.
    Ref<ui::Image> MakeImage() {
        auto object = GameObject::Create("Icon");
        ui::EnsureRectTransform(object.get())->set_sizeDelta({80.0f, 50.0f});
        auto made = object->AddComponent<ui::Image>();
        // The placeholder makes a cleared image distinguishable from one that was never touched.
        made->set_sprite(placeholder);
        return made;
    }
    // Counts the references still held on an address; 0 means that every handle to it was
    // released.
    static int Loaded(const std::string& address) { return Addressables::LoadedReferenceCount(address); }
    engine::Vector2 Size() const { return image->rectTransform()->rect().size(); }

    menu_content_fixture::MenuContent content;
    // Made by its initializer, so it exists before SetUp calls MakeImage.
    Ref<engine::Sprite> placeholder = engine::Object::New<engine::Sprite>();
    Ref<RewardIconProvider> provider;
    Ref<ui::Image> image;
};

TEST_F(RewardIconProviderTest, TheFittedIconIsThereAtOnceAsWideAsItsAspect) {
    provider->LoadIconFitted("wide", image);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), RewardIconProvider::FittedIconAddress("wide"));
    EXPECT_TRUE(image->enabled());
    // The height of 50 is kept and the width follows the sprite: 50 * 200 / 100 = 100.
    EXPECT_FLOAT_EQ(Size().x, 100.0f);
    EXPECT_FLOAT_EQ(Size().y, 50.0f);

    // The next fitted icon lets the first one go (its handle would be lost otherwise).
    provider->LoadIconFitted("tall", image);
    // 50 * 50 / 100 = 25, worked out from the kept height and not from the width of 100 left by
    // the first icon.
    EXPECT_FLOAT_EQ(Size().x, 25.0f);
    EXPECT_EQ(Loaded(RewardIconProvider::FittedIconAddress("wide")), 0);
    EXPECT_EQ(Loaded(RewardIconProvider::FittedIconAddress("tall")), 1);
    provider->ReleaseIcon();
    // The second release finds no handle and must not lower the count again.
    provider->ReleaseIcon();
    EXPECT_EQ(Loaded(RewardIconProvider::FittedIconAddress("tall")), 0);
}

TEST_F(RewardIconProviderTest, NothingToLoadLeavesTheImageClearedAndQuiet) {
    // The fitted icon: cleared and disabled; the plain icon: cleared, its enabled state kept.
    for (const std::string key : {"", "nowhere"}) {
        SCOPED_TRACE(key);
        // Set again for each key, because the round before left the image cleared and disabled.
        image->set_sprite(placeholder);
        image->set_enabled(true);
        provider->LoadIconFitted(key, image);
        EXPECT_FALSE(image->sprite());
        EXPECT_FALSE(image->enabled());
        // The width stays at 80, as there is no sprite to take an aspect from.
        EXPECT_FLOAT_EQ(Size().x, 80.0f);

        // Only the sprite is put back. The image is still disabled from the fitted load, and
        // LoadIcon is expected to leave that as it is.
        image->set_sprite(placeholder);
        const auto handle = provider->LoadIcon(key, image);
        EXPECT_FALSE(handle.IsValid());
        EXPECT_FALSE(image->sprite());
        EXPECT_FALSE(image->enabled());
    }
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Error), 0u) << "an address without locations is not loaded";
}

TEST_F(RewardIconProviderTest, PlainIconsAreKeptUntilAllAreReleasedOnce) {
    // This copy of the handle is kept to see that the release makes it invalid.
    const auto herb = provider->LoadIcon("herb", image);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), RewardIconProvider::IconAddress("herb"));
    auto second = MakeImage();
    provider->LoadIcon("herb", second);
    // Loading the same address twice takes two references, so both have to be released for the
    // count to reach 0.
    EXPECT_EQ(Loaded(RewardIconProvider::IconAddress("herb")), 2);

    // A failing load is swallowed; the image stays empty.
    auto third = MakeImage();
    provider->LoadIcon("broken", third);
    EXPECT_FALSE(third->sprite());

    provider->ReleaseAllIcons();
    EXPECT_EQ(Loaded(RewardIconProvider::IconAddress("herb")), 0);
    EXPECT_FALSE(herb.IsValid());
    // The first call emptied the kept handles, so a repeat has nothing left to release.
    provider->ReleaseAllIcons();
    EXPECT_EQ(Loaded(RewardIconProvider::IconAddress("herb")), 0);
}

TEST_F(RewardIconProviderTest, TextsComeFromTheirTablesOrTheFallback) {
    EXPECT_EQ(RewardIconProvider::GetQuestText("3"), "The Lost Ring");
    EXPECT_EQ(RewardIconProvider::GetItemName("7"), "Herb");
    EXPECT_EQ(RewardIconProvider::GetQuestEventText("RingA"), "Find the ring");
    EXPECT_EQ(RewardIconProvider::GetCharacterName("Elder"), "Old Jo");
    // Each table lacks the others' keys.
    EXPECT_EQ(RewardIconProvider::GetQuestText("7"), RewardIconProvider::MissingText);
    // Key 3 exists, but in the quest table, so the item lookup must not find it.
    EXPECT_EQ(RewardIconProvider::GetItemName("3"), RewardIconProvider::MissingText);
    EXPECT_EQ(RewardIconProvider::GetQuestEventText("Elder"), RewardIconProvider::MissingText);
    EXPECT_EQ(RewardIconProvider::GetCharacterName("RingA"), RewardIconProvider::MissingText);
}

}  // namespace reward_icon_provider_test
