/*
 * Keeps a panel over a target character and shows its stat changes, their total and a charge
 * gauge. SetTarget finds the anchor, and each frame Tick places the panel there and then reads the
 * target's animation state to drive the gauge, sound and rumble. The stat lines and total change
 * only when their setters are called. Device changes arrive through an event handler that Start
 * adds and OnDestroy removes.
 */
#include "ui/hud/prompts/BodyStatusPanel.h"

#include "engine/serialization/FixedArrayValue.h"

#include "character/animation/CharacterAnimation.h"
#include "character/status/StatusSetup.h"
#include "gameplay/status/CharacterStatus.h"
#include "input/InputHub.h"
#include "input/RumbleService.h"
#include "presentation/assets/AssetManager.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"
#include "inputsys/Gamepad.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "sound/SoundEvent.h"

#include <cstdlib>
#include <string>

ENGINE_REGISTER_TYPE_NAMED(orvane::BodyStatusPanel, BodyStatusPanel)

namespace orvane {

namespace {

AssetManager::SoundRef ChargeSound() {
    return AssetManager::HasInstance() ? AssetManager::Instance()->GetAssetSlot66() : AssetManager::SoundRef();
}

}  // namespace

void BodyStatusPanel::Start() {
    const engine::Ref<BodyStatusPanel> self(this);
    // The returned id is kept so that OnDestroy can remove exactly this handler.
    deviceHandler_ = InputHub::DeviceChanged().Add(
        [self](inputsys::InputDevice* device) {
            if (self) self->ApplyDeviceIcon(device);
        },
        this);
    // The event reports only later changes, so the device already in use is applied once here.
    if (inputsys::InputDevice* device = InputHub::GetCurrentDevice()) ApplyDeviceIcon(device);
    if (gaugeRect && referenceRect) gaugeRect->set_position(referenceRect->position());
    started_ = true;
}

void BodyStatusPanel::OnDestroy() {
    if (deviceHandler_) InputHub::DeviceChanged().Remove(*deviceHandler_);
    deviceHandler_.reset();
}

void BodyStatusPanel::SetTarget(const engine::Ref<CharacterBase>& character) {
    // An empty character keeps the previous target. A character without an anchor does replace it,
    // and the panel then stays where it is because Place and Tick stop at the missing anchor.
    if (!character) return;
    target = character;
    anchor = HudPartLookup::AnchorOf(character.get());
    if (anchor) Place();
}

void BodyStatusPanel::Place() {
    if (!anchor) return;
    const std::optional<engine::Vector2> point = HudPartLookup::Project(anchor->position());
    // An anchor that cannot be projected leaves the panel at its last position.
    if (!point) return;
    const std::shared_ptr<CharacterStatus> status = HudPartLookup::RegistryStatusOf(target.get());
    // A projected y of 200 becomes 230 normally and 130 while the markers are lowered. A missing
    // status counts as not lowered.
    const float y = point->y + (status && status->MarkerLowered ? LoweredOffset : RaisedOffset);
    transform()->set_localPosition(engine::Vector3(point->x, y, 0.0f));
}

void BodyStatusPanel::Tick() {
    if (!anchor) return;
    Place();
    const engine::Ref<StatusSetup> setup = HudPartLookup::StatusSetupOf(target.get());
    const engine::Ref<CharacterAnimation> animation = setup ? setup->Animation : engine::Ref<CharacterAnimation>();
    if (!animation || !holdIcon) return;
    const engine::AnimatorStateInfo state = animation->GetCurrentStateInfo();
    bool charging = false;
    for (const int index : ChargeStates)
        if (state.IsName(CharacterAnimation::StateNames()[index])) {
            charging = true;
            break;
        }
    if (charging) {
        if (gaugeRect && referenceRect) gaugeRect->set_localPosition(referenceRect->localPosition());
        // The fill also records whether a charge was already running. Zero means it is just
        // starting, so the sound is played here and not again once the fill has risen.
        if (holdIcon->fillAmount() == 0.0f)
            if (const AssetManager::SoundRef sound = ChargeSound()) sound->Play2D();
        // Requested again on every charging frame, unlike the sound.
        if (RumbleService* rumble = InputHub::Rumble()) rumble->Rumble(ChargeRumble, ChargeRumble, 0.0f);
        holdIcon->set_fillAmount(state.normalizedTime());
        // The width follows the reference while the gauge keeps its own height.
        if (gaugeRect && referenceRect)
            gaugeRect->set_sizeDelta(engine::Vector2(referenceRect->rect().width(), gaugeRect->sizeDelta().y));
    } else if (holdIcon->fillAmount() > 0.0f) {
        // A fill above zero outside the charge states means a charge has just ended. The reset to
        // zero makes this branch run once and lets the next charge start its sound.
        if (const AssetManager::SoundRef sound = ChargeSound()) sound->Stop2D(true);
        holdIcon->set_fillAmount(0.0f);
    }
}

void BodyStatusPanel::SetStatLine(int line, int32_t value) {
    // Lines count from 1 and the arrays from 0, so this check also guards the indexing below.
    if (line < 1 || line > 4) return;
    const engine::Ref<ui::TMP_Text>& text = statTexts[line - 1];
    const engine::Ref<ui::Image>& icon = statIcons[line - 1];
    if (icon) icon->gameObject()->SetActive(true);
    // The sign is left to the arrow and the material: -5 is written as 5 with the down sprite.
    // Widening to 64 bits first matters for the lowest int32, whose absolute value does not fit in
    // 32 bits.
    if (text) text->set_text(std::to_string(std::abs(static_cast<int64_t>(value))));
    if (value > 0) {
        if (text) text->set_fontSharedMaterial(positiveStyle);
        if (icon) icon->set_sprite(upSprite);
    } else if (value < 0) {
        if (text) text->set_fontSharedMaterial(negativeStyle);
        if (icon) icon->set_sprite(downSprite);
    } else {
        if (text) {
            text->set_color(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            text->set_fontSharedMaterial(zeroStyle);
        }
        // A zero line keeps its number but has no arrow, which undoes the activation above.
        if (icon) icon->gameObject()->SetActive(false);
    }
}

void BodyStatusPanel::SetTotal(int32_t total) {
    // Only big arrows are animated. A small one switches the animator off and ignores the
    // controller argument, so its callers pass an empty one.
    const auto arrow = [this](const engine::Ref<engine::Sprite>& sprite, bool big,
                              const engine::Ref<engine::RuntimeAnimatorController>& controller) {
        if (totalIcon) {
            totalIcon->gameObject()->SetActive(true);
            totalIcon->set_sprite(sprite);
        }
        if (totalIconRect) totalIconRect->set_sizeDelta(big ? BigArrowSize : SmallArrowSize);
        if (!totalAnimator) return;
        if (big) totalAnimator->set_runtimeAnimatorController(controller);
        totalAnimator->set_enabled(big);
    };
    if (total > 0) {
        if (downFrame) downFrame->SetActive(false);
        if (upFrame) upFrame->SetActive(true);
        // A total of 10 still takes the small arrow; 11 takes the big one.
        if (total > BigUpAbove)
            arrow(bigUpSprite, true, bigUpController);
        else
            arrow(totalUpSprite, false, {});
        return;
    }
    // Zero shares the down frame but shows no arrow. Below zero the limit itself is included,
    // unlike above zero: -9 takes the small arrow and -10 the big one.
    if (upFrame) upFrame->SetActive(false);
    if (downFrame) downFrame->SetActive(true);
    if (total == 0) {
        if (totalIcon) totalIcon->gameObject()->SetActive(false);
        if (totalAnimator) totalAnimator->set_enabled(false);
    } else if (total <= BigDownFrom) {
        arrow(bigDownSprite, true, bigDownController);
    } else {
        arrow(totalDownSprite, false, {});
    }
}

void BodyStatusPanel::ApplyDeviceIcon(inputsys::InputDevice* device) {
    if (!device || !holdIcon) return;
    // The two specific pad types are tested before Gamepad because they derive from it and would
    // otherwise get the general sprite. A device of no listed type leaves the icon unchanged.
    if (dynamic_cast<inputsys::Keyboard*>(device) || dynamic_cast<inputsys::Mouse*>(device))
        holdIcon->set_sprite(keyboardMouseSprite);
    else if (dynamic_cast<inputsys::XInputController*>(device))
        holdIcon->set_sprite(gamepadFamily1Sprite);
    else if (dynamic_cast<inputsys::DualShockGamepad*>(device))
        holdIcon->set_sprite(gamepadFamily2Sprite);
    else if (dynamic_cast<inputsys::Gamepad*>(device))
        holdIcon->set_sprite(otherGamepadSprite);
}

void BodyStatusPanel::DescribeFields(engine::Fields<BodyStatusPanel>& f) {
    using P = BodyStatusPanel;
    f("statTexts", &P::statTexts)("statIcons", &P::statIcons)("zeroStyle", &P::zeroStyle)("positiveStyle", &P::positiveStyle)("negativeStyle", &P::negativeStyle)(
        "upSprite", &P::upSprite)("downSprite", &P::downSprite)("upFrame", &P::upFrame)("downFrame", &P::downFrame)(
        "bigUpSprite", &P::bigUpSprite)("totalUpSprite", &P::totalUpSprite)("bigDownSprite", &P::bigDownSprite)(
        "totalDownSprite", &P::totalDownSprite)("totalIcon", &P::totalIcon)("totalIconRect", &P::totalIconRect)(
        "holdIcon", &P::holdIcon)("gaugeRect", &P::gaugeRect)("referenceRect", &P::referenceRect)(
        "totalAnimator", &P::totalAnimator);
}

}  // namespace orvane
