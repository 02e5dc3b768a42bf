#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/RectTransform.h"

#include <array>
#include <cstdint>
#include <string>

namespace localization {
class StringTable;
}

namespace orvane {

class EffectPopup;

// Turns every item-effect event of the game state into an effect popup above the player and
// queues it in the HUD's popup queue.
class EffectPopupSpawner : public engine::MonoBehaviour {
public:
    static constexpr const char* TextTableName = "EffectPopupText";
    // The keys of kinds 8 to 14, in kind order.
    static constexpr std::array<const char*, 7> KeyedKinds{"EffectPopupRate1", "EffectPopupRate2", "EffectPopupRate3",
                                                           "EffectPopupRate4", "EffectPopupRate5", "EffectPopupRate6",
                                                           "EffectPopupRate7"};
    static constexpr const char* KeyedSeparator = " +";
    static constexpr const char* KeyedClosing = "%";
    // Kind 8 carries its rate as 100 + the bonus above 100.
    static constexpr std::int32_t RateBase = 100;

    engine::Ref<ui::RectTransform> canvasArea;
    engine::Ref<EffectPopup> popupPrefab;
    engine::Ref<engine::Sprite> iconA, iconB, iconC, iconD, iconE;
    engine::Ref<engine::Sprite> frameA, frameB;
    engine::Ref<EffectPopup> currentPopup;
    engine::Ref<localization::StringTable> textTable;

    void Spawn(std::int32_t kind, std::int32_t value, std::int32_t id);
    // Puts the current popup at the world position's point of the area.
    void PlaceAt(const engine::Vector3& world);

    // A value as the popups write it: the number as a float, whole numbers without decimals.
    static std::string ValueText(std::int32_t value);
    // The text of a keyed kind: the entry's text, the separator, the value and the closing text.
    static std::string KeyedText(const std::string& entry, std::int32_t value);

    static void DescribeFields(engine::Fields<EffectPopupSpawner>& f);

protected:
    void Start() override;

private:
    void Fill(EffectPopup& popup, std::int32_t kind, std::int32_t value, std::int32_t id);
};

}  // namespace orvane
