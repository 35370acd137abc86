/*
 * Builds the strings of the usage box from a language's block. The switch names and the list of
 * accepted switches go in first, at named places of their own, and WithPlanCounts then fills the
 * counts. NotUnderstoodText gives its pattern back unfilled.
 */
#include "texts/UsageTexts.h"

#include <string_view>

#include "core/Switches.h"
#include "texts/Languages.h"
#include "texts/OutcomeTexts.h"

namespace {

const LanguageBlock& Block(LanguageIndex language) { return LanguageBlocks()[language < kLanguageCount ? language : kEnglish]; }

void FillPlace(std::string& text, std::string_view place, std::string_view name) {
    // The search goes on after the inserted name, so a name that contains its own place cannot
    // make the loop endless.
    for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + name.size())) {
        text.replace(at, place.size(), name);
    }
}

std::string WithSwitchNames(std::string text) {
    for (const SwitchName& switchName : kSwitchNames) FillPlace(text, switchName.place, switchName.name);
    std::string accepted;
    for (std::string_view name : kAcceptedSwitches) {
        if (!accepted.empty()) accepted += ", ";
        accepted += name;
    }
    FillPlace(text, kAcceptedSwitchesPlace, accepted);
    return text;
}

}  // namespace

std::string UsageText(LanguageIndex language) { return WithPlanCounts(WithSwitchNames(Block(language).usage)); }

std::string NotUnderstoodText(LanguageIndex language) { return Block(language).notUnderstood; }
