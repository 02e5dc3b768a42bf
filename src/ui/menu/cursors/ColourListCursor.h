#pragma once

#include "presentation/focus/MenuCursorBase.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace orvane {

class CursorTargetHighlight;

// A cursor over a fixed list that marks the selected entry by colour: the lit entry takes the
// selected colour, every other entry the normal one.
class ColourListCursor : public MenuCursorBase {
public:
    static constexpr const char* MissingEntryFormat = "ColourListCursor: entry {} is missing";

    std::vector<engine::Ref<CursorTargetHighlight>> Entries;
    engine::Color SelectedColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color NormalColour{1.0f, 1.0f, 1.0f, 1.0f};

    const engine::Ref<CursorTargetHighlight>& LitEntry() const { return lit_; }

    // Binds, lights entry 0 and resets the selection; with no entries it only binds.
    void BindInput() override;
    void UnbindInput() override;
    void Select(const engine::Ref<engine::GameObject>& item) override;

    // Opening only binds the input.
    void OnEnable() override { BindInput(); }

    static void DescribeFields(engine::Fields<ColourListCursor>& f);

private:
    void Tint(const engine::Ref<CursorTargetHighlight>& entry, const engine::Color& colour) const;

    engine::Ref<CursorTargetHighlight> lit_;
};

}  // namespace orvane
