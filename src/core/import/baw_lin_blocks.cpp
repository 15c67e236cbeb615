/*
 * Reads a BAW file and a LIN file together and pairs them line by line into blocks tagged with
 * employee numbers. Damage in either file, a count mismatch, or the first pair that Mismatch
 * rejects ends the read; Failed then returns the message alone, with no blocks.
 */
#include "core/import/baw_lin_blocks.h"

#include "core/import/baw_reader.h"
#include "core/model/text_format.h"

namespace tallow {
namespace {

BawLinBlocks Failed(std::string message) {
    BawLinBlocks read;
    read.error = std::move(message);
    return read;
}

// Why BAW line `index` and the LIN block beside it are not one employee's
// export; empty when they are. The open-time line is numbered 0.
std::string Mismatch(const BawLine& line, const LinBlock& block, const LinHeaderRecord& header,
                     size_t index) {
    // The BAW line is checked against the LIN header's crew letter and series before the block is.
    if (line.crewLetter != header.crewLetter || line.series != header.series) {
        return Format("it lists crew %c of series %s, the LIN file crew %c of series %s",
                      line.crewLetter, line.series.c_str(), header.crewLetter,
                      header.series.c_str());
    }
    if (block.crewLetter != header.crewLetter || block.series != header.series) {
        return Format("its block record is for crew %c of series %s, not %c of %s",
                      block.crewLetter, block.series.c_str(), header.crewLetter,
                      header.series.c_str());
    }
    const bool openTime = line.employeeNumber == 0;
    // A named employee at index k expects block k + 1 of a kind other than OpenTime, so index 2
    // must meet block 003. Employee 0 expects block 000 of kind OpenTime.
    const int32_t expected = openTime ? 0 : static_cast<int32_t>(index) + 1;
    if (block.lineNumber != expected || (block.kind == LinLineKind::OpenTime) != openTime) {
        return Format("employee %09d goes with block %03d, but record %d is block %03d %c",
                      line.employeeNumber, expected, block.record, block.lineNumber,
                      static_cast<char>(block.kind));
    }
    return {};
}

}  // namespace

BawLinBlocks ReadBawLinBlocks(std::string_view bawText, std::string_view bawName,
                              std::string_view linText, std::string_view linName) {
    BawRead baw = ReadBaw(bawText, bawName);
    if (baw.damage) {
        return Failed(baw.damage->message);
    }
    LinRead lin = ReadLin(linText, linName);
    if (lin.damage) {
        return Failed(lin.damage->message);
    }
    const std::string bawFile(bawName);
    const std::string linFile(linName);
    // Comparing the counts first lets the loop below index both lists at the same k.
    if (lin.blocks.size() != baw.lines.size()) {
        return Failed(
            Format("%s holds %zu block records but %s lists %zu employees: they are "
                   "not from the same export.",
                   linFile.c_str(), lin.blocks.size(), bawFile.c_str(), baw.lines.size()));
    }
    BawLinBlocks read;
    read.header = lin.header;
    for (size_t k = 0; k < baw.lines.size(); ++k) {
        const std::string mismatch = Mismatch(baw.lines[k], lin.blocks[k], lin.header, k);
        if (!mismatch.empty()) {
            return Failed(Format("Line %zu of %s does not go with %s: %s.", k + 1, bawFile.c_str(),
                                 linFile.c_str(), mismatch.c_str()));
        }
        // The block is moved out of lin, which is not read again after this loop.
        read.blocks.push_back({baw.lines[k].employeeNumber, std::move(lin.blocks[k])});
    }
    return read;
}

}  // namespace tallow
