#pragma once
#include <string>
#include <vector>

#include "core/TextId.h"

// The texts that tell how a run ended, as UTF-8. Their places: %1 the count of files not
// written, %2 a file's name, %3 the system's reason (a whole sentence), %4 the drive, %5 a path.
enum class OutcomeTextId : std::uint8_t {
    FilesSkipped,   // %1 %2 %3: the run went on past files it could not open
    NoneWritten,    // %2 %3: not one file could be written
    WriteErrorBox,  // %5 %3 %4: the box when a write stopped the run
    WriteStopped,   // %2 %3 %4: the message after that box
    LowSpace,       // follows the available line when the drive has less than required
};

const std::string& OutcomeText(LanguageIndex language, OutcomeTextId id);

// pattern with each %1..%9 replaced by values[0..8]; a place without a value stays as it is.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values);
