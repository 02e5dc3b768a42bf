#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

// One row of a shop list: name, price and icon. The price (and the second text with it) is crimson
// while the money does not cover it, otherwise dark grey, or blue while the row is selected. A click
// plays the decide sound and reports the row's id.
class ShopEntryRow : public engine::MonoBehaviour {
public:
    static constexpr engine::Color DarkGrey{39.0f / 255.0f, 46.0f / 255.0f, 49.0f / 255.0f, 1.0f};
    static constexpr engine::Color Crimson{181.0f / 255.0f, 0.0f, 51.0f / 255.0f, 1.0f};
    static constexpr engine::Color Blue{0.0f, 132.0f / 255.0f, 193.0f / 255.0f, 1.0f};

    engine::Ref<ui::TMP_Text> PriceText;
    engine::Ref<ui::TMP_Text> SecondText;
    engine::Ref<ui::TMP_Text> NameText;
    engine::Ref<ui::Image> IconImage;
    engine::Ref<ui::Button> Button;
    int32_t Id = 0;
    int32_t Price = 0;
    engine::Ref<engine::Sprite> DefaultIcon;

    // Fills the row. Its click listener replaces the one an earlier set-up added, so one click
    // reports once; without a callback a click only sounds.
    void Setup(const std::string& name, int32_t price, int32_t id, bool affordable, const engine::Ref<engine::Sprite>& icon,
               std::function<void(int32_t)> callback);
    void RefreshColour(int32_t money);
    // The colours for the item service's wallet; nothing without an item service.
    void RefreshFromWallet();
    void ResetIcon();
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // Up to the row above and down to the row below (an absent neighbour keeps its direction), the
    // other directions kept; nothing while the HUD's shared flag is set.
    static void SetNavigation(const engine::Ref<ShopEntryRow>& row, const engine::Ref<ShopEntryRow>& above,
                              const engine::Ref<ShopEntryRow>& below);

    static void DescribeFields(engine::Fields<ShopEntryRow>& f) {
        f("PriceText", &ShopEntryRow::PriceText)("SecondText", &ShopEntryRow::SecondText)("NameText", &ShopEntryRow::NameText)(
            "IconImage", &ShopEntryRow::IconImage)("Button", &ShopEntryRow::Button)("Id", &ShopEntryRow::Id)(
            "Price", &ShopEntryRow::Price)("DefaultIcon", &ShopEntryRow::DefaultIcon);
    }

private:
    void SetPriceColour(engine::Color colour);

    engine::Ref<ui::Button> listenedButton_;
    ui::Button::ButtonClickedEvent::ListenerId clickListener_ = 0;
};

}  // namespace orvane
