#pragma once
#include <cstddef>
#include <cstdint>

using LanguageIndex = std::uint8_t;  // 0 English, 1 Russian, 2 Esperanto, 3 Ukrainian, 4 Belarusian
constexpr LanguageIndex kLanguageCount = 5;

// The localized texts, in the order they are loaded.
enum class TextId : std::uint8_t {
    TitleText, ExitText, InstallText, CancelText, SelectLanguageText, IntroText, ConfirmStopText,
    FolderLabelText, RequiredText, AvailableText, DoneText, ErrorText, ForGamesText, StoppedText,
    NoGameText, CountText, AboutText, NotMeasuredText,
};
constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::NotMeasuredText) + 1;
