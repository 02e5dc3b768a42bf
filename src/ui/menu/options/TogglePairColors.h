#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

class CursorTargetHighlight;

// Paints a pair of on/off labels: the first highlighted, the second dimmed.
class TogglePairColors : public engine::MonoBehaviour {
public:
    engine::Ref<CursorTargetHighlight> FirstButton;
    engine::Ref<CursorTargetHighlight> SecondButton;

    // A missing label is skipped.
    void Apply();

    static void DescribeFields(engine::Fields<TogglePairColors>& f);
    static void RegisterMessages(engine::MessageTable<TogglePairColors>& m);
};

}  // namespace orvane
