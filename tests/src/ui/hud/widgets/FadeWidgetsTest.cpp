/*
 * Drives the fading widgets on a stepped frame clock and checks the alpha, colour and enabled
 * state they leave behind. A fade call hands back a task; the tests step frames, or run until that
 * task completes, before they read the result. GroupScene supplies a canvas group with its fader,
 * TexturedFader an image with a graphic fader, and PanelScene builds two list entries from such
 * images. The panel tests go by sprite name: a show puts a sprite into an entry, and later calls
 * find the entry by that name. Both scenes set 60 frames a second, so step counts read as
 * sixtieths of a second.
 */
#include "ui/hud/widgets/CanvasGroupFader.h"
#include "ui/hud/widgets/IconTweenList.h"
#include "ui/hud/widgets/SpriteListEntry.h"
#include "ui/hud/widgets/SpriteListPanel.h"

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using namespace engine;

// Members initialise in declaration order, so the object has to stand before the two components
// that are added to it.
struct GroupScene {
    Ref<GameObject> object = GameObject::Create("Panel");
    Ref<ui::CanvasGroup> group = object->AddComponent<ui::CanvasGroup>();
    Ref<CanvasGroupFader> fader = object->AddComponent<CanvasGroupFader>();
    GroupScene() {
        Player::SetFrameRate(60);
        fader->Group = group;
    }
};

TEST(CanvasGroupFader, AnImmediateHideWinsOverTheFadeItInterrupts) {
    GroupScene s;
    auto fade = s.fader->FadeAsync(0.0f, 1.0f, 0.5f, {});
    // 12 frames are 0.2 s, so the 0.5 s fade is still running when the hide comes.
    Player::Step(12);
    s.fader->HideImmediate();
    // Read without another step: the hide itself has to complete the interrupted task, or a caller
    // awaiting the fade would still be waiting here.
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
    // Goes to 0.7 s, past the fade's own end at 0.5 s. A tween that survived the hide would have
    // brought the alpha to 1 by now.
    Player::Step(30);
    EXPECT_EQ(s.group->alpha(), 0.0f);
}

TEST(CanvasGroupFader, ACancelledFadeCompletesAndKeepsTheAlphaItReached) {
    GroupScene s;
    s.group->set_alpha(0.0f);
    task::CancellationTokenSource cancel;
    auto fade = s.fader->FadeToAsync(1.0f, 0.5f, cancel.Token());
    // 15 frames are 0.25 s, half of the fade.
    Player::Step(15);
    cancel.Cancel();
    // Another 0.5 s would finish an uncancelled fade, so an alpha below 0.95 afterwards shows that
    // the cancel stopped the tween and did not jump to the target.
    Player::Step(30);
    // A cancel ends the task as succeeded, so callers cannot tell a cancelled fade from a finished
    // one by its status.
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
    EXPECT_GT(s.group->alpha(), 0.3f);
    EXPECT_LT(s.group->alpha(), 0.95f);
}

TEST(CanvasGroupFader, HiddenAtOneHundredthAndOnceDestroyed) {
    GroupScene s;
    // The limit is inclusive: 0.01 still counts as hidden, 0.0101 no longer does.
    s.group->set_alpha(0.01f);
    EXPECT_TRUE(s.fader->IsHidden());
    s.group->set_alpha(0.0101f);
    EXPECT_FALSE(s.fader->IsHidden());
    auto fade = s.fader->FadeToAsync(1.0f, 2.0f, {});
    // Destroys the component, not its object, so the canvas group stays. The step lets the
    // destruction take effect before the reference is tested.
    Object::Destroy(s.fader.get());
    Player::Step(1);
    EXPECT_FALSE(s.fader);
    Player::RunUntil([&] { return fade.IsCompleted(); }, 200);
    // The task has to complete although its fader went away in the middle of the fade; otherwise
    // an awaiting caller would hang.
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
}

TEST(CanvasGroupFader, ADestroyedFaderReadsHiddenAndWritesNothing) {
    GroupScene s;
    s.group->set_alpha(0.6f);
    // The destroy callback marks the fader (called here so the component can still be read); its
    // group lives on another object.
    auto other = GameObject::Create("Group");
    auto group = other->AddComponent<ui::CanvasGroup>();
    // The group holds 0.6, so the 0 read from Alpha() below has to come from the destroyed mark
    // and not from the group.
    group->set_alpha(0.6f);
    s.fader->Group = group;
    s.fader->OnDestroy();
    EXPECT_EQ(s.fader->Alpha(), 0.0f);
    EXPECT_TRUE(s.fader->IsHidden());
    auto fade = s.fader->FadeAsync(0.0f, 1.0f, 0.2f, {});
    Player::RunUntil([&] { return fade.IsCompleted(); }, 60);
    // Written after the fade has ended. If the call still reached the group, the final check would
    // read 0.1 instead of 1.
    s.fader->SetAlphaImmediate(0.1f);
    EXPECT_EQ(fade.Status(), task::TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << "the tween ran, but the fader set neither its start nor its end";
}

// Graphics with textures, each behind a fader.
Ref<GraphicFader> TexturedFader(const std::string& name, Transform* parent = nullptr) {
    auto object = GameObject::Create(name);
    // With false the local placement is kept, so the object moves along with its new parent.
    if (parent) object->transform()->SetParent(parent, false);
    auto image = object->AddComponent<ui::Image>();
    image->set_sprite(Sprite::Create(Object::New<Texture2D>(8, 8).get(), Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f)));
    auto fader = object->AddComponent<GraphicFader>();
    fader->Target = image;
    return fader;
}

TEST(IconTweenList, FadesEveryGraphicTogetherBetweenTransparentAndOpaqueBlack) {
    Player::SetFrameRate(60);
    auto list = GameObject::Create("Cover")->AddComponent<IconTweenList>();
    auto none = list->FadeToBlackAsync(0.5f, {});
    EXPECT_TRUE(none.IsCompleted()) << "an empty list completes at once";

    list->Faders = {TexturedFader("A"), TexturedFader("B")};
    auto fade = list->FadeToBlackAsync(0.5f, {});
    // 0.25 s into a 0.5 s fade; the bounds below leave room around the midpoint for easing.
    Player::Step(15);
    const float halfway = list->Faders[0]->GetColor().a;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.9f);
    // Exact equality holds because both tweens start in the same call and advance by the same
    // frame times. Faders run one after the other would differ here.
    EXPECT_EQ(list->Faders[1]->GetColor().a, halfway) << "in parallel";
    Player::RunUntil([&] { return fade.IsCompleted(); }, 60);
    for (const auto& f : list->Faders) {
        EXPECT_EQ(f->GetColor(), Color(0, 0, 0, 1));
        EXPECT_TRUE(f->Target->enabled());
    }
    // The return value counts the faders handled. A reset also disables the target images, which
    // the finished fade had left enabled.
    EXPECT_EQ(list->ResetAll(), 2);
    for (const auto& f : list->Faders) EXPECT_FALSE(f->Target->enabled());
    EXPECT_EQ(list->SetAllBlack(), 2);
    for (const auto& f : list->Faders) EXPECT_EQ(f->GetColor(), Color(0, 0, 0, 1));
}

// A panel with two template entries.
struct PanelScene {
    Ref<GameObject> object = GameObject::Create("Pictures");
    Ref<SpriteListPanel> panel = object->AddComponent<SpriteListPanel>();
    Ref<Texture2D> texture = Object::New<Texture2D>(16, 8);

    PanelScene() {
        Player::SetFrameRate(60);
        for (const char* name : {"Entry0", "Entry1"}) {
            auto fader = TexturedFader(name, object->transform().get());
            auto entry = fader->gameObject()->AddComponent<SpriteListEntry>();
            entry->Fader = fader;
            entry->Picture = fader->gameObject()->GetComponent<ui::Image>();
            // TexturedFader gave the image a sprite. Clearing it through the entry leaves the
            // entry free, so the panel can take it for a show.
            entry->SetSprite({});
            // The order matters: free entries are taken from the front, and the tests rely on the
            // first show landing in Entries[0] and the second in Entries[1].
            panel->Entries.push_back(entry);
        }
    }
    // The name is what the panel looks entries up by, so each test picks it to match, or to miss,
    // its later keys.
    Ref<Sprite> MakeSprite(const std::string& name) {
        auto sprite = Sprite::Create(texture.get(), Rect(0, 0, 16, 8), Vector2(0.5f, 0.5f));
        sprite->set_name(name);
        return sprite;
    }
};

TEST(SpriteListPanel, FindsEntriesByFileNameWithoutExtensionInAnyCase) {
    PanelScene s;
    s.panel->Show(s.MakeSprite("Portrait_A"), Vector2(10, 20));
    const auto entry = s.panel->Entries[0];
    EXPECT_EQ(entry->transform()->localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(entry->Fader->GetColor(), Color(1, 1, 1, 1));
    // A key loses its folders, split at either kind of slash, and its extension, and is then
    // compared without case: "Event/Sprite/PORTRAIT_A.png" becomes PORTRAIT_A and matches
    // Portrait_A.
    for (const char* key : {"Portrait_A", "portrait_a", "Event/Sprite/PORTRAIT_A.png", "dir\\Portrait_a.psd"})
        EXPECT_EQ(s.panel->FindEntry(key), entry) << key;
    EXPECT_FALSE(s.panel->FindEntry("Portrait_B"));

    s.panel->Show(s.MakeSprite("PORTRAIT_a"), Vector2(0, 0));
    EXPECT_EQ(s.panel->UsedCount(), 1) << "names differing only in case share one entry";
}

TEST(SpriteListPanel, MoreSpritesThanEntriesCloneTheFirstEntryWithoutItsSprite) {
    PanelScene s;
    s.panel->Show(s.MakeSprite("One"), Vector2(0, 0));
    s.panel->Show(s.MakeSprite("Two"), Vector2(0, 0));
    // Both template entries hold a sprite by now, so a further entry has to be made by cloning.
    const auto clone = s.panel->TakeEntry();
    ASSERT_TRUE(clone);
    EXPECT_EQ(s.panel->Entries.size(), 3u);
    EXPECT_FALSE(clone->Sprite()) << "the clone of a shown entry starts without a sprite";
    EXPECT_EQ(clone->transform()->parent().get(), s.object->transform().get());
    EXPECT_EQ(s.panel->Entries[0]->Sprite()->name(), "One");

    auto empty = GameObject::Create("Empty")->AddComponent<SpriteListPanel>();
    EXPECT_FALSE(empty->TakeEntry()) << "no template entry, no entry";
    // With no entry to take there is nothing to tween, so the task is complete at once despite the
    // 1 s duration.
    EXPECT_TRUE(empty->ShowAsync(s.MakeSprite("One"), Vector2(0, 0), 1.0f, {}).IsCompleted());
}

TEST(SpriteListPanel, ShortDurationsActAtOnceAndLongerOnesTween) {
    PanelScene s;
    s.panel->Show(s.MakeSprite("Pic"), Vector2(0, 0));
    const auto entry = s.panel->Entries[0];
    // 0.01 s still sets the end alpha directly, while 0.02 s below runs a tween, so the limit lies
    // between them with 0.01 on the immediate side.
    auto quick = s.panel->FadeAsync("Pic", 1.0f, 0.25f, 0.01f, {});
    EXPECT_TRUE(quick.IsCompleted());
    EXPECT_EQ(entry->Fader->GetColor(), Color(1, 1, 1, 0.25f));

    // The entry stands at 0.25 from the quick fade, so reading 1 straight after this call shows
    // that the start alpha is written before the first frame.
    auto slow = s.panel->FadeAsync("Pic", 1.0f, 0.25f, 0.02f, {});
    EXPECT_FALSE(slow.IsCompleted());
    EXPECT_EQ(entry->Fader->GetColor(), Color(1, 1, 1, 1.0f)) << "the start alpha is set first";
    Player::RunUntil([&] { return slow.IsCompleted(); }, 10);
    EXPECT_EQ(entry->Fader->GetColor(), Color(1, 1, 1, 0.25f));

    // "Pic" still holds the first entry, so this sprite goes to the second.
    auto show = s.panel->ShowAsync(s.MakeSprite("Other"), Vector2(5, 5), 0.2f, {});
    const auto second = s.panel->Entries[1];
    EXPECT_EQ(second->Fader->GetColor(), Color(0, 0, 0, 0)) << "a fading show starts transparent";
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    Player::RunUntil([&] { return show.IsCompleted(); }, 30);
    EXPECT_EQ(second->Fader->GetColor(), Color(1, 1, 1, 1));
}

TEST(SpriteListPanel, HidingAndClearingByName) {
    PanelScene s;
    s.panel->Show(s.MakeSprite("Pic"), Vector2(0, 0));
    const auto entry = s.panel->Entries[0];
    s.panel->Hide("Unknown");
    EXPECT_TRUE(entry->enabled());
    EXPECT_TRUE(s.panel->FadeOutAsync("Unknown", 0.5f, {}).IsCompleted());

    auto out = s.panel->FadeOutAsync("Pic", 0.2f, {});
    Player::RunUntil([&] { return out.IsCompleted(); }, 30);
    EXPECT_EQ(entry->Fader->GetColor(), Color(0, 0, 0, 0));
    EXPECT_FALSE(entry->enabled()) << "a faded-out entry is disabled";
    // Because the sprite stays, a faded-out entry still counts as taken until it is cleared.
    EXPECT_EQ(s.panel->FindEntry("Pic"), entry) << "its sprite stays";

    s.panel->Show(s.MakeSprite("Second"), Vector2(0, 0));
    s.panel->ClearAll();
    EXPECT_FALSE(s.panel->FindEntry("Pic"));
    // The clear freed both entries: "Other" takes the first, "Pic" the second, and "Third" finds
    // none free and gets a clone, which makes three.
    s.panel->Show(s.MakeSprite("Other"), Vector2(0, 0));
    s.panel->Show(s.MakeSprite("Pic"), Vector2(0, 0));
    s.panel->Show(s.MakeSprite("Third"), Vector2(0, 0));
    EXPECT_EQ(s.panel->Entries.size(), 3u) << "the cleared entries are taken again before any clone";
    EXPECT_EQ(s.panel->FindEntry("Other"), entry);
    EXPECT_EQ(s.panel->FindEntry("Pic"), s.panel->Entries[1]) << "a cleared sprite no longer names its old entry";
    EXPECT_EQ(s.panel->FindEntry("Third"), s.panel->Entries[2]);
}

// An entry taken for another sprite, or shown again, while it fades out stays enabled.
TEST(SpriteListPanel, AFadeOutLeavesAnEntryReusedMeanwhileEnabled) {
    PanelScene s;
    s.panel->Show(s.MakeSprite("Pic"), Vector2(0, 0));
    const auto entry = s.panel->Entries[0];
    auto out = s.panel->FadeOutAsync("Pic", 0.2f, {});
    // 3 of the fade's 12 frames, so the entry changes hands while the fade out is still running.
    Player::Step(3);
    s.panel->ClearAll();
    s.panel->Show(s.MakeSprite("Next"), Vector2(0, 0));
    ASSERT_EQ(s.panel->FindEntry("Next"), entry);
    Player::RunUntil([&] { return out.IsCompleted(); }, 30);
    EXPECT_TRUE(entry->enabled()) << "taken for another sprite";

    auto again = s.panel->FadeOutAsync("Next", 0.2f, {});
    Player::Step(3);
    // The sprite is the same before and after, so comparing sprites alone would not reveal this
    // reuse to the running fade.
    s.panel->Show(entry->Sprite(), Vector2(0, 0));
    Player::RunUntil([&] { return again.IsCompleted(); }, 30);
    EXPECT_TRUE(entry->enabled()) << "shown again";
    // The colour counts too: a fade that went on writing after the new show would leave the entry
    // transparent though enabled.
    EXPECT_EQ(entry->Fader->GetColor(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace orvane
