// The battle cut-in from the bundled prefab on the virtual clock: the boss is the battle's second
// unit with the profile of a bundled body.
#include "ui/hud/windows/BattleCutInPanel.h"

#include "foundation/character/CharacterComponentBundle.h"
#include "character/status/StatusSetup.h"
#include "flow/battle/BattleCameraDirector.h"
#include "flow/battle/BattleContext.h"
#include "flow/battle/BattleUnitRegistry.h"
#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/BodyData.h"
#include "ui/hud/battle/CutInSide.h"
#include "ui/hud/windows/UiWindowLoader.h"

#include "src/masterdata/tables10/Fixture.h"
#include "src/presentation/HudFixture.h"
#include "support/CharacterStubs.h"

#include "addressables/Addressables.h"
#include "engine/audio/MediaAssets.h"
#include "localization/LocalizationSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/rendering/Sprite.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace battle_cut_in_panel_test {

using namespace engine;
using namespace orvane;

// Builds the chain the cut-in reads from: a loader with its canvas, a battle whose second unit
// carries a profile, and the banner that contains the panel. The battle and the HUD are global, so
// the destructor takes them back out before another scene is made.
struct CutInScene : orvane::testing::HudScene {
    Ref<UiWindowLoader> loader;
    Ref<BattleContext> battle;
    Ref<BattleCutInPanel> panel;
    BattleCameraDirector director;

    // The defaults name a body that has its own pictures. A test passes another name or image to
    // make the lookup miss.
    explicit CutInScene(const char* name = "Wanderer", const char* image = "wanderer") {
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        localization::LocalizationSettings::InitializationOperation().WaitForCompletion();
        auto object = GameObject::Create("Loader");
        loader = object->AddComponent<UiWindowLoader>();
        loader->canvas = object->AddComponent<ui::Canvas>();
        hud->windowLoader = loader;

        battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
        auto boss = GameObject::Create("Boss");
        auto character = boss->AddComponent<testsupport::RecordingCharacter>();
        auto profile = boss->AddComponent<StatusSetup>();
        character->Components = std::make_shared<CharacterComponentBundle>();
        // The profile is linked by hand: the unit leads to its component bundle, and the bundle to
        // the profile that holds the body row.
        character->Components->Component = profile;
        masterdata::BodyDataT row;
        // HudImageName goes into the picture names: "wanderer" leads to cutin_wanderer_B and
        // cutin_Name_wanderer.
        row.Id = 10000000001, row.Name = name, row.HudImageName = image;
        profile->Calculator->Setup(t10::Rows<BodyData>({row}).front(), 1);
        battle->GetUnitRegistry().SecondUnit = character;

        loader->InstantiateBattleBanner();
        // Read only after the banner is made, because the slot is filled by the panel itself as it
        // wakes.
        panel = loader->cutInPanel;
    }
    ~CutInScene() {
        GlobalGameState::SetBattle({});
        GlobalGameState::SetHud({});
    }

    // Starts the load of one side without awaiting it, then runs frames until that side's portrait
    // has a sprite. Reaching the limit of 60 raises no failure here, so callers check the sprite
    // themselves.
    void Prepare(bool sideB) {
        // The director's flag is set to match the side being loaded before the load starts.
        director.OpponentOnRight = sideB;
        (sideB ? panel->LoadSideBAsync(director) : panel->LoadSideAAsync(director)).Forget();
        Player::RunUntil([&] { return static_cast<bool>((sideB ? panel->sideB : panel->sideA)->portraitImage->sprite()); },
                         60);
    }
    // The cast gives null for an object without a RectTransform, so X and Y are only for UI
    // objects.
    static float X(const Ref<GameObject>& o) { return dynamic_cast<ui::RectTransform*>(o->transformPtr())->anchoredPosition().x; }
    static float Y(const Ref<GameObject>& o) { return dynamic_cast<ui::RectTransform*>(o->transformPtr())->anchoredPosition().y; }
};

TEST(BattleCutInPanel, TheSecondSideFillsAndPlaysAndTheFirstStaysUntouched) {
    CutInScene s;
    ASSERT_TRUE(s.panel) << "the panel takes the loader's slot when it wakes";
    const Ref<CutInSide> a = s.panel->sideA;
    const Ref<CutInSide> b = s.panel->sideB;
    // Taken before anything loads or plays, to prove at the end that the first side's band has not
    // moved.
    const float aBandX = CutInScene::X(a->bandObject);
    s.Prepare(true);
    ASSERT_TRUE(b->portraitImage->sprite());
    EXPECT_EQ(b->portraitImage->sprite()->name(), "cutin_wanderer_B");
    EXPECT_EQ(b->nameImage->sprite()->name(), "cutin_Name_wanderer");
    // The size depends on the picture: 480 by 240 for this portrait, 400 by 200 for the default
    // one.
    EXPECT_EQ(b->portraitRect->sizeDelta(), Vector2(480, 240));
    EXPECT_EQ(b->nameRect->sizeDelta(), Vector2(320, 64));

    s.panel->PlayAsync(s.director, BattleCameraDirector::BannerSeconds).Forget();
    Player::RunUntil([&] { return s.panel->isFinished; }, 600);
    // RunUntil also returns when its limit is reached, so the flag is checked again.
    EXPECT_TRUE(s.panel->isFinished);
    EXPECT_TRUE(b->bandObject->activeSelf());
    EXPECT_FALSE(a->portraitImage->sprite());
    EXPECT_FALSE(a->nameImage->sprite());
    EXPECT_FALSE(a->bandObject->activeSelf());
    EXPECT_EQ(CutInScene::X(a->bandObject), aBandX);
    EXPECT_FLOAT_EQ(a->graphicA->color().a, Color(0.05f, 0.05f, 0.08f, 0.85f).a);

    s.panel->Close();
    // Closing empties the loader's slot at once, while the panel object is gone only after the
    // next frame.
    EXPECT_FALSE(s.loader->cutInPanel);
    Player::Step();
    EXPECT_FALSE(s.panel);
}

TEST(BattleCutInPanel, TheLastFadeEndsAt145TheMaskAt18AndThePanelFinishesThreeSecondsLater) {
    CutInScene s;
    s.Prepare(false);
    const Ref<CutInSide> side = s.panel->sideA;
    const double called = Time::timeAsDouble();
    s.panel->PlayAsync(s.director, BattleCameraDirector::BannerSeconds).Forget();
    // No frame has run since the call, so PlayAsync puts the parts at their start positions before
    // it first waits.
    EXPECT_EQ(CutInScene::X(side->bandObject), side->bandStartX);
    EXPECT_EQ(CutInScene::Y(side->titleObject), side->titleStartY);
    // The band becoming active marks the start of the sequence. The times below count from here
    // and not from the call, which lies the lead time earlier.
    Player::RunUntil([&] { return side->bandObject->activeSelf(); }, 120);
    const double start = Time::timeAsDouble();
    EXPECT_NEAR(start - called, BattleCutInPanel::LeadSeconds, 2.0 / 60.0) << "the slides wait half a second";
    EXPECT_EQ(side->nameImage->color().a, 0.0f);

    const double frame = 1.0 / 60.0;
    Player::RunUntil([&] { return side->nameImage->color().a >= 1.0f; }, 600);
    EXPECT_NEAR(Time::timeAsDouble() - start, 1.45, 2 * frame);
    EXPECT_NE(side->revealMask->padding(), Vector4(0, 90, 0, 0)) << "the mask still runs";
    // This padding is the mask's end value. It is reached about 0.35 s after the name's fade, so
    // the mask and not the fade ends the sequence.
    Player::RunUntil([&] { return side->revealMask->padding() == Vector4(0, 90, 0, 0); }, 600);
    const double sequenceEnd = Time::timeAsDouble();
    EXPECT_NEAR(sequenceEnd - start, 1.8, 2 * frame);
    // One more frame runs before the end positions are compared exactly.
    Player::Step();
    EXPECT_EQ(CutInScene::X(side->bandObject), side->bandEndX);
    EXPECT_EQ(CutInScene::X(side->portraitObject), side->portraitEndX);
    EXPECT_EQ(CutInScene::Y(side->titleObject), side->titleEndY);
    EXPECT_FALSE(s.panel->isFinished);
    Player::RunUntil([&] { return s.panel->isFinished; }, 600);
    // Both ends of this span are seen only at whole frames, hence a tolerance of three frames,
    // 0.05 s.
    EXPECT_NEAR(Time::timeAsDouble() - sequenceEnd, BattleCutInPanel::HoldSeconds, 3 * frame);
}

TEST(BattleCutInPanel, AFailedLoadShowsTheDefaultPairAfterOneError) {
    struct Case {
        const char* name;
        const char* image;
        const char* failing;
    };
    // Three ways to miss: a key that is made to fail, a changed body name and a changed image
    // name. All must end in the same default pair.
    for (const Case& c : {Case{"Wanderer", "wanderer", "UI/CutIn/wanderer_A"}, Case{"Nobody", "wanderer", ""},
                          Case{"Wanderer", "unknown", ""}}) {
        CutInScene s(c.name, c.image);
        if (*c.failing) addressables::Addressables::SetFailingKey(c.failing);
        // Cleared just before the load, so an error found below comes from this case and not from
        // an earlier one.
        Debug::ClearCaptured();
        s.Prepare(false);
        const Ref<CutInSide> side = s.panel->sideA;
        ASSERT_TRUE(side->portraitImage->sprite()) << c.name << " " << c.image;
        // The default portrait is the picture ending in B, even though the first side is being
        // loaded.
        EXPECT_EQ(side->portraitImage->sprite()->name(), "cutin_Default_B");
        EXPECT_EQ(side->nameImage->sprite()->name(), "cutin_Name_Default");
        EXPECT_EQ(side->portraitRect->sizeDelta(), Vector2(400, 200));
        EXPECT_TRUE(Debug::Contains(LogType::Error, BattleCutInPanel::LoadFailedLog));
        // The failing key is held outside the scene, so it has to be lifted before the next case
        // loads the same picture.
        if (*c.failing) addressables::Addressables::SetFailingKey(c.failing, false);
        // Removed at once, with no frame in between, so the old panel is gone before the next case
        // builds its scene.
        Object::DestroyImmediate(s.panel->gameObject().get());
    }
}

}  // namespace battle_cut_in_panel_test
