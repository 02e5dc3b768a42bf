#pragma once

#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>

namespace orvane {

// The look a field scene is shown in: values 0 to 4.
enum class SceneVariant : int32_t {};

class ISceneVariantSource {
public:
    virtual ~ISceneVariantSource() = default;
    virtual SceneVariant GetVariant() const = 0;
};

// The current variant as a reactive value (an equal value publishes nothing).
class SceneVariantHolder : public ISceneVariantSource {
public:
    rx::ReactiveProperty<SceneVariant> Value;

    SceneVariantHolder() : Value(SceneVariant{0}) {}
    explicit SceneVariantHolder(SceneVariant initial) : Value(initial) {}

    SceneVariant GetVariant() const override { return Value.Value(); }
    void Set(SceneVariant variant) { Value.SetValue(variant); }
    void SetFrom(const ISceneVariantSource& source) { Set(source.GetVariant()); }
    // The changes from now on, without the current value.
    rx::Observable<SceneVariant> Changes() const { return Value.AsObservable().Skip(1); }
};

}  // namespace orvane
