/*
 * Draws the balance as a row of digit sprites built from reusable images. Awake creates the
 * images, hidden, under DigitParent; later, Start or a caller of Refresh reads the balance from
 * the item service and passes it to Show. Show fills as many slots as the number has characters,
 * chaining each digit to the left of the one placed before it, and hides the rest. Awake has to
 * run first, because Show skips slots that hold no image yet.
 */
#include "ui/menu/rows/CurrencyCounterDisplay.h"

#include "foundation/core/services/GlobalGameState.h"
#include "gameplay/ItemService.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Texture.h"
#include "ui/UIBehaviour.h"

#include <string>

namespace orvane {

namespace {

// The sprite's texture size; a sprite without a texture takes its own rect, no sprite nothing.
engine::Vector2 SpriteSize(const engine::Ref<engine::Sprite>& sprite) {
    if (!sprite) return engine::Vector2(0.0f, 0.0f);
    if (const engine::Texture2D* texture = sprite->texture())
        return engine::Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    const engine::Rect rect = sprite->rect();
    return engine::Vector2(rect.width(), rect.height());
}

}  // namespace

void CurrencyCounterDisplay::Awake() {
    for (int i = 0; i < DigitSlots; ++i) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(std::to_string(i));
        ui::EnsureRectTransform(object.get());
        DigitImages[i] = object->AddComponent<ui::Image>();
        object->transform()->SetParent(DigitParent.get(), false);
        // Slots start hidden, so nothing is drawn until Show gives them a sprite and a position.
        object->SetActive(false);
    }
}

int32_t CurrencyCounterDisplay::DigitCount(int32_t value) { return static_cast<int32_t>(std::to_string(value).size()); }

int32_t CurrencyCounterDisplay::DigitAt(int32_t value, int32_t position) {
    const float scale = engine::Mathf::Pow(10.0f, static_cast<float>(position - 1));
    return static_cast<int32_t>(static_cast<float>(value) / scale) % 10;
}

void CurrencyCounterDisplay::Refresh() {
    const auto items = GlobalGameState::Items();
    if (!items) return;
    Show(items->Wallet().Balance());
}

void CurrencyCounterDisplay::Show(int32_t value) {
    const int32_t count = DigitCount(value);
    ui::RectTransform* reference = Anchor.get();
    // Without an anchor there is nothing to lay out from, so the images keep whatever they showed
    // before.
    if (!reference) return;
    const float y = reference->localPosition().y;
    int32_t place = 1;
    // place grows in the loop header, so it stays in step with the slot index even when a slot is
    // skipped by continue. For 120 the slots take 120 / 1 % 10 = 0, 120 / 10 % 10 = 2 and 120 /
    // 100 % 10 = 1, and slots 3 to 5 are hidden.
    for (int i = 0; i < DigitSlots; ++i, place *= 10) {
        const engine::Ref<ui::Image>& image = DigitImages[i];
        if (!image) continue;
        if (i >= count) {
            image->gameObject()->SetActive(false);
            continue;
        }
        const int32_t digit = value / place % 10;
        // The remainder of a negative value is zero or negative in C++, so the lower bound is
        // tested before the index is used. A digit with no sprite in the list gets an empty one,
        // which SpriteSize measures as zero.
        const engine::Ref<engine::Sprite> sprite =
            digit >= 0 && static_cast<size_t>(digit) < DigitSprites.size() ? DigitSprites[digit] : engine::Ref<engine::Sprite>();
        image->set_sprite(sprite);
        ui::RectTransform* box = image->rectTransform();
        // The size must be set before x is computed, since the formula reads it back from the box.
        box->set_sizeDelta(SpriteSize(sprite));
        // Positions are treated as centres: half of each neighbour's width plus the spacing. With
        // an anchor at x = 0 and 20 wide, and digits 10 wide, the units land at 0 - 10 - 5 - 2 =
        // -17 and the tens at -17 - 5 - 5 - 2 = -29.
        const float x = reference->localPosition().x - reference->sizeDelta().x / 2.0f - box->sizeDelta().x / 2.0f - Spacing;
        box->set_localPosition(engine::Vector3(x, y, 0.0f));
        image->gameObject()->SetActive(true);
        // The next digit is placed relative to this one, which lets sprites of different widths
        // keep the same gap.
        reference = box;
    }
}

void CurrencyCounterDisplay::HideAll() {
    for (const engine::Ref<ui::Image>& image : DigitImages)
        if (image) image->gameObject()->SetActive(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CurrencyCounterDisplay, CurrencyCounterDisplay)
