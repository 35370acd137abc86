/*
 * Turns an error code into a sentence for the user: a search of a fixed table gives a text id, and
 * OutcomeText gives that text in the language. A code without a row falls back to the system's own
 * words.
 */
#include "texts/Reasons.h"

#include "seams/Files.h"
#include "texts/OutcomeTexts.h"

namespace {

struct Reason {
    std::uint32_t code;
    OutcomeTextId text;
};
// Codes may share a text, but the first row with a code decides, so a second row for the same code
// would never be reached.
constexpr Reason kReasons[] = {
    {32, OutcomeTextId::InUseReason},               // a sharing violation
    {33, OutcomeTextId::InUseReason},               // a lock violation
    {5, OutcomeTextId::AccessDeniedReason},
    {19, OutcomeTextId::AccessDeniedReason},        // the medium is write-protected
    {39, OutcomeTextId::DiskFullReason},            // the disk is full (handle)
    {112, OutcomeTextId::DiskFullReason},
    {3, OutcomeTextId::PathNotFoundReason},
    {80, OutcomeTextId::FileExistsReason},
    {183, OutcomeTextId::FileExistsReason},         // already exists
    {21, OutcomeTextId::NotReadyReason},
    {kFolderInPlaceError, OutcomeTextId::FolderInPlaceReason},
    {kPathTooLongError, OutcomeTextId::PathTooLongReason},
};

}  // namespace

std::string ReasonFor(LanguageIndex language, std::uint32_t code, const std::string& systemText) {
    for (const Reason& reason : kReasons) {
        if (reason.code != code) continue;
        const std::string& text = OutcomeText(language, reason.text);
        // One way to an empty text is a language out of range, which OutcomeText answers with an
        // empty string.
        return text.empty() ? systemText : text;
    }
    return systemText;
}
