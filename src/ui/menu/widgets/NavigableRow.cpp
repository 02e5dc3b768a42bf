#include "ui/menu/widgets/NavigableRow.h"

#include "ui/info/text/MenuTextKeys.h"
#include "ui/menu/widgets/VerticalNavigation.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::NavigableRow, NavigableRow)

namespace orvane {

void NavigableRow::SetData(Combination record) {
    record_ = record;
    SetRevealed(false);
}

void NavigableRow::SetRevealed(bool revealed) {
    revealed_ = revealed;
    if (!Button) return;
    Button->SetLabelText(revealed && record_ ? MenuTextKeys::GetMealName(record_->Id())
                                             : std::string(MenuTextKeys::MissingTextFallback));
}

void NavigableRow::SetVerticalNavigation(const engine::Ref<NavigableRow>& above, const engine::Ref<NavigableRow>& below) {
    if (!Button) return;
    SetExplicitVerticalNavigation(*Button, above ? engine::Ref<ui::Selectable>(above->Button) : nullptr,
                                  below ? engine::Ref<ui::Selectable>(below->Button) : nullptr);
}

void NavigableRow::DescribeFields(engine::Fields<NavigableRow>& f) { f("Button", &NavigableRow::Button); }

}  // namespace orvane
