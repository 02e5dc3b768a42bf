#pragma once

#include "input/GlyphEntry.h"
#include "input/GlyphSpritePair.h"
#include "input/IGlyphProvider.h"

#include "engine/core/ScriptableObject.h"

#include <string_view>
#include <vector>

namespace orvane {

// A data asset of button glyphs for one family of devices: entries keyed by input control path and
// the pictures of the whole D-pad and sticks. The subclasses decide which devices they serve.
class GlyphDatabase : public engine::ScriptableObject, public IGlyphProvider {
public:
    engine::Ref<engine::Sprite> GetDpadSprite(bool alternate) const override { return dpad_.Get(alternate); }
    engine::Ref<engine::Sprite> GetLeftStickSprite(bool alternate) const override { return leftStick_.Get(alternate); }
    engine::Ref<engine::Sprite> GetRightStickSprite(bool alternate) const override {
        return rightStick_.Get(alternate);
    }
    // The first entry whose path matches the control (an empty path matches nothing).
    bool TryGetSpriteForControl(const inputsys::InputControl* control, bool firstFlag, bool secondFlag,
                                engine::Ref<engine::Sprite>& sprite) const override;
    // The first entry whose path equals the text, ignoring case.
    bool TryGetSprite(std::string_view path, bool firstFlag, bool secondFlag, engine::Ref<engine::Sprite>& sprite) const;
    engine::Ref<engine::Sprite> GetSpriteByName(std::string_view path, bool firstFlag, bool secondFlag) const;
    // Whether an entry has exactly this path (case-sensitive).
    bool Contains(std::string_view path) const;
    const std::vector<GlyphEntry>& Entries() const { return entries_; }

    // Code-built databases (tests, tools); content fills the fields through the field list.
    GlyphSpritePair& DpadPair() { return dpad_; }
    GlyphSpritePair& LeftStickPair() { return leftStick_; }
    GlyphSpritePair& RightStickPair() { return rightStick_; }
    std::vector<GlyphEntry>& MutableEntries() { return entries_; }

    static void DescribeFields(engine::Fields<GlyphDatabase>& f);

private:
    static bool Found(const GlyphEntry& entry, bool firstFlag, bool secondFlag, engine::Ref<engine::Sprite>& sprite);

    GlyphSpritePair dpad_;
    GlyphSpritePair leftStick_;
    GlyphSpritePair rightStick_;
    std::vector<GlyphEntry> entries_;
};

// DualShock pads.
class GlyphTable : public GlyphDatabase {
public:
    bool Supports(const inputsys::InputDevice* device) const override;
};

// Every other gamepad (XInput and the rest), but neither DualShock nor Switch Pro.
class GlyphTable2 : public GlyphDatabase {
public:
    bool Supports(const inputsys::InputDevice* device) const override;
};

// Switch Pro controllers.
class GlyphTable3 : public GlyphDatabase {
public:
    bool Supports(const inputsys::InputDevice* device) const override;
};

class JoystickGlyphDatabase : public GlyphDatabase {
public:
    bool Supports(const inputsys::InputDevice* device) const override;
};

class KeyboardMouseGlyphDatabase : public GlyphDatabase {
public:
    bool Supports(const inputsys::InputDevice* device) const override;
};

}  // namespace orvane
