#pragma once

#include "gameplay/presentation/GridSelectScreen.h"

namespace orvane {

// The collection window's grid screen: the grid screen itself, under the name its prefabs use.
class CollectionGridScreen : public GridSelectScreen {
public:
    static void DescribeFields(engine::Fields<CollectionGridScreen>& f) { f.Base<GridSelectScreen>(); }
};

}  // namespace orvane
