#pragma once

#include "foundation/parameters/BodyBasicParameters.h"
#include "gameplay/stats/BodySubParameters.h"
#include "foundation/parameters/CharacterParameterCalculator.h"
#include "gameplay/stats/SoulParameters.h"

#include "engine/core/MonoBehaviour.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <array>
#include <memory>
#include <string>

namespace orvane {

// A parameter set of its own: a fresh calculator, basic values all 1 and soul values all 1 with three
// empty sub-records.
struct ParameterModelSet {
    std::shared_ptr<CharacterParameterCalculator> Calculator = std::make_shared<CharacterParameterCalculator>();
    BodyBasicParameters Basic{1, 1, 1, 1};
    SoulParameters Soul{1, 1, 1, 1, 1};
    std::array<BodySubParameters, 3> SubRecords{};
};

// A reactive name and the parameter set rebuilt whenever the name is set.
class ParameterModelHolder {
public:
    static constexpr const char* FixedName = "Parameter";

    rx::ReactiveProperty<std::string> Name{FixedName};
    std::shared_ptr<ParameterModelSet> Parameters = std::make_shared<ParameterModelSet>();

    void SetName(const std::string& name) {
        Name.SetValue(name);
        Parameters = std::make_shared<ParameterModelSet>();
    }
};

// Owns a parameter model whose name it holds at the fixed name: from its start, any other name is
// set back at once.
class ParameterModelComponent : public engine::MonoBehaviour {
public:
    ParameterModelHolder Model;

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

}  // namespace orvane
