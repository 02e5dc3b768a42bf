#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/serialization/Fields.h"
#include "presentation/hud/TargetNameLabel.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

class CharacterBase;
class CharacterMarkerHost;

// The name on a character marker's window, in the special style for featured bodies.
class CharacterMarkerLabel : public engine::MonoBehaviour {
public:
    // The string table of the names (the one the name labels read).
    static constexpr const char* NameTable = TargetNameLabel::kNameTable;
    static constexpr engine::Color SpecialColour{252.0f / 255.0f, 220.0f / 255.0f, 254.0f / 255.0f, 1.0f};

    engine::Ref<ui::TMP_Text> nameText;
    engine::Color savedColour;
    bool colourSaved = false;

    // Names the label after the character and styles it by its body row.
    void Init(const CharacterBase& character, CharacterMarkerHost& host);
    void ApplyStyleA(CharacterMarkerHost& host);
    void ApplyStyleB(CharacterMarkerHost& host);

    static void DescribeFields(engine::Fields<CharacterMarkerLabel>& f) { f("nameText", &CharacterMarkerLabel::nameText); }
};

}  // namespace orvane
