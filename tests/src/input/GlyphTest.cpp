/*
 * Checks the way from an input control to the picture that shows it. A glyph database holds
 * entries of a control path with four pictures, and two flags choose among the four; the registry
 * passes a request to the first registered database that supports the control's device. One test
 * loads the bundled databases, while others build small ones in memory whose pictures are told
 * apart by name. The last test covers the lookups that turn a key or button number into a control
 * of a given device.
 */
#include "boot/BootComponent.h"
#include "input/GlyphDatabase.h"
#include "input/GlyphProviderRegistry.h"
#include "input/InputDeviceQuery.h"

#include "addressables/Addressables.h"
#include "engine/Engine.h"
#include "engine/audio/MediaAssets.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputSystem.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

using engine::Ref;
using engine::Sprite;
using inputsys::InputSystem;

// The sprite has no texture, since the tests look only at whether it exists and what it is called.
Ref<Sprite> Picture(const std::string& name) {
    Ref<Sprite> sprite = Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), engine::Vector2(0.5f, 0.5f));
    sprite->set_name(name);
    return sprite;
}

// The digit at the end of a picture's name is its slot. The flags select it as 2 * first + second,
// so (true, false) gives slot 2, "south2".
GlyphEntry Entry(std::string path, const std::string& name) {
    return GlyphEntry{std::move(path), Picture(name + "0"), Picture(name + "1"), Picture(name + "2"), Picture(name + "3")};
}

// T decides which devices the database supports; the content is otherwise the same. The right
// stick pair is left unset on purpose of the tests, so GetRightStickSprite has nothing to give.
template <class T>
Ref<T> Database(std::vector<GlyphEntry> entries) {
    Ref<T> database = engine::ScriptableObject::CreateInstance<T>();
    database->MutableEntries() = std::move(entries);
    database->LeftStickPair() = GlyphSpritePair{Picture("left"), Picture("left-alt")};
    database->DpadPair() = GlyphSpritePair{Picture("dpad"), Picture("dpad-alt")};
    return database;
}

// Gives an empty or destroyed sprite a readable name, so a failed lookup can be compared and
// printed like the others.
std::string NameOf(const Ref<Sprite>& sprite) { return sprite ? sprite->name() : std::string("none"); }

class GlyphTest : public ::testing::Test {
protected:
    // Clears the input system, so devices added by an earlier test cannot influence a lookup.
    void SetUp() override { InputSystem::Reset(); }
};

TEST_F(GlyphTest, TheBundledDatabasesServeEachFamilyFromItsOwnPictures) {
    // The data path and the media kinds are set before Addressables starts and the first asset is
    // loaded. WaitForCompletion finishes each asynchronous step on the spot, so no frames have to
    // be run.
    engine::Application::SetDataPath(ORVANE_TEST_CONTENT);
    engine::MediaAssets::RegisterKinds();
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    for (std::string_view address : BootComponent::InputDisplayAssetNames) {
        auto database = addressables::Addressables::LoadAssetAsync<GlyphDatabase>(std::string(address)).WaitForCompletion();
        // Stops the test here, because an empty reference must not be registered and used below.
        ASSERT_TRUE(database) << address;
        GlyphProviderRegistry::Register(Ref<IGlyphProvider>(database));
    }
    ASSERT_EQ(GlyphProviderRegistry::Providers().size(), 4u);

    auto* dualShock = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* xinput = InputSystem::AddDevice<inputsys::XInputController>();
    auto* switchPro = InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto* mouse = InputSystem::AddDevice<inputsys::Mouse>();
    auto* joystick = InputSystem::AddDevice<inputsys::Joystick>();
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&dualShock->buttonSouth(), false, false)), "ds_cross");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&xinput->buttonSouth(), false, false)), "xi_a");
    // The Switch database names east A; it never falls back to the generic gamepad one.
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&switchPro->buttonEast(), true, true)), "sw_a");
    // The Switch database supports this pad but has no picture for the shoulder button. The
    // registry ends its search there and does not ask the next database.
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&switchPro->leftShoulder(), false, false)), "none");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&(*keyboard)[inputsys::Key::Space], false, false)), "km_space");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&mouse->leftButton(), false, false)), "km_mouse_left");
    // Get returns the left stick's picture, unlike GetDpad and GetRightStick, which say what they
    // return.
    EXPECT_EQ(NameOf(GlyphProviderRegistry::Get(dualShock, false)), "ds_left_stick");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetDpad(switchPro, true)), "sw_dpad");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetRightStick(xinput, false)), "xi_right_stick");
    // No bundled database serves a joystick, and the keyboard database has no stick pictures.
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&joystick->trigger(), false, false)), "none");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::Get(joystick, false)), "none");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::Get(keyboard, false)), "none");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::Get(nullptr, false)), "none");
}

TEST_F(GlyphTest, TheFlagsChooseThePictureAndTheEarlierMatchingEntryWins) {
    auto* pad = InputSystem::AddDevice<inputsys::XInputController>();
    // Entries 1 and 2 both match the south button of an XInput pad, as that pad is also a Gamepad.
    // Entry 1 wins by position, although entry 2 names the device more exactly.
    auto database = Database<GlyphTable2>({Entry("", "blank"), Entry("<Gamepad>/buttonSouth", "south"),
                                           Entry("<XInputController>/buttonSouth", "later"),
                                           Entry("*/buttonNorth", "north")});
    struct Case {
        bool first, second;
        const char* picture;
    };
    for (const Case& c : {Case{false, false, "south0"}, Case{false, true, "south1"}, Case{true, false, "south2"},
                          Case{true, true, "south3"}}) {
        Ref<Sprite> sprite;
        EXPECT_TRUE(database->TryGetSpriteForControl(&pad->buttonSouth(), c.first, c.second, sprite));
        EXPECT_EQ(NameOf(sprite), c.picture);
    }
    Ref<Sprite> sprite;
    EXPECT_TRUE(database->TryGetSpriteForControl(&pad->buttonNorth(), false, false, sprite));
    EXPECT_EQ(NameOf(sprite), "north0");
    // Nothing matches; an empty path matches nothing; no control.
    EXPECT_FALSE(database->TryGetSpriteForControl(&pad->buttonEast(), false, false, sprite));
    // The sprite still held "north0" from the call above, so a failed lookup must also clear the
    // output.
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(database->TryGetSpriteForControl(nullptr, false, false, sprite));
    // An empty slot and a destroyed picture give no picture.
    database->MutableEntries()[1].Picture1.reset();
    // Slot 1 of entry 1 is empty now. Entry 2 matches the same button and has a picture "later1",
    // but the search ends at the first matching entry, so the lookup fails.
    EXPECT_FALSE(database->TryGetSpriteForControl(&pad->buttonSouth(), false, true, sprite));
    // Here the reference stays in slot 2 while its object is gone; that has to count as an empty
    // slot.
    engine::Object::DestroyImmediate(database->MutableEntries()[1].Picture2.get());
    EXPECT_FALSE(database->TryGetSpriteForControl(&pad->buttonSouth(), true, false, sprite));
    EXPECT_FALSE(sprite);

    // By path text: ignoring case for the picture, exactly for Contains.
    EXPECT_EQ(NameOf(database->GetSpriteByName("<gamepad>/BUTTONSOUTH", true, true)), "south3");
    EXPECT_EQ(NameOf(database->GetSpriteByName("<Gamepad>/buttonEast", false, false)), "none");
    EXPECT_TRUE(database->Contains("<Gamepad>/buttonSouth"));
    EXPECT_FALSE(database->Contains("<gamepad>/buttonSouth"));
    // The entry with the blank path is counted too, although no control can match it.
    EXPECT_EQ(database->Entries().size(), 4u);
    EXPECT_EQ(NameOf(database->GetLeftStickSprite(true)), "left-alt");
    EXPECT_EQ(NameOf(database->GetDpadSprite(false)), "dpad");
    EXPECT_EQ(NameOf(database->GetRightStickSprite(false)), "none");
}

TEST_F(GlyphTest, EachDeviceClassIsServedByExactlyOneDatabaseAndOnlyTheFirstIsAsked) {
    auto* dualShock = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* xinput = InputSystem::AddDevice<inputsys::XInputController>();
    auto* generic = InputSystem::AddDevice<inputsys::Gamepad>();
    auto* switchPro = InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    auto* joystick = InputSystem::AddDevice<inputsys::Joystick>();
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto* mouse = InputSystem::AddDevice<inputsys::Mouse>();
    const std::vector<Ref<GlyphDatabase>> databases{
        Database<GlyphTable>({}), Database<GlyphTable2>({}), Database<GlyphTable3>({}),
        Database<JoystickGlyphDatabase>({}), Database<KeyboardMouseGlyphDatabase>({})};
    const std::vector<inputsys::InputDevice*> devices{dualShock, xinput, generic, switchPro, joystick, keyboard, mouse};
    // Which database serves which device, in the order above.
    const int served[] = {0, 1, 1, 2, 3, 4, 4};
    // Tries all 35 pairs of 7 devices and 5 databases. A database must support a device exactly
    // when its index equals served[d]; the generic pad, for example, has index 2 and belongs to
    // database 1 alone.
    for (size_t d = 0; d < devices.size(); ++d)
        for (size_t b = 0; b < databases.size(); ++b)
            EXPECT_EQ(databases[b]->Supports(devices[d]), static_cast<int>(b) == served[d]) << d << " " << b;
    for (const auto& database : databases) EXPECT_FALSE(database->Supports(nullptr));

    // The first provider that serves the device answers, even with nothing; registering twice keeps one.
    auto first = Database<GlyphTable2>({});
    // Supports the same devices as first but does have a picture, so the result tells which of the
    // two was asked.
    auto second = Database<GlyphTable2>({Entry("<Gamepad>/buttonSouth", "south")});
    GlyphProviderRegistry::Register(Ref<IGlyphProvider>(first));
    GlyphProviderRegistry::Register(Ref<IGlyphProvider>(second));
    GlyphProviderRegistry::Register(Ref<IGlyphProvider>(first));
    EXPECT_EQ(GlyphProviderRegistry::Providers().size(), 2u);
    // Also shows that registering first again did not move it to the end: second would then be
    // asked before it and return "south0".
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&xinput->buttonSouth(), false, false)), "none");
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(nullptr, false, false)), "none");
    // A destroyed database is passed over.
    engine::Object::DestroyImmediate(first.get());
    // With first gone, second is the earliest provider left that supports the pad.
    EXPECT_EQ(NameOf(GlyphProviderRegistry::GetSprite(&xinput->buttonSouth(), false, false)), "south0");
}

TEST_F(GlyphTest, ControlsByKey) {
    auto* mouse = InputSystem::AddDevice<inputsys::Mouse>();
    auto* keyboard = InputSystem::AddDevice<inputsys::Keyboard>();
    auto* pad = InputSystem::AddDevice<inputsys::DualShockGamepad>();
    auto* switchPro = InputSystem::AddDevice<inputsys::SwitchProControllerHID>();
    using Q = InputDeviceQuery;
    EXPECT_EQ(Q::GetMouseButton(inputsys::MouseButton::Back, mouse), &mouse->backButton());
    // 5 is no mouse button. Numbers outside the enum give null rather than an exception, here and
    // for the gamepad's 14 below.
    EXPECT_EQ(Q::GetMouseButton(static_cast<inputsys::MouseButton>(5), mouse), nullptr);
    EXPECT_EQ(Q::GetChildControl(inputsys::Key::Space, keyboard), &keyboard->spaceKey());
    EXPECT_EQ(Q::GetChildControl(inputsys::Key::None, keyboard), nullptr);
    EXPECT_EQ(Q::GetGamepadButton(inputsys::GamepadButton::LeftStick, pad), &pad->leftStickButton());
    EXPECT_EQ(Q::GetGamepadButton(inputsys::GamepadButton::RightTrigger, pad), &pad->rightTrigger());
    EXPECT_EQ(Q::GetGamepadButton(static_cast<inputsys::GamepadButton>(14), pad), nullptr);

    // One number is read as a key of two separate enums, so a row holds the control expected from
    // each pad.
    struct Case {
        int32_t key;
        inputsys::InputControl* dualShock;
        inputsys::InputControl* switchPro;
    };
    // The two enums agree on the dpad and the sticks but not on all face buttons: 15 is the north
    // button on the DualShock and the east one on the Switch pad. 25 exists only for the Switch
    // pad, as its home button, while 26 and -1 lie outside both ranges and give null.
    const Case cases[] = {
        {0, &pad->dpad(), &switchPro->dpad()},
        {4, &pad->dpad().right(), &switchPro->dpad().right()},
        {5, &pad->leftStick(), &switchPro->leftStick()},
        {7, &pad->leftStick().down(), &switchPro->leftStick().down()},
        {13, &pad->rightStick().left(), &switchPro->rightStick().left()},
        {15, &pad->buttonNorth(), &switchPro->buttonEast()},
        {16, &pad->buttonEast(), &switchPro->buttonSouth()},
        {17, &pad->buttonSouth(), &switchPro->buttonNorth()},
        {18, &pad->buttonWest(), &switchPro->buttonWest()},
        {22, &pad->rightTrigger(), &switchPro->rightTrigger()},
        {23, &pad->shareButton(), &switchPro->selectButton()},
        {24, &pad->optionsButton(), &switchPro->startButton()},
        {25, nullptr, &switchPro->homeButton()},
        {26, nullptr, nullptr},
        {-1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The key is printed on failure, since it identifies the row.
        EXPECT_EQ(Q::GetDualShockControl(static_cast<DualShockGlyphKey>(c.key), pad), c.dualShock) << c.key;
        EXPECT_EQ(Q::GetSwitchControl(static_cast<SwitchGlyphKey>(c.key), switchPro), c.switchPro) << c.key;
    }

    // No device: nothing, whatever the key.
    EXPECT_EQ(Q::GetMouseButton(inputsys::MouseButton::Left, nullptr), nullptr);
    EXPECT_EQ(Q::GetChildControl(inputsys::Key::Space, nullptr), nullptr);
    EXPECT_EQ(Q::GetGamepadButton(inputsys::GamepadButton::South, nullptr), nullptr);
    EXPECT_EQ(Q::GetDualShockControl(DualShockGlyphKey::Cross, nullptr), nullptr);
    EXPECT_EQ(Q::GetSwitchControl(SwitchGlyphKey::Home, nullptr), nullptr);
}

}  // namespace
}  // namespace orvane
