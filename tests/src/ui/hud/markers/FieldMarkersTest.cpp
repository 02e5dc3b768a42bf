// The interaction, controlled-character and renderer markers of the bundled HUD on a small field.
#include "src/ui/hud/prompts/PromptWorld.h"

#include "ui/hud/markers/BobbingTargetMarker.h"
#include "ui/hud/markers/ControlledCharacterMarker.h"
#include "ui/hud/markers/ProximityMarker.h"
#include "ui/hud/markers/RendererMarker.h"
#include "ui/hud/markers/SingleTargetModel.h"
#include "ui/hud/markers/TargetAnchorMarker.h"
#include "ui/hud/parts/SingleTargetMarkerHost.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/rendering/Renderer.h"

namespace field_markers_test {

using namespace prompt_world;

// Checks the HUD's own markers on a small field with one hero and one villager. MarkerOf finds a
// marker by component type, searching inactive children too, and gives an empty Ref if there is
// none. Field sets up the characters the markers read, while Touch and Prompts change what is in
// reach. Expected places come from At, which projects a world point, and are compared with the
// marker's local position. Several checks are about what a marker keeps when its source goes empty
// or does not change.
template <class T>
Ref<T> MarkerOf(const World& world) {
    const auto found = world.hud->GetComponentsInChildren<T>(true);
    return found.empty() ? Ref<T>() : found.front();
}

// The hero in front of a villager whose holder is in reach.
struct Field : World {
    Figure hero{"Hero", Vector3(0, 0, 0), false, 1};
    Figure villager{"Villager", Vector3(1, 0, 0), true, 76};
    // Built from `villager`, so it must stay declared after it: members are initialised in
    // declaration order.
    Talker talk{villager};

    Field() {
        // The partner is the character that the controlled-character marker is expected to pick
        // up.
        player->Partner = hero.character;
        auto body = GameObject::Create("ActiveBody");
        // The status registry is a shared instance, so each Field puts its own body and component
        // there.
        CharacterStatusRegistry::Instance()->ActiveBody = body;
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->AddComponent<CharacterComponent>();
        // The binders bind once the hub's model is there.
        Player::Step(2);
    }
    // Dereferences the projection's result, so it may only be given points that can be projected.
    Vector2 At(const Vector3& world) const { return *HudPartLookup::Project(world); }
    Vector3 Local(const Component& marker) const { return marker.transformPtr()->localPosition(); }
};

TEST(FieldMarkersTest, TheBobbingMarkerLiftsByThePromptAndFollowsOnlyTheAnchorsX) {
    Field f;
    const Ref<BobbingTargetMarker> marker = MarkerOf<BobbingTargetMarker>(f);
    ASSERT_TRUE(marker);
    const auto reach = [&](int frames) {
        for (int i = 0; i < frames; ++i) f.Touch(&f.talk, nullptr);
    };
    // The holder in reach without a script, so its interact prompt stays hidden: the first tick
    // applies the low lift.
    const std::vector<CharacterScriptEntry> scripts = *f.talk.holder->Scripts;
    f.talk.holder->ClearScripts();
    reach(3);
    ASSERT_EQ(marker->character, f.villager.character);
    ASSERT_FALSE(f.Hub()->IsInteractPromptShown());
    const Vector2 first = f.At(f.villager.anchor->position());
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_TRUE(marker->loweredApplied);
    // `baseY` is compared instead of the local y because the bob tween is moving the marker around
    // it. The low lift is 10 over the projected anchor.
    EXPECT_FLOAT_EQ(marker->baseY, first.y + 10.0f);
    EXPECT_TRUE(marker->bobTween) << "bobbing";

    // The anchor moves up and right: only x follows while the prompt stays as it was.
    f.villager.root->transform()->set_position(Vector3(1.5f, 1, 0));
    reach(1);
    const Vector2 moved = f.At(f.villager.anchor->position());
    EXPECT_FLOAT_EQ(f.Local(*marker).x, moved.x);
    EXPECT_FLOAT_EQ(marker->baseY, first.y + 10.0f) << "no new lift without a flip";

    // A script makes the interact prompt show: lifted 60 over the anchor as it stands now.
    f.talk.holder->SetScripts(&scripts);
    reach(3);
    ASSERT_TRUE(f.Hub()->IsInteractPromptShown());
    EXPECT_TRUE(marker->raisedApplied);
    // The flip of the prompt reads the anchor afresh: the base is `moved.y + 60`, not `first.y +
    // 60`, although the earlier move in y had been ignored until now.
    EXPECT_FLOAT_EQ(marker->baseY, moved.y + 60.0f);

    // Without an anchor it hides itself, and comes back with one.
    f.villager.character->Components->OverheadAnchor = {};
    // The marker holds its own anchor Ref besides the character's, so both have to be emptied.
    marker->anchor = {};
    Player::Step();
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    f.villager.character->Components->OverheadAnchor = f.villager.anchor;
    // Putting the anchor back on the character is followed by a direct SetTarget, which gives the
    // marker its target again.
    marker->SetTarget(f.villager.character);
    reach(2);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    // The prompt has not flipped since the hide, so this lift comes from the return itself.
    EXPECT_FLOAT_EQ(marker->baseY, moved.y + 60.0f) << "the lift applied again after the hide";
}

TEST(FieldMarkersTest, AnchorProximityAndControlledMarkersKeepTheirLastTarget) {
    Field f;
    Point point(Vector3(1, 0, 0), false);
    // The point is raised by 0.5 so that its own height and the marker's height can be told apart.
    // The expected top is 0.5 + 1.25 = 1.75, where 1.25 is the centre at 0.25 plus twice the
    // radius of 0.5.
    point.point->transform()->set_position(Vector3(1, 0.5f, 0));
    f.Touch(&f.talk, &point);
    f.Prompts();
    Player::Step();
    const Ref<TargetAnchorMarker> anchorMarker = MarkerOf<TargetAnchorMarker>(f);
    const Ref<ProximityMarker> proximity = MarkerOf<ProximityMarker>(f);
    const Ref<ControlledCharacterMarker> controlled = MarkerOf<ControlledCharacterMarker>(f);
    ASSERT_TRUE(anchorMarker && proximity && controlled);
    EXPECT_EQ(anchorMarker->anchor, f.villager.anchor);
    EXPECT_FLOAT_EQ(proximity->height, 0.25f + 2 * 0.5f) << "centre y plus twice the radius";
    const Vector2 top = f.At(Vector3(1, 0.5f + 1.25f, 0));
    EXPECT_FLOAT_EQ(f.Local(*proximity).x, top.x);
    EXPECT_FLOAT_EQ(f.Local(*proximity).y, top.y);
    EXPECT_EQ(controlled->character, f.hero.character);

    // Everything goes out of reach: the values empty, the markers stay on their last targets.
    f.Touch(nullptr, nullptr);
    f.Prompts();
    Player::Step();
    EXPECT_EQ(anchorMarker->anchor, f.villager.anchor);
    EXPECT_TRUE(proximity->target);
    EXPECT_EQ(controlled->character, f.hero.character);
}

TEST(FieldMarkersTest, TheControlledCharactersIconShowsOnlyWithAStatusThatDoesNotHideIt) {
    Field f;
    const Ref<ControlledCharacterMarker> marker = MarkerOf<ControlledCharacterMarker>(f);
    ASSERT_TRUE(marker);
    Player::Step();
    ASSERT_EQ(marker->character, f.hero.character);
    EXPECT_FALSE(marker->icon->activeSelf()) << "no status in the registry";
    // Called for its effect as well as its result: before it the registry has no status for the
    // hero, and after it the icon can show.
    const std::shared_ptr<CharacterStatus> status = f.hero.Status();
    Player::Step();
    EXPECT_TRUE(marker->icon->activeSelf());
    status->MarkerHidden = true;
    Player::Step();
    EXPECT_FALSE(marker->icon->activeSelf());
}

TEST(FieldMarkersTest, OneRendererIsMarkedFirstComeFirstServed) {
    Field f;
    // Waits for the model and the window together, because the test dereferences both right after.
    ASSERT_TRUE(Player::RunUntil([&] {
        const Ref<SingleTargetMarkerHost> h = f.hud->manager->singleTargetHost;
        return h && h->Model && h->Window;
    }, 120));
    const Ref<SingleTargetMarkerHost> host = f.hud->manager->singleTargetHost;
    auto a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->transform()->set_position(Vector3(1, 0, 0));
    b->transform()->set_position(Vector3(-1, 0, 0));
    SingleTargetModel& model = *host->Model;

    model.Show(a);
    // The second renderer is dropped, not queued. It is marked only after Hide has freed the model
    // and Show is called for it again.
    model.Show(b);
    EXPECT_EQ(model.Renderer.Value(), a) << "the second show is dropped";
    EXPECT_TRUE(host->Window->activeSelf());
    Player::Step(2);
    const Ref<RendererMarker> marker = host->Window->GetComponent<RendererMarker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->target, a);
    // The renderer stands at x 1, so the expected point lies 0.25 to its side and 0.6 above it.
    // Only x is compared.
    const Vector2 at = f.At(Vector3(1.25f, 0.6f, 0));
    EXPECT_FLOAT_EQ(f.Local(*marker).x, at.x);
    EXPECT_EQ(marker->graphic->color(), Color(1, 1, 1, 1));

    // A disabled renderer makes the graphic fully transparent, but the marker keeps its target and
    // place, so enabling it again needs no new Show.
    a->set_enabled(false);
    Player::Step();
    EXPECT_EQ(marker->graphic->color(), Color(0, 0, 0, 0)) << "in place but invisible";
    EXPECT_FLOAT_EQ(f.Local(*marker).x, at.x);
    a->set_enabled(true);
    Player::Step();
    EXPECT_EQ(marker->graphic->color(), Color(1, 1, 1, 1));

    model.Hide();
    EXPECT_FALSE(host->Window->activeSelf());
    // Hide empties the model's value, yet the marker holds on to `a`. The inactive window is what
    // takes it off the screen.
    EXPECT_EQ(marker->target, a) << "the empty value is ignored";
    model.Show(b);
    Player::Step();
    EXPECT_EQ(marker->target, b);

    f.hud->DestroyHud();
    // A renderer was still being marked at teardown, so the next frame checks that nothing left
    // behind throws.
    EXPECT_NO_THROW(Player::Step());
}

}  // namespace field_markers_test
