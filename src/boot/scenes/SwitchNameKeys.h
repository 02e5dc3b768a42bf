#pragma once

#include <string>

namespace orvane {

// The name keys of the loading view and the two screen transitions that scene switches name in their
// requests: the progress-text loading view and the capture fades out and in. The classes live with the
// character framework, which sets the getters when the library loads; a key left unset reads as empty.
class SwitchNameKeys {
public:
    using KeyFn = const std::string&();

    static const std::string& ProgressTextView();
    static const std::string& CaptureFadeOut();
    static const std::string& CaptureFadeIn();

    static void SetGetters(KeyFn* progressTextView, KeyFn* captureFadeOut, KeyFn* captureFadeIn);

private:
    static inline constinit KeyFn* progressTextView_ = nullptr;
    static inline constinit KeyFn* captureFadeOut_ = nullptr;
    static inline constinit KeyFn* captureFadeIn_ = nullptr;
};

}  // namespace orvane
