/*
 * Each notification override only counts calls or appends its arguments, so after acting on the
 * board a test reads these members to see what was asked for and in what order. Dialog overrides
 * pass the form to the std::function member of the same kind and return its answer as the dialog's
 * result. Nothing resets the counters or lists; they grow for the object's whole lifetime.
 */
#pragma once
// A BoardHost for tests: records what the board asks the window layer to do
// and runs its dialogs through functions a test sets. A dialog nobody
// expected fails the test.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/board/board_host.h"
#include "core/board/shared_notes_form.h"
#include "core/files/backup_form.h"
#include "core/model/set_dates_form.h"
#include "core/platform/recording_canvas.h"

namespace tallow::testing {

class RecordingBoardHost final : public BoardHost {
  public:
    // Text is measured on the same RecordingCanvas the test can read through canvas.
    Canvas& MeasuringCanvas() override { return canvas; }
    void Repaint() override { ++repaints; }
    void Relayout() override { ++relayouts; }
    void SetMenu(MenuKind menu) override { menus.push_back(menu); }
    void CommandsChanged() override { ++commandUpdates; }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    // Only the progress caption is kept; the rest of PairingProgress is not recorded.
    void SetMonthStatus(const std::string& timeBank, const PairingProgress& progress) override {
        timeBanks.push_back(timeBank);
        gaugeCaptions.push_back(progress.caption);
    }
    void ShowStatusText(const std::string& text) override { statusTexts.push_back(text); }
    void ShowSearchControls(bool shown, bool bidsCheck) override {
        searchControls.emplace_back(shown, bidsCheck);
    }
    void CloseFrame() override { ++frameCloses; }
    void ShowToolWindow(ToolWindow window, bool shown) override {
        toolWindows.emplace_back(window, shown);
    }
    void PairingsChanged() override { ++pairingsChanges; }
    void ToolboxChanged() override { ++toolboxChanges; }
    void ToolboxRebuilt() override { ++toolboxRebuilds; }
    void OpenPairDetail(int pairing, int day) override { pairDetails.emplace_back(pairing, day); }
    void ClosePairDetail() override { ++pairDetailCloses; }

    bool RunSetDatesDialog(SetDatesForm& form) override { return Run("Set Dates", setDates, form); }
    bool RunBackupDialog(BackupForm& form) override { return Run("Backup", backup, form); }
    bool RunSharedNotesDialog(SharedNotesForm& form) override {
        return Run("Shared Notes", sharedNotes, form);
    }
    void ShowAbout(std::span<const std::string_view> lines) override {
        // Keeps views into the caller's lines, not copies of their text.
        aboutLines.assign(lines.begin(), lines.end());
    }

    // Reports the latest menu set, or Short before any SetMenu call.
    MenuKind Menu() const { return menus.empty() ? MenuKind::Short : menus.back(); }

    RecordingCanvas canvas;
    int repaints = 0;
    int relayouts = 0;
    int commandUpdates = 0;
    int frameCloses = 0;
    std::vector<MenuKind> menus;
    std::vector<std::string> captions;
    std::vector<std::string> timeBanks;
    std::vector<std::string> gaugeCaptions;
    std::vector<std::string> statusTexts;
    std::vector<std::pair<bool, bool>> searchControls;
    std::vector<std::string_view> aboutLines;
    std::vector<std::pair<ToolWindow, bool>> toolWindows;
    int pairingsChanges = 0;
    int toolboxChanges = 0;
    int toolboxRebuilds = 0;
    std::vector<std::pair<int, int>> pairDetails;  // seat, day
    int pairDetailCloses = 0;

    // Left empty, a member makes its dialog count as unexpected.
    std::function<bool(SetDatesForm&)> setDates;
    std::function<bool(BackupForm&)> backup;
    std::function<bool(SharedNotesForm&)> sharedNotes;

  private:
    // An empty function records a non-fatal failure and returns false, as a cancelled dialog
    // would, so the code under test goes on down its cancel path and the test can still finish.
    // Otherwise the test's function decides the result and may edit the form.
    template <typename Form>
    static bool Run(const char* name, const std::function<bool(Form&)>& dialog, Form& form) {
        if (!dialog) {
            ADD_FAILURE() << "unexpected dialog " << name;
            return false;
        }
        return dialog(form);
    }
};

}  // namespace tallow::testing
