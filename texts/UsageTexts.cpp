#include "texts/UsageTexts.h"

#include "texts/Languages.h"
#include "texts/OutcomeTexts.h"

namespace {

const LanguageBlock& Block(LanguageIndex language) { return LanguageBlocks()[language < kLanguageCount ? language : kEnglish]; }

}  // namespace

std::string UsageText(LanguageIndex language) { return WithPlanCounts(Block(language).usage); }

std::string NotUnderstoodText(LanguageIndex language) { return Block(language).notUnderstood; }
