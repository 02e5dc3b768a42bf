/*
 * Takes the codex foods once at construction; without a food table the rows stay empty.
 */
#include "ui/info/codex/FoodCodexModel.h"

#include "masterdata/framework/MasterDataHost.h"

namespace orvane {

FoodCodexModel::FoodCodexModel() {
    if (const auto all = MasterDataHost::Instance()->GetAll<FoodData>()) rows_ = FoodData::Catalogue(*all);
}

}  // namespace orvane
