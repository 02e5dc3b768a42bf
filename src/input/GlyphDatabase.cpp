/*
 * Finds button pictures in a glyph asset and decides which input devices each kind of asset
 * serves. Both sprite lookups scan the entries in order, stop at the first path that fits and pass
 * that entry to Found, which picks one of its four pictures from the two flags. The Supports
 * overrides go by the device's dynamic type, and the field lists tie the members to the names used
 * for content.
 */
#include "input/GlyphDatabase.h"

#include "foundation/core/text/TextUtil.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "inputsys/Gamepad.h"
#include "inputsys/InputControlPath.h"
#include "inputsys/Joystick.h"
#include "inputsys/Keyboard.h"
#include "inputsys/Mouse.h"

namespace orvane {

namespace {

// A class derived from T also counts as T, and a null device gives false, so the Supports
// overrides need no null check.
template <class T>
bool IsDevice(const inputsys::InputDevice* device) {
    return dynamic_cast<const T*>(device) != nullptr;
}

}  // namespace

void GlyphSpritePair::DescribeFields(engine::Fields<GlyphSpritePair>& f) {
    f("Plain", &GlyphSpritePair::Plain)("Alternate", &GlyphSpritePair::Alternate);
}

const engine::Ref<engine::Sprite>& GlyphEntry::Picture(bool firstFlag, bool secondFlag) const {
    // The sum runs from 0 to 3: first flag set and second clear gives 2 * 1 + 0 = 2, so Picture2.
    // Only 3 reaches default. The returned reference points into this entry and lasts no longer
    // than it.
    switch (2 * static_cast<int>(firstFlag) + static_cast<int>(secondFlag)) {
        case 0: return Picture0;
        case 1: return Picture1;
        case 2: return Picture2;
        default: return Picture3;
    }
}

void GlyphEntry::DescribeFields(engine::Fields<GlyphEntry>& f) {
    f("Path", &GlyphEntry::Path)("Picture0", &GlyphEntry::Picture0)("Picture1", &GlyphEntry::Picture1)(
        "Picture2", &GlyphEntry::Picture2)("Picture3", &GlyphEntry::Picture3);
}

bool GlyphDatabase::Found(const GlyphEntry& entry, bool firstFlag, bool secondFlag,
                          engine::Ref<engine::Sprite>& sprite) {
    // Written before the check, so after a false result the output may still hold a reference that
    // is not alive. Go by the return value.
    sprite = entry.Picture(firstFlag, secondFlag);
    return sprite.alive();
}

bool GlyphDatabase::TryGetSpriteForControl(const inputsys::InputControl* control, bool firstFlag, bool secondFlag,
                                           engine::Ref<engine::Sprite>& sprite) const {
    sprite.reset();
    if (!control) return false;
    for (const GlyphEntry& entry : entries_) {
        // An empty path is skipped before it reaches the matcher.
        if (entry.Path.empty() || !inputsys::InputControlPath::Matches(entry.Path, control)) continue;
        // The first match ends the search even when its picture is missing, so entry order
        // matters: an earlier, broader path hides a later, narrower one.
        return Found(entry, firstFlag, secondFlag, sprite);
    }
    return false;
}

bool GlyphDatabase::TryGetSprite(std::string_view path, bool firstFlag, bool secondFlag,
                                 engine::Ref<engine::Sprite>& sprite) const {
    sprite.reset();
    for (const GlyphEntry& entry : entries_) {
        // Unlike the control lookup, this does not skip empty paths, so an empty text finds an
        // entry whose path is empty.
        if (!TextUtil::EqualsIgnoreCase(entry.Path, path)) continue;
        return Found(entry, firstFlag, secondFlag, sprite);
    }
    return false;
}

engine::Ref<engine::Sprite> GlyphDatabase::GetSpriteByName(std::string_view path, bool firstFlag,
                                                           bool secondFlag) const {
    engine::Ref<engine::Sprite> sprite;
    // A failed lookup returns a fresh empty reference, not whatever Found left in the local.
    return TryGetSprite(path, firstFlag, secondFlag, sprite) ? sprite : engine::Ref<engine::Sprite>();
}

// Looks at paths alone, so true does not promise a picture, and a path differing only in case is
// missed here though TryGetSprite finds it.
bool GlyphDatabase::Contains(std::string_view path) const {
    for (const GlyphEntry& entry : entries_)
        if (entry.Path == path) return true;
    return false;
}

void GlyphDatabase::DescribeFields(engine::Fields<GlyphDatabase>& f) {
    f("Dpad", &GlyphDatabase::dpad_)("LeftStick", &GlyphDatabase::leftStick_)(
        "RightStick", &GlyphDatabase::rightStick_)("Entries", &GlyphDatabase::entries_);
}

bool GlyphTable::Supports(const inputsys::InputDevice* device) const { return IsDevice<inputsys::DualShockGamepad>(device); }

// The two exclusions keep this table from overlapping GlyphTable and GlyphTable3, so the order in
// which the three are registered does not affect which one serves a pad.
bool GlyphTable2::Supports(const inputsys::InputDevice* device) const {
    return IsDevice<inputsys::Gamepad>(device) && !IsDevice<inputsys::DualShockGamepad>(device) &&
           !IsDevice<inputsys::SwitchProControllerHID>(device);
}

bool GlyphTable3::Supports(const inputsys::InputDevice* device) const {
    return IsDevice<inputsys::SwitchProControllerHID>(device);
}

bool JoystickGlyphDatabase::Supports(const inputsys::InputDevice* device) const {
    return IsDevice<inputsys::Joystick>(device);
}

bool KeyboardMouseGlyphDatabase::Supports(const inputsys::InputDevice* device) const {
    return IsDevice<inputsys::Keyboard>(device) || IsDevice<inputsys::Mouse>(device);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::GlyphTable, GlyphTable)
ENGINE_REGISTER_TYPE_NAMED(orvane::GlyphTable2, GlyphTable2)
ENGINE_REGISTER_TYPE_NAMED(orvane::GlyphTable3, GlyphTable3)
ENGINE_REGISTER_TYPE_NAMED(orvane::JoystickGlyphDatabase, JoystickGlyphDatabase)
ENGINE_REGISTER_TYPE_NAMED(orvane::KeyboardMouseGlyphDatabase, KeyboardMouseGlyphDatabase)
