#pragma once

#include "ui/info/codex/BodyCodexModel.h"
#include "ui/info/codex/BodyCodexView.h"
#include "ui/info/codex/HeldPicture.h"
#include "ui/info/pages/PreviewModelLoader.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace orvane {

// The body codex page: builds the model once, hands the tabs to the view and shows the detail of
// the row the view reports. Closing releases the pictures and the model it loaded.
class BodyCodexScreen : public engine::MonoBehaviour {
public:
    engine::Ref<BodyCodexView> View;
    engine::Ref<PreviewModelLoader> ModelLoader;

    const BodyCodexModel* Model() const { return model_.get(); }
    const std::string& ImageAddress() const { return localizedImage_.Address(); }
    bool HoldsImage() const { return localizedImage_.IsHeld(); }

    void Open();
    void Rebind();
    void ResetView();
    void OnTab(int32_t tabIndex);
    void OnRow(int32_t rowIndex);
    void Close();
    void Release();
    // The localized picture of the name (language 0), held until the next one; null when it
    // cannot be loaded (a thrown failure is logged).
    engine::Ref<engine::Sprite> LoadLocalizedImage(std::string_view name);

    static void DescribeFields(engine::Fields<BodyCodexScreen>& f);

protected:
    // The page shown opens the codex at its tabs; the page hidden closes it.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Release(); }

private:
    void Bind();

    std::unique_ptr<BodyCodexModel> model_;
    HeldPicture localizedImage_;
    rx::Disposable rowSubscription_;
};

}  // namespace orvane
