#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane {

template <class T>
using RowPredicate = std::function<bool(const T&)>;

// The typed face of a table repository, for row type T.
template <class T>
class IRowRepository {
public:
    virtual ~IRowRepository() = default;
    // Every row, sources in registration order; the same live view on every call.
    virtual const std::vector<T>& All() const = 0;
    // The row of the first source that holds the key; the empty row and false otherwise.
    virtual bool TryGet(int64_t key, T& row) const = 0;
    // The stored row TryGet would give, or null: a lookup without the copy into an existing row.
    virtual const T* RowOf(int64_t key) const = 0;
    virtual bool ContainsKey(int64_t key) const = 0;
    // The first row the predicate accepts; the empty row when none does or no predicate is given.
    virtual T Find(const RowPredicate<T>& predicate) const = 0;
    // A new list of the rows the predicate accepts; std::invalid_argument without a predicate.
    virtual std::vector<T> FindAll(const RowPredicate<T>& predicate) const = 0;
};

}  // namespace orvane
