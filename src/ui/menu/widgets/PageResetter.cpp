#include "ui/menu/widgets/PageResetter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PageResetter, PageResetter)

namespace orvane {

void PageResetter::ShowFirst() {
    if (Object1) Object1->SetActive(true);
    for (const auto* object : {&Object2, &Object3, &Object4, &Object5, &Object6})
        if (*object) (*object)->SetActive(false);
}

void PageResetter::DescribeFields(engine::Fields<PageResetter>& f) {
    using P = PageResetter;
    f("Object1", &P::Object1)("Object2", &P::Object2)("Object3", &P::Object3)("Object4", &P::Object4)(
        "Object5", &P::Object5)("Object6", &P::Object6);
}

void PageResetter::RegisterMessages(engine::MessageTable<PageResetter>& m) {
    m.Add("ShowFirst", &PageResetter::ShowFirst);
}

}  // namespace orvane
