/*
 * Checks an image that shows the glyph of a control for the current input device: how the sprite
 * is sized, which control is chosen for a device, and when the picture is redrawn. The fixture
 * resets the input system and loads the glyph databases before each test. A test then builds an
 * inactive glyph, sets its codes, activates it and compares the name of the sprite shown.
 */
#include "presentation/widgets/DeviceGlyphImage.h"

#include "boot/BootComponent.h"
#include "input/GlyphDatabase.h"
#include "input/GlyphProviderRegistry.h"
#include "input/InputHub.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using engine::GameObject;
using engine::Player;
using engine::Ref;
using engine::Sprite;
using engine::Vector2;
using inputsys::InputSystem;

// The sprite has no texture and a centred pivot; its size is what the fitting tests need.
Ref<Sprite> Picture(float width, float height) {
    return Sprite::Create(nullptr, engine::Rect(0, 0, width, height), Vector2(0.5f, 0.5f));
}

// The enabled flag is tested first, so an image that is switched off reads as hidden even if it
// still holds a sprite.
std::string Shown(const ui::Image& image) {
    if (!image.enabled()) return "hidden";
    return image.sprite() ? image.sprite()->name() : "none";
}

// A glyph component on a UI object of its own, not yet enabled.
Ref<DeviceGlyphImage> Glyph() {
    auto object = GameObject::Create("Glyph");
    // Deactivated before the components are added, so that nothing is enabled or drawn until the
    // test has set its codes and activates the object.
    object->SetActive(false);
    ui::EnsureRectTransform(object.get());
    object->AddComponent<ui::Image>();
    return object->AddComponent<DeviceGlyphImage>();
}

class GlyphImageTest : public ::testing::Test {
protected:
    // The order matters: the data path and the asset kinds are set before Addressables starts, and
    // the databases are loaded after it. The loads are waited for, so the providers are registered
    // when a test begins.
    void SetUp() override {
        InputSystem::Reset();
        engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
        engine::MediaAssets::RegisterKinds();
        addressables::Addressables::InitializeAsync().WaitForCompletion();
        for (std::string_view address : BootComponent::InputDisplayAssetNames) {
            auto database =
                addressables::Addressables::LoadAssetAsync<GlyphDatabase>(std::string(address)).WaitForCompletion();
            GlyphProviderRegistry::Register(Ref<IGlyphProvider>(database));
        }
        // Comes last so that messages logged during the loading do not enter the warning count
        // that a test compares.
        engine::Debug::ClearCaptured();
    }
};

TEST_F(GlyphImageTest, SizesTheSpriteNativelyOrToTheTargetHeight) {
    auto glyph = Glyph();
    glyph->gameObject()->SetActive(true);
    ui::Image& image = *glyph->Image;
    ui::RectTransform& rect = *image.rectTransform();
    // The anchors start apart on both axes, so that their collapse can be seen.
    rect.set_anchorMin(Vector2(0.2f, 0.3f));
    rect.set_anchorMax(Vector2(0.8f, 0.9f));

    glyph->TargetHeight = 40.0f;
    // A height of 32 brought to 40 is a factor of 1.25, so the width goes from 64 to 80.
    glyph->SetSprite(Picture(64, 32));
    EXPECT_TRUE(image.enabled());
    EXPECT_EQ(rect.sizeDelta(), Vector2(80, 40));
    EXPECT_EQ(rect.anchorMax(), rect.anchorMin()) << "the anchors collapse";

    glyph->NativeSize = true;
    // The target height is still 40 and would give 100 by 40, so 50 by 20 shows that the native
    // size was used.
    glyph->SetSprite(Picture(50, 20));
    EXPECT_EQ(rect.sizeDelta(), Vector2(50, 20)) << "native size wins over the target height";

    glyph->NativeSize = false;
    // A negative target height turns the fitting off, and the size left by the previous sprite
    // stays.
    glyph->TargetHeight = -1.0f;
    glyph->SetSprite(Picture(10, 10));
    EXPECT_EQ(rect.sizeDelta(), Vector2(50, 20)) << "no target height, no fitting";

    glyph->SetSprite({});
    EXPECT_EQ(Shown(image), "hidden");
    EXPECT_FALSE(image.sprite());
}

TEST_F(GlyphImageTest, ASpriteWithoutHeightOrAZeroFactorKeepsTheSize) {
    auto glyph = Glyph();
    glyph->gameObject()->SetActive(true);
    ui::RectTransform& rect = *glyph->Image->rectTransform();
    rect.set_sizeDelta(Vector2(12, 34));
    glyph->TargetHeight = 40.0f;
    // A sprite of height 0 gives no usable factor for a target height of 40, so the size set above
    // is kept and a warning is logged.
    glyph->SetSprite(Picture(64, 0));
    EXPECT_EQ(rect.sizeDelta(), Vector2(12, 34));
    glyph->Image->set_pixelsPerUnitMultiplier(1.0f);
    auto canvasObject = GameObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<ui::Canvas>();
    // With 0 reference pixels per unit the scale factor becomes zero. The multiplier of 1 set
    // above leaves the canvas as the cause.
    canvas->set_referencePixelsPerUnit(0.0f);
    // The glyph has to be under the canvas for its reference value to apply.
    glyph->transform()->SetParent(canvasObject->transformPtr(), false);
    glyph->SetSprite(Picture(64, 32));
    EXPECT_EQ(rect.sizeDelta(), Vector2(12, 34));
    EXPECT_TRUE(glyph->Image->enabled()) << "the sprite is still shown";
    // One warning for each of the two sprites that could not be fitted.
    EXPECT_EQ(engine::Debug::CountOf(engine::LogType::Warning), 2u);
}

// The control chosen per device family with the constructor's codes, and with the family codes.
TEST_F(GlyphImageTest, ChoosesTheControlByDeviceFamily) {
    auto* dualShock = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* switchPro = InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    auto* xinput = InputSystem::AddDevice<inputsys::XInputController>();
    auto* mouse = InputSystem::AddDevice<inputsys::Mouse>();
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto glyph = Glyph();
    // An enabled glyph would put off its answer for a keyboard, as the test of the waiting frame
    // shows.
    glyph->set_enabled(false);  // disabled: keyboard and mouse answer at once
    EXPECT_EQ(glyph->GetControl(nullptr), nullptr);
    EXPECT_EQ(glyph->GetControl(dualShock), &dualShock->buttonSouth()) << "generic code 6";
    EXPECT_EQ(glyph->GetControl(switchPro), &switchPro->buttonSouth());
    EXPECT_EQ(glyph->GetControl(xinput), &xinput->buttonSouth());
    EXPECT_EQ(glyph->GetControl(keyboard), &(*keyboard)[inputsys::Key::A]);
    EXPECT_EQ(glyph->GetControl(mouse), &(*keyboard)[inputsys::Key::A]) << "a mouse shows the first keyboard's key";

    // From here on the gamepads are looked up by the code of their own family, and the mouse
    // button is preferred to the key.
    glyph->PreferGenericGamepadGlyph = false;
    glyph->OtherGamepadCode = static_cast<int32_t>(inputsys::GamepadButton::Start);
    glyph->PreferMouseGlyph = true;
    EXPECT_EQ(glyph->GetControl(dualShock), &dualShock->buttonNorth()) << "Triangle";
    EXPECT_EQ(glyph->GetControl(switchPro), &switchPro->buttonNorth()) << "X";
    EXPECT_EQ(glyph->GetControl(xinput), &xinput->startButton());
    // The device asked about is the keyboard, yet the control returned belongs to the mouse.
    EXPECT_EQ(glyph->GetControl(keyboard), &mouse->leftButton());
    EXPECT_FALSE(glyph->RefreshPending());
}

TEST_F(GlyphImageTest, AKeyboardGlyphWaitsAFrameAndADeviceChangeRedraws) {
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto* pad = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    // The device and the code are set before the activation, because activating is what starts the
    // first drawing.
    InputHub::SetCurrentDevice(keyboard);
    auto glyph = Glyph();
    glyph->KeyboardCode = static_cast<int32_t>(inputsys::Key::Space);
    glyph->gameObject()->SetActive(true);
    EXPECT_TRUE(glyph->RefreshPending());
    EXPECT_FALSE(glyph->Image->sprite()) << "nothing drawn yet";
    // The drawing that was put off takes place in this frame.
    Player::Step();
    EXPECT_FALSE(glyph->RefreshPending());
    EXPECT_EQ(Shown(*glyph->Image), "km_space");

    // A gamepad glyph is drawn during the event itself, with no step in between.
    InputHub::DeviceChanged().Invoke(pad);
    EXPECT_EQ(Shown(*glyph->Image), "ds_cross");
    // Deactivating the object does not switch off the image component's own flag, so Shown still
    // reports the last sprite.
    glyph->gameObject()->SetActive(false);
    InputHub::DeviceChanged().Invoke(keyboard);
    EXPECT_EQ(Shown(*glyph->Image), "ds_cross") << "a disabled glyph does not follow";
}

TEST_F(GlyphImageTest, AControlWithoutAGlyphHidesTheImage) {
    auto* pad = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    InputHub::SetCurrentDevice(pad);
    auto glyph = Glyph();
    // The loaded databases give no sprite for this control, so the image is hidden, not left
    // showing an empty picture.
    glyph->GenericGamepadCode = static_cast<int32_t>(inputsys::GamepadButton::LeftShoulder);
    glyph->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(*glyph->Image), "hidden");
}

}  // namespace
}  // namespace orvane
