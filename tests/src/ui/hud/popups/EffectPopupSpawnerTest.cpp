// Item-effect popups: every kind filled as the spawner's table says, the food's picture in the
// normal presentation only, the keyed texts of the effect table, and the picture's load released
// with the popup.
#include "ui/hud/popups/EffectPopup.h"
#include "ui/hud/popups/EffectPopupSpawner.h"

#include "boot/AssetAddress.h"
#include "foundation/state/GameState.h"
#include "gameplay/FoodEffectRegistry.h"
#include "masterdata/tables/FoodData.h"

#include "src/presentation/HudFixture.h"
#include "src/ui/menu/MenuContentFixture.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace effect_popup_spawner_test {

using namespace engine;
using namespace orvane;

// Spawns item-effect popups in a HUD scene and compares what they were filled with against
// expected rows. PopupWorld provides the food picture, the food rows, the text table, a player and
// a spawner with a prefab. A popup is made by calling Spawn with a kind, a value and a food id, or
// by sending the same three through GameState::ItemEffectEvents. It lands at the back of the HUD
// queue, where Spawned picks it up. Sprites are told apart by name, materials by identity, and
// picture loads by their reference count.
constexpr const char* ApplePicture = "apple";

struct PopupWorld : orvane::testing::HudScene {
    menu_content_fixture::MenuContent content;
    Ref<EffectPopupSpawner> spawner;
    // Set on the prefab's label only and never given to the spawner, so finding it on a popup
    // means the spawner left the material alone.
    Ref<Material> prefabMaterial = Object::New<Material>();
    // The badge's sprite in the prefab; a popup that still has it got no badge from the spawner.
    Ref<Sprite> oldBadge = Object::New<Sprite>();

    // The order counts: the sprites, texts and rows go in before content.Start(), and the
    // spawner's fields are set before the closing step in which it starts.
    PopupWorld() {
        content.Sprite(AssetAddress::ItemImage(ApplePicture));
        // The number in the key is the kind less 7: kind 8 reads EffectPopupRate1, kind 9 reads 2
        // and kind 13 reads 6. The table stops at 6, which leaves kind 14 without a text.
        content.Table(EffectPopupSpawner::TextTableName, {{"EffectPopupRate1", "Attack"},
                                                          {"EffectPopupRate2", "Guard"},
                                                          {"EffectPopupRate3", "Speed"},
                                                          {"EffectPopupRate4", "Luck"},
                                                          {"EffectPopupRate5", "Reach"},
                                                          {"EffectPopupRate6", "Focus"}});
        masterdata::FoodDataT apple;
        apple.Id = 7, apple.ImageName = ApplePicture;
        masterdata::FoodDataT plain;
        // Food 8 has a row but no image name, unlike food 7. Food 99, used further down, has no
        // row.
        plain.Id = 8;
        content.Rows<FoodData>({apple, plain});
        content.Start();
        // Spawning needs a player body in the scene; the event test clears the registry at its end
        // to show that nothing appears without one.
        AddPlayer(Vector3(0, 0, 0));

        spawner = AddSpawner<EffectPopupSpawner>("Spawner");
        spawner->canvasArea = area;
        spawner->popupPrefab = Prefab();
        // Goes over pointers to the spawner's fields, so that the new sprites are stored in the
        // fields themselves and not in copies.
        for (Ref<Sprite>* sprite : {&spawner->iconA, &spawner->iconB, &spawner->iconC, &spawner->iconD, &spawner->iconE,
                                    &spawner->frameA, &spawner->frameB}) {
            *sprite = Object::New<Sprite>();
        }
        // The expected rows name their sprites, so each one needs a distinct name.
        spawner->iconA->set_name("iconA"), spawner->iconB->set_name("iconB"), spawner->iconC->set_name("iconC");
        spawner->iconD->set_name("iconD"), spawner->iconE->set_name("iconE");
        spawner->frameA->set_name("frameA"), spawner->frameB->set_name("frameB");
        Player::Step();  // the spawner starts
    }
    // The food effects are global, so a registry marked busy by one test must not be left for the
    // next.
    ~PopupWorld() { GlobalGameState::SetFoodEffects({}); }

    // A popup hierarchy kept under an inactive holder, so that, like an asset, it does not run while
    // its clones wake: the count and keyed groups off, the texts' material the prefab's.
    Ref<EffectPopup> Prefab() {
        auto holder = GameObject::Create("PopupPrefabs");
        holder->SetActive(false);
        auto root = GameObject::Create("PopupPrefab");
        // The root joins the inactive holder before it gets its first component, so the popup
        // added below does not wake as a live one.
        root->transform()->SetParent(holder->transformPtr(), false);
        ui::EnsureRectTransform(root.get());
        auto popup = root->AddComponent<EffectPopup>();
        // Parents the new object before returning it, so components the caller adds to it also sit
        // under the inactive holder.
        auto child = [&](const std::string& name) {
            auto object = GameObject::Create(name);
            ui::EnsureRectTransform(object.get());
            object->transform()->SetParent(root->transformPtr(), false);
            return object;
        };
        auto label = child("Label")->AddComponent<ui::TextMeshProUGUI>();
        label->set_fontSharedMaterial(prefabMaterial);
        popup->label = label;
        auto detail = child("Detail")->AddComponent<ui::TextMeshProUGUI>();
        // Marks a detail text the spawner has not written; the row for kind 14 expects to read it
        // back.
        detail->set_text("prefab");
        popup->detailText = detail;
        popup->frameImage = child("Frame")->AddComponent<ui::Image>();
        popup->badgeImage = child("Badge")->AddComponent<ui::Image>();
        popup->badgeImage->set_sprite(oldBadge);
        popup->foodIcon = child("Food")->AddComponent<ui::Image>();
        // Off in the prefab, so an active icon on a popup shows that the spawner switched it on.
        popup->foodIcon->gameObject()->SetActive(false);
        popup->countGroup = child("Count");
        popup->countGroup->SetActive(false);
        popup->keyedGroup = child("Keyed");
        popup->keyedGroup->SetActive(false);
        popup->materialA = Object::New<Material>();
        popup->materialB = Object::New<Material>();
        return popup;
    }

    // The newest popup is at the back. An empty queue gives an empty reference, and so does an
    // entry of another type, since the cast then yields null.
    Ref<EffectPopup> Spawned() const { return queue->queue.empty() ? Ref<EffectPopup>() : Ref<EffectPopup>(dynamic_cast<EffectPopup*>(queue->queue.back().get())); }

    static std::string Name(const Ref<Sprite>& sprite) { return sprite ? sprite->name() : "none"; }
    // The graphic must be a TMP_Text, as the prefab's label is.
    static std::string Text(const Ref<ui::Graphic>& graphic) {
        return dynamic_cast<ui::TMP_Text*>(graphic.get())->text();
    }
    // Compares by identity with the popup's own two materials and then with the prefab's, so
    // "prefab" means unchanged and "other" means a material none of them expects.
    std::string MaterialOf(const EffectPopup& popup) const {
        const Ref<Material> m = dynamic_cast<ui::TMP_Text*>(popup.label.get())->fontSharedMaterial();
        return m == popup.materialA ? "A" : m == popup.materialB ? "B" : m == prefabMaterial ? "prefab" : "other";
    }
};

TEST(EffectPopupSpawner, EveryKindIsFilledAsItsRowSays) {
    PopupWorld w;
    struct Case {
        int32_t kind, value;
        std::optional<std::string> count;  // none: the count group stays off
        std::string material, first, second;
        std::optional<std::string> keyed;  // the detail text when the keyed group shows
    };
    // Kinds 0 and 15 lie on either side of the filled range: a popup is still queued, with nothing
    // set on it. For kind 8 the value 130 reads +30%, the part above 100, while 100 itself reads
    // +100%. Kinds 9 and 13 show their 20 as it is.
    const std::vector<Case> cases{
        {0, 5, {}, "prefab", "none", "none", {}},
        {1, 5, "5", "A", "iconA", "frameA", {}},
        {2, 12, "12", "A", "iconA", "frameA", {}},
        {3, 5, "5", "A", "iconC", "frameA", {}},
        {4, 5, "5", "B", "iconA", "frameB", {}},
        {5, 5, "5", "B", "iconB", "frameB", {}},
        {6, -3, "-3", "B", "iconD", "frameB", {}},
        {7, 5, "5", "B", "iconE", "frameB", {}},
        {8, 130, {}, "B", "none", "none", "Attack +30%"},
        {8, 100, {}, "B", "none", "none", "Attack +100%"},
        {9, 20, {}, "B", "none", "none", "Guard +20%"},
        {13, 20, {}, "B", "none", "none", "Focus +20%"},
        {14, 20, {}, "B", "none", "none", "prefab"},  // no entry for its key
        {15, 5, {}, "prefab", "none", "none", {}},
    };
    for (const Case& c : cases) {
        // The queue is not emptied between rows, so the check is for growth by one, and the popup
        // of this round is the one at the back.
        const size_t before = w.queue->queue.size();
        w.spawner->Spawn(c.kind, c.value, 7);
        ASSERT_EQ(w.queue->queue.size(), before + 1) << c.kind;
        const Ref<EffectPopup> popup = w.Spawned();
        ASSERT_TRUE(popup) << c.kind;
        // A new popup waits in the queue inactive.
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << c.kind;
        EXPECT_EQ(popup->canvasArea, w.area) << c.kind;
        EXPECT_EQ(popup->countGroup->activeSelf(), c.count.has_value()) << c.kind;
        if (c.count) {
            EXPECT_EQ(PopupWorld::Text(popup->label), *c.count) << c.kind;
        }
        EXPECT_EQ(w.MaterialOf(*popup), c.material) << c.kind << " " << c.value;
        EXPECT_EQ(PopupWorld::Name(popup->frameImage->sprite()), c.first) << c.kind;
        // The frame image has no sprite in the prefab but the badge does, so an untouched badge is
        // expected to carry the old badge's name rather than "none".
        const std::string second = c.second == "none" ? PopupWorld::Name(w.oldBadge) : c.second;
        EXPECT_EQ(PopupWorld::Name(popup->badgeImage->sprite()), second) << c.kind;
        EXPECT_EQ(popup->keyedGroup->activeSelf(), c.keyed.has_value()) << c.kind;
        if (c.keyed) {
            EXPECT_EQ(popup->detailText->text(), *c.keyed) << c.kind << " " << c.value;
        }
        // The food icon also shows for kind 14, although its text is missing; only kinds 0 and 15
        // go without it.
        const bool iconKinds = c.kind >= 1 && c.kind <= 14;
        EXPECT_EQ(popup->foodIcon->gameObject()->activeSelf(), iconKinds) << c.kind;
        if (iconKinds) {
            EXPECT_EQ(PopupWorld::Name(popup->foodIcon->sprite()), AssetAddress::ItemImage(ApplePicture)) << c.kind;
        }
    }
}

// Kind 5 normally gets iconB, frameB and the food's picture. With the registry busy only iconB is
// still set.
TEST(EffectPopupSpawner, WhileADishIsAppliedTheFoodIconHidesAndTheBadgeKeepsItsSprite) {
    PopupWorld w;
    auto registry = GameObject::Create("Food")->AddComponent<FoodEffectRegistry>();
    registry->Busy = true;
    w.spawner->Spawn(5, 5, 7);
    const Ref<EffectPopup> popup = w.Spawned();
    EXPECT_FALSE(popup->foodIcon->gameObject()->activeSelf());
    EXPECT_FALSE(popup->foodIcon->sprite());
    EXPECT_EQ(PopupWorld::Name(popup->frameImage->sprite()), "iconB");
    EXPECT_EQ(popup->badgeImage->sprite(), w.oldBadge);
    // The picture is not merely hidden: no load of it is held.
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(AssetAddress::ItemImage(ApplePicture)), 0);

    // The same holds for a kind that shows a keyed text instead of a count.
    w.spawner->Spawn(9, 20, 7);
    EXPECT_FALSE(w.Spawned()->foodIcon->gameObject()->activeSelf());
}

TEST(EffectPopupSpawner, TheEventStreamSpawnsAndEachPictureLoadGoesWithItsPopup) {
    PopupWorld w;
    const std::string address = AssetAddress::ItemImage(ApplePicture);
    // The spawner listens to this stream once it has started. Both popups are in the queue right
    // after the calls, with no player step between.
    GameState::ItemEffectEvents.OnNext({static_cast<ItemEffectKind>(1), 4, 7});
    GameState::ItemEffectEvents.OnNext({static_cast<ItemEffectKind>(8), 120, 7});
    ASSERT_EQ(w.queue->queue.size(), 2u);
    // Both events name food 7, so two popups hold one reference each to the same address. The
    // count then falls to 1 and to 0 as they are destroyed.
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(address), 2);
    EXPECT_EQ(PopupWorld::Text(w.queue->queue.front()->label), "4");

    Object::DestroyImmediate(w.queue->queue.front()->gameObject().get());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(address), 1);
    Object::DestroyImmediate(w.queue->queue.back()->gameObject().get());
    EXPECT_EQ(addressables::Addressables::LoadedReferenceCount(address), 0);

    // A food without a row or a picture leaves the icon empty, without the prefab's placeholder;
    // nothing spawns without a body.
    w.spawner->popupPrefab->foodIcon->set_sprite(Object::New<Sprite>());
    // Food 8 has no image name and food 99 has no row, yet both still get a popup; only the icon's
    // sprite is cleared.
    w.spawner->Spawn(1, 1, 8);
    EXPECT_FALSE(w.Spawned()->foodIcon->sprite());
    w.spawner->Spawn(1, 1, 99);
    EXPECT_FALSE(w.Spawned()->foodIcon->sprite());
    const size_t count = w.queue->queue.size();
    // Takes away the player that the constructor added, so the next call must leave the queue's
    // size as it was.
    w.directory->Registry->Clear();
    w.spawner->Spawn(1, 1, 7);
    EXPECT_EQ(w.queue->queue.size(), count);
}

// The value passes through a float, which holds whole numbers exactly only up to 16777216 (2 to
// the 24th); 16777217 therefore rounds to 16777216. The row with 1000000 checks that no exponent
// form appears.
TEST(EffectPopupSpawner, NumbersShowAsFloatsWithoutDecimalsWhenWhole) {
    for (const auto& [value, text] : {std::pair{0, "0"}, {30, "30"}, {-12, "-12"}, {1000000, "1000000"}, {16777217, "16777216"}})
        EXPECT_EQ(EffectPopupSpawner::ValueText(value), text);
}

}  // namespace effect_popup_spawner_test
