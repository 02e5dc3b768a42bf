#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/info/widgets/FlagGatedBehaviour.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/tmp/TMP_Text.h"

namespace engine {
template <class T>
class Fields;
template <class T>
class MessageTable;
}  // namespace engine

namespace orvane {

// A chart list row's button: once selected it shows its title, text and picture in the page's
// shared widgets (nothing until it has a picture); it also switches on its decorations, some only
// once their flag is raised.
class ChartEntryButton : public ui::Button {
public:
    static constexpr const char* DefaultTitle = "-";
    static constexpr const char* DefaultText = "-";
    static constexpr const char* NoPictureLog = "ChartEntryButton: no chart picture at {}";

    engine::Ref<engine::Behaviour> Frame;
    engine::Ref<ui::TMP_Text> SharedTitle;
    engine::Ref<ui::TMP_Text> SharedText;
    engine::Ref<engine::Behaviour> Accent;
    engine::Ref<ui::Image> SharedImage;
    std::vector<engine::Ref<engine::Behaviour>> Decorations;
    std::vector<FlagGatedBehaviour> FlagDecorations;
    std::string Title = DefaultTitle;
    std::string Text = DefaultText;
    engine::Ref<engine::Sprite> Picture;

    std::int32_t Order() const { return order_; }
    void SetOrder(std::int32_t order) { order_ = order; }

    void SetTexts(std::string title, std::string text);
    // The chart picture of the key, loaded synchronously; a key with no picture logs a warning and
    // leaves the row without one.
    void LoadPicture(const std::string& key);
    // The frame (with an image as target graphic), the accent and every decoration on.
    void ShowDecorations();
    void ApplyFlagDecorations();

    static void DescribeFields(engine::Fields<ChartEntryButton>& f);
    // The page prefabs wire the picture load and the decorations to UI events by name.
    static void RegisterMessages(engine::MessageTable<ChartEntryButton>& m);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    std::int32_t order_ = 0;
};

}  // namespace orvane
