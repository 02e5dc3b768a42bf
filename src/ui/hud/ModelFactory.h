#pragma once

#include <functional>
#include <utility>

namespace orvane {

// A factory with one method.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Get() = 0;
};

// The factory HUD hosts make their plain models through: each Get calls the stored function and
// returns what it made (nothing is cached).
template <class T>
class ModelFactory final : public IFactory<T> {
public:
    explicit ModelFactory(std::function<T()> create) : create_(std::move(create)) {}

    T Get() override { return create_(); }

private:
    std::function<T()> create_;
};

}  // namespace orvane
