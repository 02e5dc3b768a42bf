/*
 * Answers location queries by blocking until the lookup completes, and builds the error text for
 * failed prefab loads. Each query takes what it needs from the result before it releases the
 * handle.
 */
#include "foundation/character/AddressableLoader.h"

namespace orvane {

std::string AddressableLoader::GetPrimaryKey(const std::string& key) {
    auto handle = addressables::Addressables::LoadResourceLocationsAsync(key);
    const addressables::ResourceLocations locations = handle.WaitForCompletion();
    // The key is copied into a string here because the locations belong to the handle released
    // below.
    std::string primaryKey = locations.empty() || !locations.front() ? std::string() : locations.front()->PrimaryKey();
    addressables::Addressables::Release(handle);
    return primaryKey;
}

bool AddressableLoader::HasLocation(const std::string& key) {
    auto locations = addressables::Addressables::LoadResourceLocationsAsync(key);
    locations.WaitForCompletion();
    // A lookup can succeed with an empty list, so both the status and the list are tested.
    const bool found = locations.Status() == addressables::AsyncOperationStatus::Succeeded && !locations.Result().empty();
    if (locations.IsValid()) addressables::Addressables::Release(locations);
    return found;
}

std::string AddressableLoader::FailureText(const addressables::detail::HandleBase& handle, const std::string& key) {
    if (std::exception_ptr e = handle.OperationException()) {
        try {
            // Rethrowing is how the message inside an exception_ptr is read; an exception of
            // another type falls through to the plain text below.
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            return "Cannot load the prefab at '" + key + "': " + error.what();
        } catch (...) {
        }
    }
    return "Cannot load the prefab at '" + key + "'";
}

}  // namespace orvane
