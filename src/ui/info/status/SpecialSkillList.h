#pragma once

#include "ui/info/status/SpecialSkillCatalog.h"

#include "addressables/AsyncOperationHandle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/serialization/Fields.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane {

class SpecialSkillListView;

// The special skill page: builds the catalog and the list once, refreshes what the player possesses
// whenever it is enabled, and shows the selected skill with its picture.
class SpecialSkillList : public engine::MonoBehaviour {
public:
    static constexpr const char* NoPictureLog = "SpecialSkillList: no picture at ";

    engine::Ref<SpecialSkillListView> view;

    void OnSelectedChanged(int32_t index);
    // The sprite at the address, held until the next load or the page's disable; false (a warning)
    // when the address has no location.
    bool LoadPicture(const std::string& address, engine::Ref<engine::Sprite>& sprite);
    void Populate();
    void RefreshAcquired(bool resetSelection);
    void ResetSelection();

    const SpecialSkillCatalog* Catalog() const { return catalog_.get(); }

    static void DescribeFields(engine::Fields<SpecialSkillList>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<SpecialSkillCatalog> catalog_;
    addressables::AsyncOperationHandle<engine::Sprite> pictureHandle_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace orvane
