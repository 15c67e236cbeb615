/*
 * Runs the BAW and LIN import for the form. Load asks for a file, finds its partner beside it,
 * reads and checks the pair, and lists the plan. Import plans again against the schedule and
 * places the blocks. Read keeps the blocks and the pair's names only when every check passes, and
 * Load clears the blocks first, so a failed or cancelled load leaves Import nothing to place.
 * Every failure both shows a message box and leaves its message as the form's only listed line.
 */
#include "core/import/import_baw_lin_form.h"

#include <filesystem>

#include "core/app/settings.h"
#include "core/import/baw_lin_listing.h"
#include "core/import/baw_lin_placement.h"
#include "core/model/text_format.h"
#include "core/model/time_text.h"
#include "core/platform/desktop.h"
#include "core/platform/file_system.h"

namespace tallow {
namespace {

constexpr char kReadFailure[] = "File Error - Unable to Load Roster from this file.";

struct FilePair {
    std::string baw;
    std::string lin;
    std::string missing;  // why the pair is not complete
};

bool IsExtension(const std::filesystem::path& path, std::string_view lower) {
    std::string extension = path.extension().string();
    LowerCase(extension);
    return extension == lower;
}

// The file beside `path` with the other extension, in the case of the chosen
// file's extension first; empty when there is none.
std::string Partner(const std::filesystem::path& path, std::string_view lower, FileSystem& files) {
    std::string upper(lower);
    UpperCase(upper);
    // Any lower-case letter in the chosen extension tries the lower-case partner first: for
    // MAY.Lin the order is .baw then .BAW, and for MAY.LIN it is .BAW then .baw.
    const bool lowerFirst =
        path.extension().string().find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
    for (const std::string& extension : lowerFirst
                                            ? std::vector<std::string>{std::string(lower), upper}
                                            : std::vector<std::string>{upper, std::string(lower)}) {
        std::filesystem::path candidate = path;
        candidate.replace_extension(extension);
        if (files.Exists(candidate.string())) {
            return candidate.string();
        }
    }
    return {};
}

FilePair FindPair(const std::string& chosen, FileSystem& files) {
    const std::filesystem::path path(chosen);
    FilePair pair;
    // Only a .lin file, in any case, counts as the LIN side; any other chosen file is taken as the
    // BAW file.
    if (IsExtension(path, ".lin")) {
        pair.lin = chosen;
        pair.baw = Partner(path, ".baw", files);
        if (pair.baw.empty()) {
            pair.missing = Format(
                "No BAW file lies beside %s. A LIN file is read with its BAW file, which names "
                "the employees of its blocks: choose the BAW file.",
                chosen.c_str());
        }
        return pair;
    }
    pair.baw = chosen;
    pair.lin = Partner(path, ".lin", files);
    if (pair.lin.empty()) {
        pair.missing = Format(
            "No LIN file lies beside %s. The blocks are in the LIN file of the "
            "same name, which the export writes next to it.",
            chosen.c_str());
    }
    return pair;
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

ImportBawLinForm::ImportBawLinForm(EditContext context, FileSystem& files, Settings& settings)
    : context_(context), files_(files), settings_(settings) {}

void ImportBawLinForm::Load() {
    lines.clear();
    // Cleared before the chooser opens, so cancelling leaves no blocks from an earlier load for
    // Import.
    blocks_.reset();
    FileChooser chooser;
    chooser.title = std::string(kChooserTitle);
    chooser.filter = std::string(kChooserFilter);
    chooser.initialFolder = settings_.Text(keys::LastBAWPath);
    chosenFile = context_.desktop.ChooseOpenFile(chooser);
    if (!chosenFile) {
        return;
    }
    // Remembers the folder for the next chooser, even when reading the pair then fails.
    settings_.SetText(keys::LastBAWPath, std::filesystem::path(*chosenFile).parent_path().string());
    if (Read(*chosenFile)) {
        lines =
            PlanListing(context_.schedule, PlanBawLinImport(context_.schedule, *blocks_), source_);
    }
}

bool ImportBawLinForm::Read(const std::string& chosen) {
    const FilePair pair = FindPair(chosen, files_);
    if (!pair.missing.empty()) {
        Fail(pair.missing, "File Error");
        return false;
    }
    std::string bawText;
    std::string linText;
    // Both files are read before either is parsed; a failure of either gives the one generic
    // message.
    if (!files_.ReadFile(pair.baw, bawText) || !files_.ReadFile(pair.lin, linText)) {
        Fail(kReadFailure, "Tallowbright");
        return false;
    }
    const std::string bawName = FileName(pair.baw);
    const std::string linName = FileName(pair.lin);
    BawLinBlocks read = ReadBawLinBlocks(bawText, bawName, linText, linName);
    if (read.error) {
        Fail(*read.error, "File Error");
        return false;
    }
    // Blocks that read well can still belong to another month or the wrong crew; then nothing is
    // kept.
    const std::string mismatch = ScheduleMismatch(context_.schedule, read.header, linName);
    if (!mismatch.empty()) {
        Fail(mismatch, "File Error");
        return false;
    }
    blocks_ = std::move(read.blocks);
    source_ = bawName + " and " + linName;
    return true;
}

void ImportBawLinForm::Fail(const std::string& message, const std::string& caption) {
    ShowInfo(context_.desktop, message, caption, MessageIcon::Stop);
    lines = {message};
}

bool ImportBawLinForm::Import() {
    // Nothing loaded, or the last load failed: a beep and no change.
    if (!blocks_) {
        context_.desktop.Beep();
        return false;
    }
    const TSchedule& schedule = context_.schedule;
    // Planned again: an earlier import, or the board, may have changed the lines.
    const std::vector<PlannedBlock> plan = PlanBawLinImport(schedule, *blocks_);
    bool replace = false;
    // Asks only when some items are occupied; with none, replace stays false. Cancel returns
    // before anything is placed, Yes passes replace as true, and No passes it as false.
    if (const int occupied = OccupiedItems(schedule, plan); occupied > 0) {
        const Answer answer = AskYesNoCancel(
            context_.desktop,
            Format("%d of the pairings and codes to import go where other assignments are. Do "
                   "you want to replace those assignments? No imports only the others.",
                   occupied),
            "Tallowbright");
        if (answer == Answer::Cancel) {
            return false;
        }
        replace = answer == Answer::Yes;
    }
    const PlacementResult result = PlaceBawLinBlocks(context_, plan, replace, source_);
    lines = PlacementListing(result, source_);
    // Stays true once any import of this form changed the schedule, while the return value tells
    // only about this import.
    changed_ = changed_ || result.Changed();
    return result.Changed();
}

}  // namespace tallow
