/*
 * Exercises a day banner, a count label and a scene list asset in a simulated engine. The banner
 * test drives time by stepping frames at a fixed rate, so each alpha follows from the number of
 * frames run. The label test calls Refresh by hand after changing a small fake source.
 */
#include "gameplay/presentation/CountLabel.h"
#include "gameplay/presentation/DayBanner.h"
#include "gameplay/presentation/SceneListAsset.h"

#include "foundation/state/GameState.h"

#include "engine/Engine.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace small_presentation_components_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;

class CountSource : public engine::MonoBehaviour, public ICountRecordSource {
public:
    bool hasRecord = false;
    int32_t count = 0;
    // Fills out even when it returns false, so a label that ignored the result would show 7 in the
    // "no record" check instead of keeping "old".
    bool TryGetRecordCount(int32_t& out) const override {
        out = count;
        return hasRecord;
    }
};

Ref<ui::Text> MakeText(const char* name) {
    auto object = GameObject::Create(name);
    ui::EnsureRectTransform(object.get());
    return object->AddComponent<ui::Text>();
}

TEST(DayBanner, FadesInOverTheDurationThenOutAgain) {
    // At 60 frames a second the three-second fade lasts 180 steps, so 90 steps give 90 / 180 =
    // 0.5.
    Player::SetFrameRate(60);
    GameState::DayNumber = 4;
    auto banner = GameObject::Create("Banner")->AddComponent<DayBanner>();
    banner->Label = MakeText("BannerText");
    Player::Step();
    banner->Show();
    EXPECT_EQ(banner->Label->text(), "4" + std::string(DayBanner::DaySuffix));
    EXPECT_TRUE(banner->FadingIn);
    Player::Step(90);
    EXPECT_NEAR(banner->Alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(banner->Label->color().a, 0.5f, 1e-4f);
    Player::Step(90);
    EXPECT_FLOAT_EQ(banner->Alpha, 1.0f) << "full after 3 s of frames";
    EXPECT_TRUE(banner->FadingOut);
    EXPECT_FALSE(banner->FadingIn);
    Player::Step(180);
    EXPECT_FLOAT_EQ(banner->Alpha, 0.0f) << "back at 0 three seconds later";
    EXPECT_FALSE(banner->FadingOut);
    EXPECT_EQ(banner->Label->color(), engine::Color(1, 1, 1, 0));
    // DayNumber is shared by the whole process, so the 4 set above must not reach later tests.
    GameState::DayNumber = 1;
}

TEST(CountLabel, ShowsTheCountOnlyWhileTheSourceHasARecord) {
    auto label = GameObject::Create("Count")->AddComponent<CountLabel>();
    label->Label = MakeText("CountText");
    label->Label->set_text("old");
    label->Refresh();
    EXPECT_EQ(label->Label->text(), "old") << "no source";
    auto source = GameObject::Create("Source")->AddComponent<CountSource>();
    label->Source = source;
    source->count = 7;
    label->Refresh();
    EXPECT_EQ(label->Label->text(), "old") << "no record";
    source->hasRecord = true;
    label->Refresh();
    EXPECT_EQ(label->Label->text(), std::string(CountLabel::Prefix) + "7");
    engine::Object::DestroyImmediate(source->gameObjectPtr());
    // Drops the test's own reference; label->Source still refers to the destroyed component, and
    // Refresh must then leave the last text standing.
    source = {};
    label->Refresh();
    EXPECT_EQ(label->Label->text(), std::string(CountLabel::Prefix) + "7") << "a destroyed source";
}

TEST(SceneListAsset, StartsWithItsFixedLabelAndEmptyLists) {
    auto asset = engine::ScriptableObject::CreateInstance<SceneListAsset>();
    EXPECT_EQ(asset->Label, SceneListAsset::DefaultLabel);
    EXPECT_TRUE(asset->IdsA.empty() && asset->CharacterIds.empty() && asset->PairNamesC.empty() && asset->Sounds.empty());
}

}  // namespace small_presentation_components_test
}  // namespace orvane
