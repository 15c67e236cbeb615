#pragma once
// A BAW file and its LIN file read back together: the n-th line of the BAW
// file names the employee of the n-th block record of the LIN file, so the
// two must come from the same export.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/import/lin_reader.h"

namespace tallow {

struct ImportedBlock {
    int32_t employeeNumber = 0;
    LinBlock block;
};

struct BawLinBlocks {
    LinHeaderRecord header;
    std::vector<ImportedBlock> blocks;
    // The first damage found: in either file, or in how they belong together.
    // Nothing is read then.
    std::optional<std::string> error;
};

BawLinBlocks ReadBawLinBlocks(std::string_view bawText, std::string_view bawName,
                              std::string_view linText, std::string_view linName);

}  // namespace tallow
