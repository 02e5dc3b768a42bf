#include "gameplay/FoodEffectRegistry.h"

#include "foundation/core/services/GlobalGameState.h"
#include "masterdata/tables/FoodData.h"
#include "masterdata/framework/MasterDataHost.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

namespace orvane {

void FoodEffectRegistry::Awake() { GlobalGameState::SetFoodEffects(engine::Ref<FoodEffectRegistry>(this)); }

void FoodEffectRegistry::Eat(int32_t foodId) {
    const auto host = MasterDataHost::HasInstance() ? MasterDataHost::Instance() : engine::Ref<MasterDataHost>();
    const FoodData food = host ? host->Get<FoodData>(foodId) : FoodData();
    const auto effects = host ? host->GetAll<ItemEffectData>() : nullptr;
    if (!food.HasBuffer() || !effects) {
        engine::Debug::LogError(fmt::format(fmt::runtime(MissingFoodLog), foodId));
        return;
    }
    for (const ItemEffectData& row : food.EffectGroup(*effects)) {
        const auto handler = Handlers.find(static_cast<int32_t>(row.Kind()));
        if (handler != Handlers.end() && handler->second) handler->second->Apply(foodId, row);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FoodEffectRegistry, FoodEffectRegistry)
