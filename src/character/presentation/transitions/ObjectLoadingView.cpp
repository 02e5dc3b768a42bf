/*
 * Switches the object's active state together with the shown flag; ShownObject must be assigned
 * before Show or Hide runs.
 */
#include "character/presentation/transitions/ObjectLoadingView.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ObjectLoadingView::Show() {
    ShownObject->SetActive(true);
    shown_ = true;
}

void ObjectLoadingView::Hide() {
    ShownObject->SetActive(false);
    shown_ = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ObjectLoadingView, ObjectLoadingView)
