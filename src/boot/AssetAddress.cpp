/*
 * Builds the asset addresses that need more than a prefix and a name. The results are plain
 * strings put together from the header's constants; nothing here checks that an asset exists.
 */
#include "boot/AssetAddress.h"

#include "boot/LanguageSuffixSource.h"
#include "boot/GameFlowState.h"
#include "foundation/core/text/TextUtil.h"
#include "presentation/assets/AssetKeys.h"

#include <fmt/format.h>

namespace orvane {

std::string AssetAddress::BodyModel(std::string_view modelName, int32_t variant) {
    // With "Hero", variant 0 gives "Body/Model/Hero" and variant 2 gives "Body/Model/Hero_2".
    if (variant < 1) return Join(BodyModelPrefix, modelName);
    return fmt::format(fmt::runtime(BodyModelFormat), modelName, variant);
}

std::string AssetAddress::LocalizedImage(std::string_view name, int32_t variantId) {
    std::string address = Join(LocalizedImagePrefix, name);
    const std::string& suffix = LanguageSuffixSource::Get(variantId);
    // An empty suffix adds no separator either, so the address never gains a trailing "_".
    if (!suffix.empty()) address.append(Separator).append(suffix);
    return address;
}

std::string AssetAddress::AreaDefinitionVariant(std::string_view text, int32_t number, int32_t stateIndex) {
    // For "Cave" and 3 the result is "Area/Cave_3_" plus this state name.
    const std::string_view state = GameFlowStateNames::NameAt(stateIndex);
    return fmt::format("{}{}{}{}{}{}", AreaDefinitionPrefix, text, Separator, number, Separator, state);
}

std::string AssetAddress::Combine(std::string_view first, std::string_view second) {
    return AssetKeys::Join(TextUtil::ToLowerInvariant(first), TextUtil::ToLowerInvariant(second));
}

}  // namespace orvane
