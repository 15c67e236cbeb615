#pragma once
// A DocumentWindow for tests of the file commands: records what they do to
// the window and runs their dialogs through functions a test sets. A dialog
// nobody expected fails the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/files/backup_form.h"
#include "core/files/document_window.h"
#include "core/model/set_dates_form.h"

namespace tallow::testing {

class FakeDocumentWindow final : public DocumentWindow {
  public:
    bool DocumentOpen() const override { return documentOpen; }
    void SetDocumentOpen(bool open) override {
        documentOpen = open;
        menus.push_back(open);
    }
    bool BoardBuilt() const override { return built; }
    void CloseBoard() override {
        ++closeBoards;
        built = false;
    }
    void BuildBoard(const OpenWindows& opened) override {
        builds.push_back(opened);
        built = true;
    }
    OpenWindows ToolWindows() const override { return windows; }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    void ScrollToOrigin() override { ++scrolls; }
    bool RunSetDatesDialog(SetDatesForm& form) override {
        if (!setDates) {
            ADD_FAILURE() << "unexpected Set Dates dialog";
            return false;
        }
        return setDates(form);
    }
    bool RunBackupDialog(BackupForm& form) override {
        if (!backup) {
            ADD_FAILURE() << "unexpected Backup dialog";
            return false;
        }
        return backup(form);
    }

    bool documentOpen = false;
    bool built = false;
    OpenWindows windows;
    int closeBoards = 0;
    int scrolls = 0;
    std::vector<bool> menus;  // true: the full menu
    std::vector<OpenWindows> builds;
    std::vector<std::string> captions;
    std::function<bool(SetDatesForm&)> setDates;
    std::function<bool(BackupForm&)> backup;
};

}  // namespace tallow::testing
