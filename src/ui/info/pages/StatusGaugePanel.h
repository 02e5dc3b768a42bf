#pragma once

#include "foundation/character/ExtendableEffectEntry.h"
#include "foundation/character/SingleEffectEntry.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}
namespace ui {
class Image;
class Slider;
class TMP_Text;
}  // namespace ui

namespace orvane {

class CharacterComponent;

// The left-hand block of the character pages: the life, stamina and shared gauges as texts and
// sliders, and one icon per running timed effect (buffs, then item effects).
class StatusGaugePanel : public engine::MonoBehaviour {
public:
    // Value first, maximum second.
    static constexpr std::string_view IntPairFormat = "{}/{}";
    static constexpr std::string_view RealPairFormat = "{}/{}";

    using BuffEntries = std::vector<std::shared_ptr<SingleEffectEntry>>;
    using ItemEffectEntries = std::vector<std::shared_ptr<ExtendableEffectEntry>>;

    engine::Ref<ui::TMP_Text> IntGaugeText;
    engine::Ref<ui::TMP_Text> RealGaugeText;
    engine::Ref<ui::TMP_Text> SharedGaugeText;
    engine::Ref<ui::Slider> IntGaugeSlider;
    engine::Ref<ui::Slider> RealGaugeSlider;
    engine::Ref<ui::Slider> SharedGaugeSlider;
    engine::Ref<engine::GameObject> IconContainer;
    engine::Ref<ui::Image> IconTemplate;
    // Shown only in the full view.
    std::vector<engine::Ref<engine::GameObject>> Extras;

    // Full view: value/maximum texts, the sliders and the effect icons; the extras shown. A null
    // status leaves the gauges as they are.
    void Refresh(const CharacterComponent* status, const BuffEntries& buffEntries,
                 const ItemEffectEntries& itemEffectEntries);
    // Value-only view: life and stamina sliders full, no icons; the extras hidden.
    void RefreshSimple(const CharacterComponent* status);
    void ShowBuffIcons(const BuffEntries& buffEntries);
    void ShowItemEffectIcons(const ItemEffectEntries& itemEffectEntries);
    void SetExtrasActive(bool flag);

    // The icon loads of the current strip (released at the next rebuild and on destroy).
    size_t HeldIconCount() const { return iconHandles_.size(); }

    static void DescribeFields(engine::Fields<StatusGaugePanel>& f);

protected:
    void OnDestroy() override { ReleaseIcons(); }

private:
    void ClearIcons();
    void ReleaseIcons();
    void AddIcon(std::string_view iconName);

    std::vector<addressables::AsyncOperationHandle<engine::Sprite>> iconHandles_;
};

}  // namespace orvane
