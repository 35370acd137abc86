#pragma once
#include <cstddef>
#include <cstdint>

using LanguageIndex = std::uint8_t;  // a language's place among the blocks of texts/Languages.h

// The localized texts, in the order they are loaded.
enum class TextId : std::uint8_t {
    TitleText, ExitText, InstallText, CancelText, SelectLanguageText, IntroText, ConfirmStopText,
    FolderLabelText, RequiredText, AvailableText, DoneText, ErrorText, ForGamesText, StoppedText,
    NoGameText, CountText, AboutText, NotMeasuredText,
};
constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::NotMeasuredText) + 1;
