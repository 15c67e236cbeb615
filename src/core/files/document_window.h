#pragma once
// The window that shows the document, as the file commands see it: the board
// they tear down and build, the menu and caption they switch, and the modal
// dialogs they open. The board window implements it.

#include <string>

#include "core/files/schedule_file.h"

namespace tallow {

class BackupForm;
class SetDatesForm;

class DocumentWindow {
  public:
    virtual ~DocumentWindow() = default;

    virtual bool DocumentOpen() const = 0;
    // Open: the full menu; closed: the short menu.
    virtual void SetDocumentOpen(bool open) = 0;
    virtual bool BoardBuilt() const = 0;
    virtual void CloseBoard() = 0;
    // The board of a file saved while built, with the tool windows it had open.
    virtual void BuildBoard(const OpenWindows& windows) = 0;
    // The tool windows to reopen when the file is opened again.
    virtual OpenWindows ToolWindows() const = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual void ScrollToOrigin() = 0;

    // Modal dialogs; true when they were closed with OK.
    virtual bool RunSetDatesDialog(SetDatesForm& form) = 0;
    virtual bool RunBackupDialog(BackupForm& form) = 0;
};

}  // namespace tallow
