// The prompt hub and its interaction model on a small field: the windows and models of the hub's
// start, the prompts each situation shows, and the values the markers follow.
#include "src/ui/hud/prompts/PromptWorld.h"

#include "foundation/state/GameState.h"
#include "masterdata/tables/ResidualThoughtsQuestData.h"
#include "presentation/hud/QuestTrackerHud.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/hud/parts/SingleTargetMarkerHost.h"

#include "src/masterdata/Catalogs.h"

#include <array>
#include <functional>
#include <vector>

namespace interaction_prompt_test {

using namespace prompt_world;
using W = HudPromptHub::Window;

// Runs the prompt hub in a small world and checks which prompt windows show for what the player
// can reach. The usual path is that Touch sets the holder and the point in reach, Prompts brings
// the interaction model up to date, and Shown reads a window. The situations of the table test
// share one world and global state, so its loop restores the starting state before each set-up.
// Counting the captured exception entries catches errors that were logged and did not reach the
// test as a throw.
size_t CountExceptions() {
    size_t n = 0;
    for (const LogEntry& e : Debug::Captured()) n += e.type == LogType::Exception;
    return n;
}

TEST(PromptHubTest, TheModelsTickWhileTheWindowsLoadAndStopAtTeardown) {
    // Made with false and waited for by hand, so that the test can look at the hub while its
    // windows are still loading; WaitForHub comes later.
    World world(false);
    ASSERT_TRUE(Player::RunUntil([&] { return world.Hub() && world.Hub()->PromptModel; }, 240));
    const Ref<HudPromptHub> hub = world.Hub();
    EXPECT_EQ(world.hud->manager->promptHub, hub) << "registered itself";
    // TalkB is the last window, and its slot is still empty here, so the ticks below run against
    // an incomplete set and must cope with that.
    ASSERT_FALSE(hub->Windows[W::TalkB]) << "some windows are still on their way";
    Figure partner("Hero", Vector3(0, 0, 0), false);
    world.player->Partner = partner.character;
    EXPECT_NO_THROW(hub->PromptModel->Tick());
    EXPECT_NO_THROW(hub->StatModel->Tick());
    EXPECT_EQ(hub->PromptModel->CurrentCharacter.Value(), partner.character);

    world.WaitForHub();
    EXPECT_EQ(CountExceptions(), 0u);
    // The enum values double as indices into Windows, with Compare first and TalkB last.
    for (int i = W::Compare; i <= W::TalkB; ++i) {
        ASSERT_TRUE(hub->Windows[i]) << i;
        EXPECT_EQ(hub->Windows[i]->transform()->parent().get(), hub->transformPtr()) << i;
    }
    EXPECT_TRUE(world.Shown(W::Character)) << "the current character's prompt, by the model's own tick";
    EXPECT_TRUE(Player::RunUntil(
        [&] { return world.hud->manager->singleTargetHost && world.hud->manager->characterMarkerHost; }, 60))
        << "the bundled HUD's other hosts register too";

    // These shared pointers keep the two models alive past the teardown, so that their disposed
    // state can be read.
    const std::shared_ptr<InteractionPromptModel> prompts = hub->PromptModel;
    const std::shared_ptr<StatCompareModel> stats = hub->StatModel;
    world.hud->DestroyHud();
    EXPECT_TRUE(prompts->IsDisposed());
    EXPECT_TRUE(stats->IsDisposed());
    // Empties the partner after the teardown. A model that still ticked would take over the empty
    // partner, so the unchanged value below proves that it stopped.
    world.player->Partner = {};
    Player::Step();
    EXPECT_EQ(prompts->CurrentCharacter.Value(), partner.character) << "no tick after the teardown";
    EXPECT_EQ(CountExceptions(), 0u);
}

// The prompts each situation shows, in window order (the compare window is not the model's).
struct Situation {
    const char* what;
    // Runs after the loop has restored the starting state, so it changes only what sets this
    // situation apart.
    std::function<void()> setUp;
    std::array<bool, 9> shown;  // Compare, Character, Interact, Listed, Proximity, Action, Self, TalkA, TalkB
};

TEST(InteractionPromptModelTest, EachSituationShowsItsPrompts) {
    // The tracker's table: character 77 has an open quest entry, character 78 one already cleared.
    const auto folder = mdtest::DataFolder();
    // The object name is the character's id as text: row 3 belongs to character 78 and row 4 to
    // character 77.
    const auto quest = [](int32_t id, const char* object) {
        masterdata::ResidualThoughtsQuestDataT row;
        row.Id = id;
        row.ObjectName = object;
        return row;
    };
    mdtest::WriteFile(folder / "tables/ResidualThoughtsQuestData.bytes",
                      mdtest::ListBytes<ResidualThoughtsQuestData>({quest(3, "78"), quest(4, "77")}));
    ASSERT_TRUE(mdtest::Host(mdtest::Set({mdtest::Catalog("tables", {mdtest::Entry("ResidualThoughtsQuestData.bytes")})})));
    // Quest 3 is registered and then cleared, which closes the entry of character 78. Quest 4 is
    // left alone, so that of character 77 stays open.
    GameState::Collection.Register(3, false);
    GameState::Collection.MarkCleared(3, false);

    World world;
    auto tracker = GameObject::Create("Tracker")->AddComponent<QuestTrackerHud>();
    Player::Step();
    ASSERT_EQ(world.hud->manager->SharedReference().get(), tracker.get()) << "the tracker stores itself";
    // Taken out again so that the tracker counts only in the situations that put it back.
    world.hud->manager->SetSharedReference({});

    Figure hero("Hero", Vector3(0, 0, 0), false, 1);
    world.player->Partner = hero.character;
    Figure villager("Villager", Vector3(1, 0, 0), true, 76);
    Figure listed("Listed", Vector3(1, 0, 0), true, 77);
    Figure cleared("Cleared", Vector3(1, 0, 0), true, 78);
    // The hero is the player's partner, so ownTalk stands for the player's own holder; the other
    // three belong to characters the player can meet.
    Talker talk(villager), listedTalk(listed), clearedTalk(cleared), ownTalk(hero);
    Point usable(Vector3(1, 0, 0), false), labelled(Vector3(1, 0, 0), true);
    // An unlabelled point shows its action prompt only while there is an active body component, so
    // one is provided here and one situation removes it.
    auto body = GameObject::Create("ActiveBody");
    CharacterStatusRegistry::Instance()->ActiveBody = body;
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->AddComponent<CharacterComponent>();
    const auto withKind = [&](int32_t kind) {
        // The kind is captured by value because the parameter is gone by the time the set-up runs.
        // The world and the figures are captured by reference and live until the test ends.
        return [&, kind] {
            villager.setup->Profile.InteractionKind = kind;
            world.player->OnOwnContactEnter(talk.trigger.get());  // the villager becomes an excluded character
            world.Touch(&talk, nullptr);
        };
    };

    // The flags follow the window order, so {0, 1, 1, 0, 0, 0, 0, 0, 0} means Character and
    // Interact. The first row is the base: with nothing in reach only the current character's
    // prompt shows.
    const std::vector<Situation> situations{
        {"nothing in reach", [&] { world.Touch(nullptr, nullptr); }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"a holder in reach", [&] { world.Touch(&talk, nullptr); }, {0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"the comparison shows",
         [&] {
             world.Touch(&talk, &labelled);
             world.Hub()->SetCompareWindowShown(true);
         },
         {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the player's own holder", [&] { world.Touch(&ownTalk, nullptr); }, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"the own holder, listed", [&] {
             world.hud->manager->SetSharedReference(tracker);
             // Character 77 has an open tracker entry, yet the player's own holder still gets the
             // Self prompt and not the Listed one.
             hero.component->Calculator->SetCharacterId(77);
             world.Touch(&ownTalk, nullptr);
         }, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"an open tracker entry lists the holder", [&] {
             world.hud->manager->SetSharedReference(tracker);
             world.Touch(&listedTalk, nullptr);
         }, {0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"a cleared entry does not", [&] {
             world.hud->manager->SetSharedReference(tracker);
             world.Touch(&clearedTalk, nullptr);
         }, {0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"a labelled event point", [&] { world.Touch(nullptr, &labelled); }, {0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"an unlabelled one with a body", [&] { world.Touch(nullptr, &usable); }, {0, 1, 0, 0, 0, 1, 0, 0, 0}},
        {"an unlabelled one without a body", [&] {
             CharacterStatusRegistry::Instance()->ActiveBodyComponent = {};
             world.Touch(nullptr, &usable);
         }, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"quest active", [&] {
             // The contacts are a holder and a labelled point, but during a quest only the
             // Interact prompt is left; the character's and the point's prompts go.
             GameState::IsQuestActive = true;
             world.Touch(&talk, &labelled);
         }, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"kind 1 talks with A", withKind(1), {0, 1, 1, 0, 0, 0, 0, 1, 0}},
        {"kind 3 talks with B", withKind(3), {0, 1, 1, 0, 0, 0, 0, 0, 1}},
        {"kind 2 talks with neither", withKind(2), {0, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"no player", [&] {
             // Without the player in the registry even the current character's prompt goes,
             // although a holder is set as touched.
             world.directory->Registry->ObjectsByName.erase(PlayerController::ObjectName);
             world.Touch(&talk, nullptr);
         }, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Situation& s : situations) {
        // Undoes what an earlier situation may have changed: the quest flag, the tracker, the
        // hero's id, the body component, the compare window and the excluded characters. Without
        // this a row's result would depend on the rows before it.
        GameState::IsQuestActive = false;
        world.hud->manager->SetSharedReference({});
        hero.component->Calculator->SetCharacterId(1);
        CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->GetComponent<CharacterComponent>();
        world.Hub()->SetCompareWindowShown(false);
        world.player->UsePartnerTriggers();
        // One situation erases the player from the registry. This puts it back, so that a
        // situation placed after that one still starts with a player.
        if (!world.directory->Registry->ObjectsByName.contains(PlayerController::ObjectName))
            world.directory->Registry->ObjectsByName.emplace(PlayerController::ObjectName, world.player);
        s.setUp();
        world.Prompts();
        for (int i = W::Compare; i <= W::TalkB; ++i) EXPECT_EQ(world.Shown(W(i)), s.shown[i]) << s.what << ", window " << i;
    }
    EXPECT_EQ(CountExceptions(), 0u);
}

TEST(InteractionPromptModelTest, TheMarkersValuesFollowTheHolderAndThePoint) {
    World world;
    Figure hero("Hero", Vector3(0, 0, 0), false, 1);
    world.player->Partner = hero.character;
    Figure villager("Villager", Vector3(1, 0, 0), true, 76);
    Talker talk(villager);
    Point usable(Vector3(1, 0, 0), false);
    auto body = GameObject::Create("ActiveBody");
    CharacterStatusRegistry::Instance()->ActiveBody = body;
    CharacterStatusRegistry::Instance()->ActiveBodyComponent = body->AddComponent<CharacterComponent>();

    // A holder and an unlabelled point are in reach together, so the two targets must be set
    // independently of each other.
    world.Touch(&talk, &usable);
    // Later Prompts() calls update this same model, so its values can be read through the
    // reference after each of them.
    InteractionPromptModel& model = world.Prompts();
    EXPECT_EQ(model.CurrentCharacter.Value(), hero.character);
    EXPECT_EQ(model.PlainTarget.Value(), talk.holder);
    // No tracker exists in this world, so the holder counts as a plain target and not as a listed
    // one.
    EXPECT_FALSE(model.ListedTarget.Value());
    EXPECT_EQ(model.Proximity.Value(), usable.point);
    EXPECT_TRUE(world.Shown(W::ProximityAction));

    // The point leaves reach: its action prompt goes with it.
    world.Touch(&talk, nullptr);
    world.Prompts();
    EXPECT_FALSE(model.Proximity.Value());
    EXPECT_FALSE(world.Shown(W::ProximityAction));
    EXPECT_FALSE(world.Shown(W::Proximity));

    // A talk target kept while its excluded owner is out of reach; dropped once it is not excluded.
    villager.setup->Profile.InteractionKind = 1;
    // Makes the villager an excluded character. Together with kind 1 this is what brings up the
    // TalkA prompt.
    world.player->OnOwnContactEnter(talk.trigger.get());
    world.Touch(&talk, nullptr);
    world.Prompts();
    ASSERT_TRUE(world.Shown(W::TalkA));
    // The holder leaves reach while its owner is still excluded, so the model has to go on with
    // the target it remembered.
    world.Touch(nullptr, nullptr);
    world.Prompts();
    EXPECT_TRUE(world.Shown(W::TalkA)) << "the owner is still excluded";
    EXPECT_EQ(model.CachedTalkTarget(), talk.holder);
    // Ends the exclusion. The next update then drops the remembered target, and the TalkA prompt
    // goes with it.
    world.player->UsePartnerTriggers();
    world.Touch(nullptr, nullptr);
    world.Prompts();
    EXPECT_FALSE(world.Shown(W::TalkA));
    EXPECT_FALSE(model.CachedTalkTarget());
}

}  // namespace interaction_prompt_test
