#pragma once

#include "ui/info/area/AreaNameResolver.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

class AreaProgressView;

// The information page of the areas: which area the player is in, which still have something
// available, the day and the title of the current notice. Refreshes whenever it is enabled; the
// resolver and its loads live until the page is destroyed.
class AreaProgressPanel : public engine::MonoBehaviour {
public:
    // The notice text's part that names the title entry.
    static constexpr char NoticeSeparator = ',';

    engine::Ref<AreaProgressView> view;

    void Refresh();
    void Dispose();

    AreaNameResolver* Resolver() const { return resolver_.get(); }

    static void DescribeFields(engine::Fields<AreaProgressPanel>& f);

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { Dispose(); }

private:
    std::unique_ptr<AreaNameResolver> resolver_;
};

}  // namespace orvane
