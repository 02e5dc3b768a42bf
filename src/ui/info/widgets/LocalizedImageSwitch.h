#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "ui/Image.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// Shows one of the two localized caption images of its index, at the sprite's native size; an
// image that is not found leaves the target as it is.
class LocalizedImageSwitch : public engine::MonoBehaviour {
public:
    engine::Ref<ui::Image> TargetImage;
    std::int32_t Index = 0;

    void ShowFirst();
    void ShowSecond();

    static void DescribeFields(engine::Fields<LocalizedImageSwitch>& f);

private:
    void Show(bool flag);
};

}  // namespace orvane
