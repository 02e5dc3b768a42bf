/*
 * Lists the fields of a character script entry for serialization; the set cached by ContainsName
 * is left out, being rebuilt from Names when needed.
 */
#include "field/area/CharacterScriptEntry.h"

#include "foundation/scripting/EventScriptAsset.h"

#include "engine/serialization/Fields.h"

namespace orvane {

void CharacterScriptEntry::DescribeFields(engine::Fields<CharacterScriptEntry>& f) {
    using E = CharacterScriptEntry;
    f("Script", &E::Script)("Number", &E::Number)("Names", &E::Names)("TextList2", &E::TextList2)(
        "TextList3", &E::TextList3)("IntList1", &E::IntList1)("IntList2", &E::IntList2)("IntList3", &E::IntList3)(
        "IntList4", &E::IntList4);
}

}  // namespace orvane
