#pragma once

#include "masterdata/tables/TutorialData.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/rendering/Sprite.h"

namespace orvane {

// A page of the tutorial book: its row and the load of its picture (empty until first shown).
struct TutorialPageEntry {
    TutorialData Row;
    addressables::AsyncOperationHandle<engine::Sprite> Handle;
};

}  // namespace orvane
