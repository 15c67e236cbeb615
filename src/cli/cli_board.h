#pragma once
// The board as the command line has it: nothing is shown, but a file that
// was saved built is built again when it opens, with the model steps of
// Build Blocks, and the tool windows it names are kept for the next save.

#include <string>

#include "core/files/document_window.h"

namespace tallow {
class Desktop;
class TSchedule;
}  // namespace tallow

namespace tallow::cli {

class CliBoard final : public DocumentWindow {
  public:
    CliBoard(TSchedule& schedule, Desktop& desktop) : schedule_(schedule), desktop_(desktop) {}

    // Build Blocks' model steps; nothing when the board is built already.
    void BuildBlocks();

    bool DocumentOpen() const override { return documentOpen_; }
    void SetDocumentOpen(bool open) override { documentOpen_ = open; }
    bool BoardBuilt() const override;
    void CloseBoard() override;
    void BuildBoard(const OpenWindows& windows) override;
    OpenWindows ToolWindows() const override { return windows_; }
    void SetCaption(const std::string&) override {}
    void ScrollToOrigin() override {}
    bool RunSetDatesDialog(SetDatesForm&) override { return false; }
    bool RunBackupDialog(BackupForm&) override { return false; }

    // Files that open built are built at once unless this is cleared.
    bool buildWhenOpened = true;

  private:
    TSchedule& schedule_;
    Desktop& desktop_;
    bool documentOpen_ = false;
    OpenWindows windows_;
};

}  // namespace tallow::cli
