#pragma once

#include "foundation/core/services/Singleton.h"
#include "presentation/effects/MaterialTable.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvane {

// Private copies of the materials of the material table, kept across scenes: CopyCount copies of each
// material, made when the cache wakes. The copies of the decal material are handed out one after
// another (each decal configures its own); the hand-out starts again at copy 0 after ResetCounter.
// The counter does not wrap: once every copy is taken, TakeNext gives none until the next reset.
class MaterialCache : public Singleton<MaterialCache> {
public:
    using Copies = std::vector<engine::Ref<engine::Material>>;

    static constexpr std::string_view TableAddress = "Materials/MaterialTable";
    // The material whose copies TakeNext hands out.
    static constexpr std::string_view HandOutMaterial = "Decal";
    // Between a copy's source name and its number: "Decal_0" ... "Decal_31".
    static constexpr std::string_view CopySeparator = "_";
    static constexpr int32_t CopyCount = 32;

    // The next copy of the hand-out material; none (with a warning) when the table has no such
    // material or every copy has been taken since the last reset.
    engine::Ref<engine::Material> TakeNext();
    // Hands out copy 0 next.
    void ResetCounter();

    // The copies made of a material of the table; null for a name the table lacks.
    const Copies* CopiesOf(const std::string& name) const;

protected:
    void OnInitialize() override;
    // Destroys every copy (the table stays loaded).
    void OnRelease() override;

private:
    void BuildCopies(const MaterialTable& table);

    addressables::AsyncOperationHandle<MaterialTable> tableHandle_;
    tsl::ordered_map<std::string, Copies> copies_;
    std::unordered_map<std::string, int32_t> counters_;
};

}  // namespace orvane
