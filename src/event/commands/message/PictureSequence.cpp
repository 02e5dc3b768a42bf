/*
 * Preloads a numbered run of pictures, then plays them together with two numbered lists of texts.
 * LoadAsync fills pictures_ and must be done before Execute, which takes the textures from the
 * handles and adds the steps. IsRunning watches one of those steps, kept_, and starts the fade
 * back to clear when it finishes. The handles stay held until OnScriptEnd releases them.
 */
#include "boot/AssetAddress.h"
#include "event/CommandTypeRegistry.h"
#include "event/ScriptCommand.h"
#include "event/commands/message/MessageText.h"

#include "addressables/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Texture.h"
#include "task/Waits.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace orvane {

// The picture-and-text sequence: caption key, caption fallback, entry text key prefix, an unused
// argument, picture name prefix, caption text key prefix. The numbered pictures (prefix 01, 02, ...
// up to the first number without an asset) load while the script prepares; the numbered texts
// (up to the first without a text) are read when the line runs. The screen is tinted while the
// sequence plays; with a caption it is shown first and the output camera is switched off.
class PictureSequence final : public ScriptCommand {
public:
    // Two digits are a minimum width: prefix "pic" gives "pic07" for 7 and "pic100" for 100.
    static constexpr const char* NumberFormat = "{}{:02}";
    // Numbered lists stop here whatever the content holds.
    static constexpr std::int32_t MaxNumber = 999;
    static constexpr engine::Color Tint{1.0f, 1.0f, 1.0f, 0.7f};
    static constexpr float TintSeconds = 0.5f;
    static constexpr float UntintSeconds = 0.25f;
    static constexpr float CaptionHoldSeconds = 3.0f;
    static constexpr float CaptionFadeSeconds = 0.5f;
    static constexpr float CaptionedDelaySeconds = 2.5f;

    static std::string Numbered(const std::string& prefix, std::int32_t number) {
        return fmt::format(NumberFormat, prefix, number);
    }

    bool CanAdvance() const override { return false; }
    CommandSkipPolicy SkipPolicy() const override { return CommandSkipPolicy::Interactive; }

    task::Task<void> LoadAsync() override {
        const auto prefix = Args.Get(4);
        // Without a picture prefix pictures_ stays empty, and Execute still plays the texts.
        if (!prefix || prefix->empty()) co_return;
        std::int32_t count = 0;
        try {
            // Looks up locations before loading anything, so the first gap ends the run: with 01,
            // 02 and 04 present, count is 2 and 04 is not loaded.
            for (std::int32_t n = 1; n <= MaxNumber; ++n) {
                const auto request = addressables::Addressables::LoadResourceLocationsAsync<engine::Texture>(
                    AssetAddress::ScriptAnimation(Numbered(*prefix, n)));
                co_await request;
                const bool found = request.Status() == addressables::AsyncOperationStatus::Succeeded &&
                                   !request.Result().empty();
                addressables::Addressables::Release(request);
                if (!found) break;
                count = n;
            }
        } catch (const std::exception& error) {
            // A lookup that throws ends the search but keeps count, so the pictures found before
            // it still load.
            engine::Debug::LogError(error.what());
        }
        // Starts every load before waiting on any, and pushes the handles in number order, which
        // is the order they are played in.
        for (std::int32_t n = 1; n <= count; ++n) {
            try {
                pictures_.push_back(addressables::Addressables::LoadAssetAsync<engine::Texture>(
                    AssetAddress::ScriptAnimation(Numbered(*prefix, n))));
            } catch (const std::exception& error) {
                engine::Debug::LogError(error.what());
            }
        }
        auto loading = [this] {
            return std::any_of(pictures_.begin(), pictures_.end(), [](const auto& handle) { return !handle.IsDone(); });
        };
        if (loading()) co_await task::WaitWhile(loading);
        // Drops failed loads so that Execute takes results from succeeded handles only. Later
        // pictures move up: if 02 of three fails, 03 becomes the second. erase returns the next
        // element, hence no increment on that path.
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            if (it->Status() == addressables::AsyncOperationStatus::Succeeded) {
                ++it;
                continue;
            }
            if (it->IsValid()) addressables::Addressables::Release(*it);
            it = pictures_.erase(it);
        }
    }

    void Execute(PlayMode /*mode*/) override {
        const std::vector<std::string> entries = Texts(Args.Get(2));
        const std::vector<std::string> captions = Texts(Args.Get(5));
        std::vector<engine::Ref<engine::Texture>> pictures;
        for (const auto& handle : pictures_) pictures.push_back(handle.Result());
        const auto& screen = Context->ScreenService;
        const auto& window = Context->MessageService;
        const std::optional<std::string> caption = Args.Get(0);
        // The key alone decides: fallback text in argument 1 is not shown when argument 0 is
        // missing or empty.
        if (!caption || caption->empty()) {
            kept_ = screen->FadeTo(Tint, TintSeconds);
            AddStep(kept_);
            AddStep(window->PlaySequence(entries, captions, pictures, 0.0f));
            return;
        }
        AddStep(screen->FadeTo(Tint, TintSeconds));
        const std::string text =
            MessageText::ResolveSequenceText(*Context->TextResolver, *caption, Args.Get(1).value_or(std::string()));
        kept_ = window->ShowTimedText(text, CaptionHoldSeconds, CaptionFadeSeconds);
        AddStep(kept_);
        AddStep(window->PlaySequence(entries, captions, pictures, CaptionedDelaySeconds));
        Context->Service575->SetOutputCameraEnabled(false);
    }

    bool IsRunning() override {
        // Resetting kept_ makes this block run once per Execute; otherwise each poll would add
        // another fade. The fade is added before IsAllDone is asked, so the line also waits for
        // it.
        if (kept_ && kept_->IsFinished()) {
            AddStep(Context->ScreenService->FadeTo(engine::Color(0.0f, 0.0f, 0.0f, 0.0f), UntintSeconds));
            Context->Service575->SetOutputCameraEnabled(false);
            kept_.reset();
        }
        return !IsAllDone();
    }

    void OnScriptEnd() override {
        for (const auto& handle : pictures_)
            if (handle.IsValid()) addressables::Addressables::Release(handle);
        // Clearing the list keeps a second call from releasing the same handles again.
        pictures_.clear();
    }

    std::size_t PictureCount() const { return pictures_.size(); }

private:
    // The texts of the numbered keys of the prefix, up to the first without a text.
    std::vector<std::string> Texts(const std::optional<std::string>& prefix) const {
        std::vector<std::string> texts;
        if (!prefix || prefix->empty()) return texts;
        for (std::int32_t n = 1; n <= MaxNumber; ++n) {
            // An empty result marks the end of the list, so a text after a gap in the numbering is
            // not reached.
            std::string text = Context->TextResolver->FindInFixedTable2(Numbered(*prefix, n));
            if (text.empty()) break;
            texts.push_back(std::move(text));
        }
        return texts;
    }

    std::vector<addressables::AsyncOperationHandle<engine::Texture>> pictures_;
    // Shared with the step list; empty before Execute and again once the fade back has been added.
    std::shared_ptr<IEventStep> kept_;
};

ORVANE_REGISTER_SCRIPT_COMMAND(PictureSequence)

}  // namespace orvane
