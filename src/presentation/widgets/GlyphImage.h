#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
template <class T>
class Fields;
}  // namespace engine

namespace inputsys {
class InputControl;
class InputDevice;
}  // namespace inputsys

namespace ui {
class Image;
}

namespace orvane {

// Base of the input hints: shows in a UI image the glyph of the control that performs an action on
// the device in use, natively sized or fitted to a height, and follows the input hub's device
// changes. A key is the control whose glyph the providers draw (GlyphProviderRegistry).
class GlyphImage : public engine::MonoBehaviour {
public:
    static constexpr std::string_view UnfittableSpriteLog =
        "GlyphImage: a sprite {} pixels high at {} pixels per unit cannot be fitted to a height; its size is kept";

    // Taken from this object when not set.
    engine::Ref<ui::Image> Image;
    // The style of the glyph (GlyphProviderRegistry::GetSprite's flags).
    bool VariantFlagA = false;
    bool VariantFlagB = false;
    // Native size wins over TargetHeight.
    bool NativeSize = false;
    // Fitted height; 0 or less fits nothing.
    float TargetHeight = -1.0f;

    void Awake() override;
    // Follows the device changes and shows the glyph for the current device.
    void OnEnable() override;
    // Stops following, then carries out a pending refresh.
    void OnDisable() override;
    void Update() override { RefreshIfPending(); }

    // None hides the image. Otherwise the image shows the sprite, sized natively, or (with a target
    // height) with collapsed anchors at height H / k and the sprite's aspect, k being the image's
    // pixels per unit; a sprite without height or a factor that is not positive keeps the size.
    void SetSprite(const engine::Ref<engine::Sprite>& sprite);
    // The glyph of the control's key, unless there is no control or key, or a refresh is pending
    // while the component is enabled.
    void ShowFor(const inputsys::InputControl* control);
    // A pending refresh shows the glyph of GetKey.
    void RefreshIfPending();
    bool RefreshPending() const { return refreshPending_; }

    virtual void HandleDevice(inputsys::InputDevice* device) = 0;
    virtual const inputsys::InputControl* KeyFor(const inputsys::InputControl* control) { return control; }
    virtual void ApplySprite(const engine::Ref<engine::Sprite>& sprite) { SetSprite(sprite); }
    virtual const inputsys::InputControl* GetKey() = 0;

    using Controls = std::optional<std::vector<const inputsys::InputControl*>>;
    // Set by GetControlsFor for a keyboard or a mouse: the controls then come from GetPcControls.
    bool KeyboardMouse = false;
    // The control hooks of a glyph that shows an action's controls: those for the device, and those
    // of keyboard and mouse. None here.
    virtual Controls GetControlsFor(inputsys::InputDevice* /*device*/) { return std::nullopt; }
    virtual Controls GetPcControls() { return std::nullopt; }
    // The show operation of a key: the providers' sprite of it, applied.
    virtual void ShowGlyph(const inputsys::InputControl* key);
    // The glyph of the first control the hooks give for the device (the keyboard-and-mouse controls
    // when the hook set KeyboardMouse); no control hides the image.
    void ShowControlsFor(inputsys::InputDevice* device);

    static void DescribeFields(engine::Fields<GlyphImage>& f);

protected:
    bool refreshPending_ = false;
};

}  // namespace orvane
