#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/tmp/TMP_Text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace inputsys {
class InputDevice;
}

namespace orvane {

class CharacterBase;

// The panel over the aimed-at body: four stat lines, an arrow for their total, and a hold icon whose
// fill grows while the body plays a charge animation (with a sound and pad rumble). The icon follows
// the kind of input device in use.
class BodyStatusPanel : public engine::MonoBehaviour {
public:
    // Above the anchor normally, below it while the character's markers sit lower.
    static constexpr float RaisedOffset = 30.0f;
    static constexpr float LoweredOffset = -70.0f;
    // The charge states, as indices of the character animator's state-name table, in test order.
    static constexpr std::array<int, 5> ChargeStates{126, 130, 134, 132, 128};
    static constexpr float ChargeRumble = 6.0f;
    static constexpr engine::Vector2 BigArrowSize{32.0f, 64.0f};
    static constexpr engine::Vector2 SmallArrowSize{33.0f, 36.0f};
    // Totals beyond these take the big arrows.
    static constexpr int32_t BigUpAbove = 10;
    static constexpr int32_t BigDownFrom = -10;

    std::array<engine::Ref<ui::TMP_Text>, 4> statTexts;
    engine::Ref<engine::Material> zeroStyle;
    engine::Ref<engine::Material> positiveStyle;
    engine::Ref<engine::Material> negativeStyle;
    engine::Ref<engine::Transform> anchor;
    std::array<engine::Ref<ui::Image>, 4> statIcons;
    engine::Ref<engine::Sprite> upSprite;
    engine::Ref<engine::Sprite> downSprite;
    engine::Ref<engine::GameObject> upFrame;
    engine::Ref<engine::GameObject> downFrame;
    engine::Ref<engine::Sprite> bigUpSprite;
    engine::Ref<engine::Sprite> totalUpSprite;
    engine::Ref<engine::Sprite> bigDownSprite;
    engine::Ref<engine::Sprite> totalDownSprite;
    engine::Ref<ui::Image> totalIcon;
    engine::Ref<ui::RectTransform> totalIconRect;
    engine::Ref<CharacterBase> target;
    engine::Ref<engine::Sprite> gamepadFamily1Sprite;
    engine::Ref<engine::Sprite> gamepadFamily2Sprite;
    engine::Ref<engine::Sprite> keyboardMouseSprite;
    engine::Ref<engine::Sprite> otherGamepadSprite;
    engine::Ref<ui::Image> holdIcon;
    engine::Ref<ui::RectTransform> gaugeRect;
    engine::Ref<ui::RectTransform> referenceRect;
    engine::Ref<engine::Animator> totalAnimator;
    engine::Ref<engine::RuntimeAnimatorController> bigUpController;
    engine::Ref<engine::RuntimeAnimatorController> bigDownController;

    // Ignored for none; otherwise follows the character's overhead anchor (placed once at once).
    void SetTarget(const engine::Ref<CharacterBase>& character);
    // Line 1..4; another line number is ignored.
    void SetStatLine(int line, int32_t value);
    void SetTotal(int32_t total);
    void ApplyDeviceIcon(inputsys::InputDevice* device);
    // Placement, then the charge gauge.
    void Tick();
    void Place();

    static void DescribeFields(engine::Fields<BodyStatusPanel>& f);

protected:
    void Start() override;
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    bool started_ = false;
    std::optional<engine::Event<inputsys::InputDevice*>::HandlerId> deviceHandler_;
};

}  // namespace orvane
