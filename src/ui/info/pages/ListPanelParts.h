/*
 * Small helpers for list panels that fill a scroll view with rows: setting optional texts and
 * objects, finding the parent for the rows, and removing them. Empty references are accepted and
 * skipped. DestroyRows removes just the rows in the given list, while DestroyChildren empties the
 * whole content.
 */
#pragma once
// Shared steps of the list panels.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/tmp/TMP_Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::listparts {

inline void SetText(const engine::Ref<ui::TMP_Text>& text, std::string_view value) {
    if (text) text->set_text(std::string(value));
}

inline void SetActive(const engine::Ref<engine::Component>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// The transform the rows go under: the container's content.
inline engine::Transform* ContentOf(const engine::Ref<ui::ScrollRect>& container) {
    return container && container->content() ? container->content().get() : nullptr;
}

template <class Row>
void DestroyRows(std::vector<engine::Ref<Row>>& rows) {
    for (const auto& row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    rows.clear();
}

inline void DestroyChildren(const engine::Ref<ui::ScrollRect>& container) {
    engine::Transform* content = ContentOf(container);
    if (!content) return;
    // Counting down keeps the indices still to visit valid even if a destroyed child leaves the
    // list at once.
    for (int i = content->childCount() - 1; i >= 0; --i) engine::Object::Destroy(content->GetChild(i)->gameObject());
}

}  // namespace orvane::listparts
