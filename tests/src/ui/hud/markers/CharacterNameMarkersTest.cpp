// The name markers over the characters the player's controller excludes: pooled windows, the lift
// over a compared character, the special style, and what clears them.
#include "src/ui/hud/prompts/PromptWorld.h"

#include "masterdata/tables/BodyData.h"
#include "ui/hud/markers/CharacterMarkerLabel.h"
#include "ui/hud/markers/CharacterMarkerLayer.h"
#include "ui/hud/markers/CharacterMarkerManager.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "src/masterdata/Catalogs.h"

#include <algorithm>

namespace character_name_markers_test {

using namespace prompt_world;

// Drives the marker manager of a running HUD through contacts and frames, then reads its `markers`
// map, the windows and their projected places. Each test builds a Names world, whose constructor
// waits until the host has its manager. Exclude hands the player a contact, and RunUntilShown
// steps until that character has a window. Expected positions come from projecting the character's
// anchor, with a lift added in world space where one applies. Changes to exclusions, registry or
// gate are seen on a later update, so the tests step or call Update before they look.
constexpr int64_t SpecialId = 501;
constexpr int64_t PlainId = 502;

struct Names : World {
    Figure special{"Special", Vector3(1, 0, 0), true, SpecialId, 1};
    Figure plain{"Plain", Vector3(-1, 0, 0), true, PlainId, 2};
    Ref<CharacterMarkerHost> host;

    Names() {
        directory->Registry->RegisterCharacter(special.character, "special");
        directory->Registry->RegisterCharacter(plain.character, "plain");
        // The condition also stores the host, so `host` is filled as a side effect of the wait.
        // EXPECT is used because the ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(Player::RunUntil([&] { return (host = hud->manager->characterMarkerHost) && host->manager; }, 120));
    }
    CharacterMarkerManager& Manager() const { return *host->manager; }
    // The collider is made a child of the figure's root and passed straight to the player's
    // contact handler, so no physics step has to report the contact.
    void Exclude(Figure& figure) {
        auto object = GameObject::Create(figure.root->name() + "Contact");
        object->transform()->SetParent(figure.root->transform().get(), false);
        player->OnOwnContactEnter(object->AddComponent<SphereCollider>().get());
    }
    // An empty Ref means either no map entry or an entry without a window. Tests that care about
    // the entry itself ask `markers.contains` instead.
    Ref<GameObject> WindowOf(const Figure& figure) const {
        const auto found = Manager().markers.find(figure.character.get());
        return found == Manager().markers.end() ? Ref<GameObject>() : found->second.Window;
    }
    bool RunUntilShown(const Figure& figure) {
        return Player::RunUntil([&] { return static_cast<bool>(WindowOf(figure)); }, 60);
    }
};

// A body row with the special name style for the first character.
void WriteBodies() {
    const auto folder = mdtest::DataFolder();
    masterdata::BodyDataT row;
    // Only SpecialId gets a row. PlainId 502 has none, so the plain style is tested through a
    // missing row.
    row.Id = SpecialId;
    row.IsFeatured = true;
    mdtest::WriteFile(folder / "tables/BodyData.bytes", mdtest::ListBytes<BodyData>({row}));
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("BodyData.bytes")})})));
}

TEST(CharacterNameMarkersTest, AnExcludedCharacterGetsAMarkerWhoseWindowGoesToTheNextOne) {
    WriteBodies();
    Names n;
    // Both characters are already registered, so these frames show that registration alone makes
    // no marker.
    Player::Step(3);
    EXPECT_TRUE(n.Manager().markers.empty()) << "nobody excluded yet";

    n.Exclude(n.special);
    ASSERT_TRUE(n.RunUntilShown(n.special));
    // Kept so that the later reuse check can compare the object itself, not just ask whether some
    // window exists.
    const Ref<GameObject> window = n.WindowOf(n.special);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(window->transform()->parent().get(), n.host->transformPtr());
    const Ref<CharacterMarkerLabel> label = window->GetComponent<CharacterMarkerLabel>();
    ASSERT_TRUE(label && label->nameText);
    EXPECT_EQ(label->nameText->text(), "") << "no name entry: an empty name";
    EXPECT_EQ(label->nameText->color(), CharacterMarkerLabel::SpecialColour);
    // The label's record of the text's own colour, read while the special colour is applied. The
    // plain character must get exactly this colour back.
    const Color before = label->savedColour;
    Player::Step();
    const Vector2 over = *HudPartLookup::Project(n.special.anchor->position());
    EXPECT_FLOAT_EQ(window->transform()->localPosition().x, over.x);
    EXPECT_FLOAT_EQ(window->transform()->localPosition().y, over.y);

    // The player's exclusions change: the next frame takes the window back and gives it on.
    n.player->UsePartnerTriggers();
    n.Exclude(n.plain);
    // A single frame has to do both halves: drop the special character's entry and hand the same
    // window to the plain one.
    Player::Step();
    EXPECT_FALSE(n.Manager().markers.contains(n.special.character.get()));
    ASSERT_EQ(n.WindowOf(n.plain), window) << "the idle window is reused";
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(label->nameText->color(), before) << "a plain body gets the text's own colour back";
}

TEST(CharacterNameMarkersTest, ACharacterTheComparisonShowsIsLiftedByItsScale) {
    Names n;
    n.Exclude(n.special);
    ASSERT_TRUE(n.RunUntilShown(n.special));
    const Ref<GameObject> window = n.WindowOf(n.special);
    // The lift is multiplied by the root's scale, so with scale 2 the full lift of 1.5 becomes 3
    // world units and the lowered 0.75 becomes 1.5.
    n.special.root->transform()->set_localScale(Vector3(2, 2, 2));
    // The stats start above zero so that the first comparison is not already the blocked case
    // tested further down.
    n.special.SetStats(10, 10, 1.0f, 1.0f, 1, 1);
    // The lift is added in world space before projecting, so the expected y includes whatever the
    // projection does to it.
    const auto liftedY = [&](float lift) {
        return HudPartLookup::Project(n.special.anchor->position() + Vector3(0, lift, 0))->y;
    };
    // Sets the window and target again for each case and updates the manager by hand, so the
    // result does not depend on a frame passing.
    const auto compare = [&] {
        n.Hub()->SetCompareWindowShown(true);
        n.Hub()->StatModel->Target.SetValue(n.special.character);
        n.Manager().Update();
        return window->transform()->localPosition().y;
    };
    EXPECT_FLOAT_EQ(compare(), liftedY(2 * 1.5f));
    n.special.Status()->MarkerLowered = true;
    EXPECT_FLOAT_EQ(compare(), liftedY(2 * 0.75f));
    // Cleared first, so the low lift in the next check can only come from the emptied stat.
    n.special.Status()->MarkerLowered = false;
    n.special.component->Status->SetValue(0);  // the first stat empties: blocked
    EXPECT_FLOAT_EQ(compare(), liftedY(2 * 0.75f));
    // The target stays set; closing the window is enough to remove the lift.
    n.Hub()->SetCompareWindowShown(false);
    n.Manager().Update();
    EXPECT_FLOAT_EQ(window->transform()->localPosition().y, liftedY(0)) << "not compared: no lift";
}

TEST(CharacterNameMarkersTest, TheGateThePlayerAndTheRegistryClearMarkers) {
    Names n;
    n.Exclude(n.special);
    n.Exclude(n.plain);
    ASSERT_TRUE(n.RunUntilShown(n.special) && n.RunUntilShown(n.plain));
    const Ref<GameObject> a = n.WindowOf(n.special), b = n.WindowOf(n.plain);
    // The search includes inactive children. The layer keeps its own collection of markers beside
    // the manager's map.
    const Ref<CharacterMarkerLayer> layer = n.hud->GetComponentsInChildren<CharacterMarkerLayer>(true).front();
    EXPECT_EQ(layer->markers.size(), 2u);

    // The gate closes (a battle refuses interaction): every marker goes, both maps are empty.
    n.battle->Busy.SetValue(true);
    Player::Step(2);
    EXPECT_TRUE(n.Manager().markers.empty());
    // The windows are switched off, not destroyed, so the Refs taken earlier can still be asked.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    n.battle->Busy.SetValue(false);
    // Nobody is excluded again here: the exclusions outlast the closed gate, and the markers
    // return by themselves.
    ASSERT_TRUE(n.RunUntilShown(n.special) && n.RunUntilShown(n.plain));

    // No player controller this frame: no markers, and no error.
    Debug::ClearCaptured();
    // Only the name entry is removed. The controller lives on in `n.player` and is put back under
    // the same name below.
    n.directory->Registry->ObjectsByName.erase(PlayerController::ObjectName);
    Player::Step();
    EXPECT_TRUE(n.Manager().markers.empty());
    EXPECT_FALSE(n.WindowOf(n.special));
    for (const LogEntry& e : Debug::Captured()) EXPECT_NE(e.type, LogType::Exception) << e.message;
    n.directory->Registry->ObjectsByName.emplace(PlayerController::ObjectName, n.player);
    ASSERT_TRUE(n.RunUntilShown(n.special));

    // A character that leaves the registry gives its window back at once.
    const Ref<GameObject> window = n.WindowOf(n.special);
    auto& list = n.directory->Registry->CharacterList;
    // The player's exclusion is untouched, so this shows that being in the registry's list is a
    // condition of its own.
    list.erase(std::remove(list.begin(), list.end(), n.special.character), list.end());
    Player::Step();
    EXPECT_FALSE(n.Manager().markers.contains(n.special.character.get()));
    EXPECT_FALSE(window->activeSelf());

    // The teardown ends the manager.
    const std::shared_ptr<CharacterMarkerManager> manager = n.host->manager;
    n.hud->DestroyHud();
    EXPECT_TRUE(manager->IsDisposed());
    EXPECT_TRUE(manager->markers.empty());
}

}  // namespace character_name_markers_test
