/*
 * Writes the prefix followed by the application's version once, at start; without a text component
 * nothing happens. The prefix is a serialized field, so data can replace its default.
 */
#include "boot/title/VersionLabel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"
#include "ui/tmp/TMP_Text.h"

namespace orvane {

void VersionLabel::Start() {
    if (const auto text = gameObject()->GetComponent<ui::TMP_Text>()) text->set_text(Prefix + engine::Application::version());
}

void VersionLabel::DescribeFields(engine::Fields<VersionLabel>& f) { f("Prefix", &VersionLabel::Prefix); }

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::VersionLabel, VersionLabel)
