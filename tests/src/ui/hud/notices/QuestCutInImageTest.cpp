// The quest cut-in: the quest's picture by the cut-in table, the default one for a quest the table
// lacks, nothing for an empty address, hiding at the animation's end, once per activation.
#include "presentation/popups/QuestCutInImage.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/state/GameState.h"
#include "foundation/state/QuestProgress.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"

#include "src/presentation/AudioFixture.h"
#include "src/presentation/EventUiFixture.h"
#include "src/ui/menu/MenuContentFixture.h"
#include "support/Expectations.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "sound/SoundManager.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace quest_cut_in_image_test {

using namespace engine;
using namespace orvane;

// Plays the quest cut-in in a small test scene and checks which picture, sound and quest flags
// result. CutInWorld fills the sprites, the address table, the quest rows and the active quest,
// and leaves the cut-in's object inactive. A test sets that object active, which starts the
// cut-in, then steps the player and reads the outcome through Shown and CueCount. The quest
// collection, the current quest and the recorded sounds are global, so they are cleared between
// worlds.
constexpr const char* FiveImage = "UI/CutIn/Quest/five";
constexpr const char* DefaultImage = "UI/CutIn/Quest/default";

struct CutInWorld {
    orvane::testing::AudioContent audio;
    menu_content_fixture::MenuContent content;
    Ref<AssetManager> sounds;
    std::shared_ptr<RuntimeAnimatorController> controller = orvane::testing::OneShotController(1.0f);
    std::shared_ptr<QuestProgress> quest;
    Ref<QuestCutInImage> cutIn;
    Ref<ui::Image> container;

    explicit CutInWorld(int32_t questId) {
        // The last test builds two worlds in turn, for quests 6 and 8, so the second one takes
        // over the asset manager the first one made.
        if (AssetManager::HasInstance()) {  // a world made before this one in the same test
            sounds = AssetManager::Instance();
        } else {
            GameObject::Create("Audio Root")->AddComponent<sound::SoundManager>();
            sounds = orvane::testing::AudioContent::MakeReadyManager(orvane::testing::AudioContent::BundledCatalog());
        }
        // CueCount walks the whole record, so plays left by an earlier world would be counted too.
        sound::SoundManager::ClearRecorded();
        content.Sprite(FiveImage);
        content.Sprite(DefaultImage);
        // Quest 5 has a picture, 6 has an empty address and 8 has an address no sprite was added
        // for. Quest 7 is left out, so that it falls to the Default entry.
        content.Table(QuestCutInImage::TableName,
                      {{"5", FiveImage}, {"6", ""}, {"8", "UI/CutIn/Quest/missing"}, {"Default", DefaultImage}});
        std::vector<masterdata::ResidualThoughtsQuestDataT> rows(4);
        // Gives the ids 5, 6, 7 and 8, so quest 7 does have a quest row and lacks only its entry
        // in the cut-in table.
        for (int i = 0; i < 4; ++i) rows[i].Id = 5 + i;
        content.Rows<ResidualThoughtsQuestData>(rows);
        content.Start();
        // The quest is registered before the refresh below, so that the refresh already finds it
        // in the collection.
        GameState::Collection.Register(questId, false);
        quest = QuestProgress::Create();
        quest->Refresh();

        auto object = GameObject::Create("CutIn");
        // Stays inactive while the images, the container and the animator are filled in, because
        // activation starts the cut-in.
        object->SetActive(false);
        cutIn = object->AddComponent<QuestCutInImage>();
        for (const char* name : {"ImageA", "ImageB"}) {
            auto child = GameObject::Create(name);
            child->transform()->SetParent(object->transformPtr(), false);
            auto image = child->AddComponent<ui::Image>();
            // Starts disabled, so a picture reported by Shown must have been turned on by the
            // cut-in.
            image->set_enabled(false);
            cutIn->images.push_back(image);
        }
        container = GameObject::Create("Container")->AddComponent<ui::Image>();
        container->set_enabled(false);
        cutIn->container = container;
        cutIn->animator = orvane::testing::AddAnimator(object.get(), controller);
    }
    // The current quest is global and would otherwise outlive this world.
    ~CutInWorld() { GlobalGameState::SetCurrentQuest({}); }

    // How often the cut-in's sound (slot 65) has played.
    size_t CueCount() const {
        size_t count = 0;
        for (const auto& call : sound::SoundManager::Recorded())
            if (call.eventName == sounds->GetAssetSlot65()->GetName()) ++count;
        return count;
    }
    // Needs both an enabled image and a sprite; a disabled image that still holds a sprite counts
    // as "(none)".
    std::string Shown(size_t i) const {
        const Ref<ui::Image>& image = cutIn->images[i];
        return image->enabled() && image->sprite() ? image->sprite()->name() : "(none)";
    }
    // Turns seconds into whole steps at 60 a second, so 0.8 becomes 48 steps.
    static void Seconds(double s) { Player::Step(static_cast<int>(std::lround(s * 60.0))); }
};

TEST(QuestCutInImage, TheQuestsPictureFillsEveryImageAndTheCutInHidesAtTheAnimationsEnd) {
    CutInWorld w(5);
    w.quest->CutInShowing = true;
    w.cutIn->gameObject()->SetActive(true);
    EXPECT_EQ(w.quest->CutInView, w.cutIn);
    ASSERT_TRUE(Player::RunUntil([&] { return w.Shown(0) != "(none)"; }, 10));
    EXPECT_EQ(w.Shown(0), FiveImage);
    EXPECT_EQ(w.Shown(1), FiveImage);
    EXPECT_TRUE(w.container->enabled());
    EXPECT_EQ(w.CueCount(), 1u);

    // The controller was made with a length of 1.0, so after 48 steps the cut-in must still be up,
    // and the wait of up to 20 more covers the rest.
    CutInWorld::Seconds(0.8);
    EXPECT_TRUE(w.cutIn->gameObject()->activeSelf());
    ASSERT_TRUE(Player::RunUntil([&] { return !w.cutIn->gameObject()->activeSelf(); }, 20));
    // A normalized time of 1 or more means the state has played through once, so the cut-in did
    // not hide early.
    EXPECT_GE(w.cutIn->animator->GetCurrentAnimatorStateInfo(0).normalizedTime(), 1.0f);
    EXPECT_FALSE(w.quest->CutInShowing);

    // Each activation shows it again; the earlier load is released first.
    w.quest->CutInView = {};
    // The state has already run to its end. Without the rewind to 0 the second activation could
    // find it finished and hide at once.
    w.cutIn->animator->Play("Pop", 0, 0.0f);
    w.cutIn->gameObject()->SetActive(true);
    EXPECT_EQ(w.quest->CutInView, w.cutIn);
    Player::Step(3);
    // The picture has been loaded twice by now; a reference kept from the first activation would
    // make this 2.
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(FiveImage), 1);
    Object::DestroyImmediate(w.cutIn->gameObject().get());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(FiveImage), 0);
    // The container is not a child of the cut-in's object, so it survives the destruction and has
    // to be turned off by it.
    EXPECT_FALSE(w.container->enabled());
}

TEST(QuestCutInImage, AQuestWithoutAnEntryShowsTheDefaultPictureWithAWarning) {
    CutInWorld w(7);
    w.cutIn->gameObject()->SetActive(true);
    ASSERT_TRUE(Player::RunUntil([&] { return w.Shown(0) != "(none)"; }, 10));
    EXPECT_EQ(w.Shown(0), DefaultImage);
    // Counts exactly one warning, so neither silence nor a repeated message passes.
    EXPECT_EQ(support::CountLogged(LogType::Warning, QuestCutInImage::MissingEntryLog), 1u);
}

TEST(QuestCutInImage, AnEmptyAddressOrAFailedLoadLeavesTheImagesOffAndItStillHidesAtTheEnd) {
    for (const int32_t quest : {6, 8}) {
        CutInWorld w(quest);
        w.cutIn->gameObject()->SetActive(true);
        Player::Step(5);
        EXPECT_EQ(w.Shown(0), "(none)") << quest;
        EXPECT_FALSE(w.container->enabled()) << quest;
        // Only quest 8 has an address to try, so only it logs a failed load; the empty address of
        // quest 6 is no error.
        EXPECT_EQ(support::Errors(QuestCutInImage::LoadFailedLog), quest == 8 ? 1u : 0u) << quest;
        EXPECT_EQ(w.CueCount(), 1u) << "the sound plays after the load step, " << quest;
        ASSERT_TRUE(Player::RunUntil([&] { return !w.cutIn->gameObject()->activeSelf(); }, 70)) << quest;
        // The collection and the captured log outlive the world, so quest 6 and its messages must
        // be gone before the round for quest 8.
        GameState::Collection.RemoveActive(quest);
        engine::Debug::ClearCaptured();
    }
}

}  // namespace quest_cut_in_image_test
