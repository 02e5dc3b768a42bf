// The location banner (day and phase, a scene without a map, once per scene, not during an event)
// and the nearest-location marker (range, ties, the edge label, the confirmed exits and what hides it).
#include "ui/menu/panels/LocationNameBanner.h"
#include "ui/menu/panels/NearestLocationMarker.h"

#include "boot/scenes/SceneDirector.h"
#include "event/player/EventScriptPlayer.h"
#include "field/map/SpawnPoint.h"
#include "flow/battle/BattleContext.h"
#include "foundation/state/GameState.h"

#include "src/ui/menu/MenuContentFixture.h"
#include "src/presentation/EventUiFixture.h"
#include "src/presentation/HudFixture.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/physics/BoxCollider.h"
#include "ui/UIBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace orvane {
namespace location_widgets_test {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Vector3;

// A map carries two scene names, and the banner finds it by either one.
masterdata::MapDataT Map(int32_t id, const std::string& name, const std::string& scene, const std::string& alt) {
    masterdata::MapDataT row;
    row.Id = id, row.Name = name, row.SceneName = scene, row.SceneNameAlt = alt;
    return row;
}

// The clip's name matters, because the banner plays its element only when asked for that very
// name. The play count then tells how often it ran.
Ref<engine::Animation> Element(const std::string& clip) {
    auto animation = GameObject::Create("Element")->AddComponent<engine::Animation>();
    animation->set_clip(engine::Object::New<engine::AnimationClip>(clip));
    return animation;
}

// The single state has no transitions, so setting Hide changes nothing but the parameter, and the
// tests read that parameter directly.
std::shared_ptr<engine::RuntimeAnimatorController> HideController() {
    return engine::AnimatorControllerLoader::Load(nlohmann::json::parse(
        R"({"name": "Label", "parameters": [{"name": "Hide", "type": "Bool"}],
            "layers": [{"name": "Base Layer", "defaultState": "Show", "states": [
            {"name": "Show", "clip": {"length": 1.0, "loop": true}}]}]})"));
}

class LocationWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only map 5 has a localized name; map 6 is left out on purpose, to check the fallback to
        // the map's own name.
        content.Table(LocationNameBanner::MapNameTable, {{"5", "Forest Gate"}});
        // Day 2 and the first phase have entries, day 1 and the second phase do not, so both the
        // table and the fixed texts get used.
        content.Table(LocationNameBanner::PeriodTable, {{"Day2", "Second day"}, {"PhaseFirst", "Dawn"}});
        content.Rows<MapData>({Map(5, "Gate", "Forest", "ForestNight"), Map(6, "Lake", "LakeDay", "LakeNight")});
        content.Start();
        // The active scene is the alternative name of map 5, so the lookup has to try the second
        // name too.
        Enter("ForestNight");
    }
    // Makes the scene the active one, as the director records it after a switch.
    void Enter(const std::string& scene) {
        // (A test before in the same process may have made the scene already.)
        const engine::Scene existing = engine::SceneManager::GetSceneByName(scene);
        // Creating a scene under a name already in use is avoided, and a valid scene from before
        // is simply made active again.
        engine::SceneManager::SetActiveScene(existing.IsValid() ? existing : engine::SceneManager::CreateScene(scene));
        director = SceneDirector::Instance();
        // The director takes the scene name over here, so it must follow SetActiveScene.
        director->Initialize();
    }

    testing::HudScene hud;
    menu_content_fixture::MenuContent content;
    Ref<SceneDirector> director;
};

TEST_F(LocationWidgetsTest, ThePeriodLineNamesTheDayAndThePhase) {
    auto banner = GameObject::Create("Banner")->AddComponent<LocationNameBanner>();
    struct Case {
        int32_t cycles;
        int32_t odd;
        const char* text;
    };
    // Day 1 and the second phase have no entries: their fixed texts.
    for (const Case& c : {Case{1, 1, "Day 1 Dawn"}, Case{2, 0, "Day 1 Evening"}, Case{3, 1, "Second day Dawn"}}) {
        // Two phases make a day, so counts 1 and 2 both give day 1 and count 3 gives day 2. A
        // DayPhase of 1 is the first phase, 0 the second.
        GameState::PhaseCount = c.cycles;
        GameState::DayPhase = c.odd;
        EXPECT_EQ(banner->BuildPeriodText(), c.text) << c.cycles;
    }
}

TEST_F(LocationWidgetsTest, TheBannerShowsOncePerSceneAndNotDuringAnEvent) {
    const auto controller = testing::OneShotController(0.5f);
    auto object = GameObject::Create("Banner");
    // Off while the parts are wired, so that no update runs on a half-filled banner.
    object->SetActive(false);
    auto banner = object->AddComponent<LocationNameBanner>();
    banner->NameText = GameObject::Create("Name")->AddComponent<ui::TMP_Text>();
    banner->PeriodText = GameObject::Create("Period")->AddComponent<ui::TMP_Text>();
    banner->FirstPart = testing::AddAnimator(GameObject::Create("First").get(), controller);
    banner->SecondPart = testing::AddAnimator(GameObject::Create("Second").get(), controller);
    banner->Element = Element("BannerIn");
    // Hidden at the start, so that finding it active later proves the banner showed it.
    banner->FirstPart->gameObject()->SetActive(false);
    object->SetActive(true);

    GameState::PhaseCount = 0;
    Player::Step(2);
    // LastSceneName is set when a scene has been handled, so an empty name means the banner is
    // still waiting.
    EXPECT_TRUE(banner->LastSceneName.empty()) << "nothing before the first day";

    GameState::PhaseCount = 3;
    GameState::DayPhase = 1;
    EventScriptPlayer::Instance()->SetPlaying(true);
    Player::Step(2);
    EXPECT_TRUE(banner->LastSceneName.empty()) << "not while an event plays";
    EventScriptPlayer::Instance()->SetPlaying(false);
    // The scene held back during the event is named in the first frame after it.
    Player::Step();
    EXPECT_EQ(banner->LastSceneName, "ForestNight");
    // ForestNight leads to map 5 through the alternative scene name, and its number to the
    // localized text.
    EXPECT_EQ(banner->NameText->text(), "Forest Gate");
    EXPECT_EQ(banner->PeriodText->text(), "Second day Dawn");
    EXPECT_TRUE(banner->FirstPart->gameObject()->activeSelf());
    EXPECT_EQ(banner->Element->playCount(), 1);

    // Long enough for the half-second parts to run out, and for a wrong second showing to raise
    // the count.
    Player::Step(45);
    EXPECT_EQ(banner->Element->playCount(), 1) << "once per scene";
    EXPECT_FALSE(banner->FirstPart->gameObject()->activeSelf()) << "hidden once played";
    EXPECT_FALSE(banner->SecondPart->gameObject()->activeSelf());

    banner->PlayAnimatedPart("BannerIn", engine::PlayMode::StopAll);
    // A name other than the clip's is ignored, so the two calls raise the count from 1 to 2 only.
    banner->PlayAnimatedPart("Other", engine::PlayMode::StopAll);
    EXPECT_EQ(banner->Element->playCount(), 2) << "only the element's own clip plays";

    // A scene of no map: an empty name and the first part hidden.
    Enter("Nowhere");
    // Switched on by hand, because the part was already hidden and the check below would otherwise
    // prove nothing.
    banner->FirstPart->gameObject()->SetActive(true);
    Player::Step();
    // A scene without a map still counts as handled, so it is not looked up again each frame.
    EXPECT_EQ(banner->LastSceneName, "Nowhere");
    EXPECT_EQ(banner->NameText->text(), "");
    EXPECT_FALSE(banner->FirstPart->gameObject()->activeSelf());
    // With no name to show, the element is not played.
    EXPECT_EQ(banner->Element->playCount(), 2);
}

// The same content without a scene director: the banner has no scene to name.
class BannerWithoutDirectorTest : public LocationWidgetsTest {
protected:
    // Leaves out the base SetUp, whose Enter would create a scene director.
    void SetUp() override {
        content.Rows<MapData>({Map(5, "Gate", "Forest", "ForestNight")});
        content.Start();
        // A director left by a test before this one is destroyed at once, since a delayed destroy
        // would leave it in place for the test body.
        if (SceneDirector::HasInstance()) engine::Object::DestroyImmediate(SceneDirector::Instance()->gameObject().get());
    }
};

TEST_F(BannerWithoutDirectorTest, TheBannerWaitsForASceneDirector) {
    ASSERT_FALSE(SceneDirector::HasInstance());
    auto banner = GameObject::Create("Banner")->AddComponent<LocationNameBanner>();
    banner->NameText = GameObject::Create("Name")->AddComponent<ui::TMP_Text>();
    banner->Element = Element("BannerIn");
    // The day count alone would allow the banner, so only the lacking director can hold it back.
    GameState::PhaseCount = 3;
    EXPECT_FALSE(banner->ShouldShow());
    Player::Step(2);
    EXPECT_EQ(banner->Element->playCount(), 0);
    EXPECT_EQ(banner->NameText->text(), "");
}

// Adds a player, an area and a marker to the scene. Tests place points and mostly call Refresh
// themselves, which gives the result without waiting for a frame.
class NearestLocationMarkerTest : public LocationWidgetsTest {
protected:
    void SetUp() override {
        LocationWidgetsTest::SetUp();
        // Player and area come before the marker, which looks both up itself.
        player = hud.AddPlayer(Vector3(0, 0, 0));
        host = GameObject::Create("Area")->AddComponent<AreaBounds>();
        auto object = GameObject::Create("Marker");
        marker = object->AddComponent<NearestLocationMarker>();
        marker->OnScreenAnimator = testing::AddAnimator(GameObject::Create("OnScreen").get(), controller);
        marker->EdgeAnimator = testing::AddAnimator(GameObject::Create("Edge").get(), controller);
        marker->OnScreenNameText = GameObject::Create("OnScreenName")->AddComponent<ui::TMP_Text>();
        marker->EdgeNameText = GameObject::Create("EdgeName")->AddComponent<ui::TMP_Text>();
        marker->OnScreenElement = Element("OnScreenIn");
        marker->EdgeElement = Element("EdgeIn");
        marker->Arrow = GameObject::Create("Arrow")->transform();
        marker->BlockingObject = GameObject::Create("Blocker");
        // An active blocker hides the marker, so it has to start off.
        marker->BlockingObject->SetActive(false);
        Player::Step(3);
    }
    // The flag of a point is the enabled state of its Area collider. Points go to the end of the
    // list, and that order decides between equal distances.
    Ref<SpawnPoint> AddPoint(int32_t kind, int32_t id, Vector3 at, bool flagged = true) {
        auto object = GameObject::Create("Point" + std::to_string(id));
        object->transform()->set_position(at);
        auto point = object->AddComponent<SpawnPoint>();
        point->Area = object->AddComponent<engine::BoxCollider>();
        point->Area->set_enabled(flagged);
        point->Kind = kind, point->Id = id;
        host->Points.push_back(point);
        return point;
    }
    // The label is shown while Hide is false, hence the negation.
    bool OnScreen() const { return !marker->OnScreenAnimator->GetBool(NearestLocationMarker::HideParameter); }
    bool AtEdge() const { return !marker->EdgeAnimator->GetBool(NearestLocationMarker::HideParameter); }
    // The shown id must be reset as well. Otherwise the same exit would later count as unchanged
    // and its label would stay hidden.
    bool Hidden() const { return marker->ShownPointId == -1 && !OnScreen() && !AtEdge(); }

    // Initialized with the fixture object, so it is ready when SetUp passes it to both animators.
    std::shared_ptr<engine::RuntimeAnimatorController> controller = HideController();
    Ref<PlayerController> player;
    Ref<AreaBounds> host;
    Ref<NearestLocationMarker> marker;
};

TEST_F(NearestLocationMarkerTest, AFlaggedExitInRangeIsNamedBesideIt) {
    EXPECT_EQ(marker->Player, player) << "found by its registry name";
    EXPECT_EQ(marker->SpawnHost, host) << "found by type";
    // Exactly 8.0 is already out, so the range limit itself is excluded.
    AddPoint(0, 5, Vector3(8.0f, 3.0f, 0.0f));
    marker->Refresh();
    EXPECT_TRUE(Hidden()) << "8.0 away on the ground plane is out of range";

    // Height does not count: with the y of 3 the distance would be about 8.45 and still out of
    // range, while on the ground it is 7.9.
    host->Points.front()->transform()->set_position(Vector3(7.9f, 3.0f, 0.0f));
    // Here the marker finds the exit through its own update, without a call of Refresh.
    Player::Step(3);
    EXPECT_EQ(marker->ShownPointId, 5);
    EXPECT_TRUE(OnScreen());
    EXPECT_FALSE(AtEdge());
    EXPECT_EQ(marker->OnScreenNameText->text(), "Forest Gate");
    EXPECT_EQ(marker->Arrow->eulerAngles(), Vector3(0, 0, 90)) << "in view";
    EXPECT_EQ(marker->OnScreenElement->playCount(), 1);
    // The shown id is compared first, so the animation does not start over while the same exit
    // stays nearest.
    marker->Refresh();
    EXPECT_EQ(marker->OnScreenElement->playCount(), 1) << "the same exit again changes nothing";

    // Of two exits at one distance the first listed wins; an arrival point and an unflagged exit count not.
    host->Points.clear();
    // This point is nearest at distance 1, but its kind is not that of an exit.
    AddPoint(2, 6, Vector3(1, 0, 0));
    AddPoint(0, 6, Vector3(0, 0, 3));
    // As far away as the exit before it, 3 units, so only the list order can decide.
    AddPoint(0, 5, Vector3(0, 0, -3));
    marker->Refresh();
    EXPECT_EQ(marker->ShownPointId, 6);
    EXPECT_EQ(marker->OnScreenNameText->text(), "Lake") << "no localized name: the map's own";
    // The flag is checked after the nearest exit is chosen. The other exit, just as near and still
    // flagged, does not take its place.
    host->Points[1]->Area->set_enabled(false);
    marker->Refresh();
    EXPECT_EQ(marker->ShownPointId, 6) << "the nearest is unflagged: nothing changes";
}

TEST_F(NearestLocationMarkerTest, ExitsLeftOfTheViewAndConfirmedExits) {
    // The player moves close to the camera so that a point can lie within range and still be
    // outside the view; the one below is about 3.2 away.
    player->ControlledCharacter->transform()->set_position(Vector3(0, 0, -8));
    AddPoint(0, 6, Vector3(-3.0f, 0.0f, -9.0f));  // just in front of the camera, left of its view
    marker->Refresh();
    EXPECT_TRUE(AtEdge());
    EXPECT_FALSE(OnScreen());
    // The edge label uses its own text and element, so the on-screen ones stay untouched here.
    EXPECT_EQ(marker->EdgeNameText->text(), "Lake");
    EXPECT_EQ(marker->EdgeElement->playCount(), 1);

    host->Points.clear();
    // About 1.4 away and in view, so distance is not what hides it; only the target of the
    // confirmation is lacking.
    AddPoint(NearestLocationMarker::ConfirmedExitKind, 5, Vector3(1, 0, -7));
    marker->Refresh();
    EXPECT_TRUE(Hidden()) << "a confirmed exit with nowhere to go";
    host->ConfirmTarget = GameObject::Create("Gate");
    marker->Refresh();
    EXPECT_TRUE(OnScreen());
    // For an ordinary exit this second call would change nothing, but a confirmed exit plays its
    // element again, which makes two.
    marker->Refresh();
    EXPECT_EQ(marker->OnScreenElement->playCount(), 2) << "confirmed exits refresh every time";
}

TEST_F(NearestLocationMarkerTest, HiddenWhileBlockedAnEventPlaysABattleIsBusyOrTheSceneSwitches) {
    AddPoint(0, 5, Vector3(1, 0, 0));
    auto battle = GameObject::Create("Battle")->AddComponent<BattleContext>();
    const struct {
        const char* what;
        std::function<void(bool)> set;
    } cases[] = {
        {"blocking object", [&](bool on) { marker->BlockingObject->SetActive(on); }},
        {"event", [](bool on) { EventScriptPlayer::Instance()->SetPlaying(on); }},
        {"busy battle", [&](bool on) { battle->Busy.SetValue(on); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        marker->Refresh();
        // Each case starts from a visible label, so the hiding can be put down to that case. It
        // also shows that the label returned after the one before.
        ASSERT_TRUE(OnScreen());
        c.set(true);
        marker->Refresh();
        EXPECT_TRUE(Hidden());
        c.set(false);
    }
    marker->Refresh();
    ASSERT_TRUE(OnScreen());
    // Comes last and outside the table, because a scene switch cannot be taken back like the other
    // conditions.
    director->SwitchScene(SwitchRequest{"LakeDay", {}, "", "", ""});
    // The check below is only worth something while the switch is still running, so no frame is
    // stepped before it.
    ASSERT_TRUE(director->IsBusy());
    marker->Refresh();
    EXPECT_TRUE(Hidden());
}

}  // namespace location_widgets_test
}  // namespace orvane
