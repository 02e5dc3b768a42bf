// The device variant switch of a prompt: the variant of the last-used device family, the glyph on
// it told of the device, and its subscription to the input hub's device changes.
#include "ui/hud/prompts/DeviceVariantSwitch.h"

#include "input/InputHub.h"
#include "presentation/widgets/GlyphImage.h"

#include "engine/Engine.h"
#include "inputsys/Accelerometer.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

#include <gtest/gtest.h>

#include <vector>

namespace device_variant_switch_test {

using namespace engine;
using namespace orvane;

// A glyph that records the devices it is handed and whether it was enabled then.
class RecordingGlyph : public GlyphImage {
public:
    // Kept in the order of the calls, so back() is the latest device.
    std::vector<inputsys::InputDevice*> devices;
    // Starts as true, so a test that expects false passes only after a device was really handed
    // over while the glyph was disabled. A later call overwrites it.
    bool enabledWhenHanded = true;
    void HandleDevice(inputsys::InputDevice* device) override {
        devices.push_back(device);
        enabledWhenHanded = enabled();
    }
    const inputsys::InputControl* GetKey() override { return nullptr; }
};

// A prompt with a pad variant and a key variant, both active at first and neither a child of the
// prompt, so the switch alone decides which one shows.
struct SwitchScene {
    Ref<DeviceVariantSwitch> variantSwitch;
    Ref<RecordingGlyph> padGlyph;
    Ref<RecordingGlyph> keyGlyph;
    // Both devices are added before the constructor's body runs, so the pad exists when it is made
    // the current device there.
    inputsys::Gamepad* pad = inputsys::InputSystem::AddDevice<inputsys::Gamepad>();
    inputsys::Keyboard* keyboard = inputsys::InputSystem::AddDevice<inputsys::Keyboard>();

    SwitchScene() {
        auto object = GameObject::Create("Prompt");
        // Held inactive until Enable(), so that the variants, their glyphs and the current device
        // are in place when the switch wakes.
        object->SetActive(false);
        variantSwitch = object->AddComponent<DeviceVariantSwitch>();
        variantSwitch->gamepadVariant = GameObject::Create("Pad");
        variantSwitch->keyboardVariant = GameObject::Create("Keys");
        padGlyph = variantSwitch->gamepadVariant->AddComponent<RecordingGlyph>();
        keyGlyph = variantSwitch->keyboardVariant->AddComponent<RecordingGlyph>();
        InputHub::SetCurrentDevice(pad);
    }
    void Enable() { variantSwitch->gameObject()->SetActive(true); }
    bool PadShown() const { return variantSwitch->gamepadVariant->activeSelf(); }
    bool KeysShown() const { return variantSwitch->keyboardVariant->activeSelf(); }
};

TEST(DeviceVariantSwitchDevices, SwitchingToTheKeyboardSwapsTheVariantsAndHandsItTheDevice) {
    SwitchScene s;
    s.Enable();
    EXPECT_TRUE(s.PadShown()) << "the last-used device on enable";
    EXPECT_FALSE(s.KeysShown());
    ASSERT_FALSE(s.padGlyph->devices.empty());
    EXPECT_EQ(s.padGlyph->devices.back(), s.pad);

    // Raises the hub's event by hand with the keyboard as its argument, so no real key press is
    // needed.
    InputHub::DeviceChanged().Invoke(s.keyboard);
    EXPECT_FALSE(s.PadShown());
    EXPECT_TRUE(s.KeysShown());
    ASSERT_FALSE(s.keyGlyph->devices.empty());
    EXPECT_EQ(s.keyGlyph->devices.back(), s.keyboard);
    EXPECT_FALSE(s.keyGlyph->enabledWhenHanded) << "the glyph is disabled before it is handed the device";

    // An accelerometer is neither pad nor keyboard. The null device after it must be put up with
    // in the same way and keep the keyboard's variant.
    auto* other = inputsys::InputSystem::AddDevice<inputsys::Accelerometer>();
    InputHub::DeviceChanged().Invoke(other);
    InputHub::DeviceChanged().Invoke(nullptr);
    EXPECT_TRUE(s.KeysShown()) << "a device of neither family changes nothing";
    EXPECT_FALSE(s.PadShown());
}

TEST(DeviceVariantSwitchDevices, NotPlayingSubscribesNothingAndDisablingAlwaysUnsubscribes) {
    {
        // Must come before Enable(), since the switch decides on enabling whether to subscribe.
        // The flag is global, so it is set back before the second half, which needs play.
        Application::SetPlaying(false);
        SwitchScene s;
        s.Enable();
        InputHub::DeviceChanged().Invoke(s.keyboard);
        // Both variants were created active, so seeing both means that neither the enabling nor
        // the event touched them.
        EXPECT_TRUE(s.PadShown() && s.KeysShown()) << "no switch outside play: both variants as they were";
        EXPECT_TRUE(s.keyGlyph->enabled());
        Application::SetPlaying(true);
    }
    SwitchScene s;
    s.Enable();
    // Disables the component only; its object stays active, so the unsubscribing cannot come from
    // the object going inactive.
    s.variantSwitch->set_enabled(false);
    InputHub::DeviceChanged().Invoke(s.keyboard);
    EXPECT_TRUE(s.PadShown()) << "a disabled switch is no longer told, focus service or not";
    // Raising the event once more after the destruction shows that no handler of the destroyed
    // switch is left in it.
    Object::DestroyImmediate(s.variantSwitch->gameObject().get());
    EXPECT_NO_THROW(InputHub::DeviceChanged().Invoke(s.keyboard));
}

}  // namespace device_variant_switch_test
