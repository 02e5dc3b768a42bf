#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class DirectionArrowModel;
class DirectionArrowView;

// Hands the guide's direction to the arrow view.
class DirectionArrowBinder : public engine::MonoBehaviour {
public:
    std::shared_ptr<DirectionArrowModel> model;
    engine::Ref<DirectionArrowView> view;

    static void DescribeFields(engine::Fields<DirectionArrowBinder>& f);

protected:
    void Start() override;
};

}  // namespace orvane
