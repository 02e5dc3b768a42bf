#pragma once

#include "foundation/character/ExtendableEffectEntry.h"
#include "foundation/character/SingleEffectEntry.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "rx/ReactiveProperty.h"
#include "ui/Image.h"

#include <memory>

namespace orvane {

// One icon of the HUD's timed-effect row: shows the icon of the extendable (slot A) or single (slot
// B) effect it is given, with an animation whose cycle lasts the effect's duration and that stands
// still while the world is paused.
class TimedEffectIcon : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Image> iconImage;
    engine::Ref<ui::Image> iconOverlay;
    engine::Ref<engine::Animator> animator;
    // Written from outside; the icon only observes them.
    rx::ReactiveProperty<std::shared_ptr<ExtendableEffectEntry>> effectSlotA;
    rx::ReactiveProperty<std::shared_ptr<SingleEffectEntry>> effectSlotB;
    std::shared_ptr<ExtendableEffectEntry> currentEffectA;
    std::shared_ptr<SingleEffectEntry> currentEffectB;
    float animatorSpeed = 0.0f;

    // The icon of the current entry of the slot (its item-effect or buff row), loaded by address.
    void LoadIconA();
    void LoadIconB();
    // Both images take the loaded sprite.
    void OnIconLoaded(const addressables::AsyncOperationHandle<engine::Sprite>& handle);

    static void DescribeFields(engine::Fields<TimedEffectIcon>& f) {
        f("iconImage", &TimedEffectIcon::iconImage)("iconOverlay", &TimedEffectIcon::iconOverlay)(
            "animator", &TimedEffectIcon::animator);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(const std::shared_ptr<GameTimer>& timer);
    void LoadIcon(std::string_view iconName);
    void ReleaseIcon();

    float stateLength_ = 0.0f;
    // The load of the icon on show; released before the next load and with the icon.
    addressables::AsyncOperationHandle<engine::Sprite> iconHandle_;
};

}  // namespace orvane
