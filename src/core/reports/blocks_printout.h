#pragma once
// The printed blocks: one row per employee and one column per day, 28 rows a
// page, as a draft or a final copy; the last page adds the reserve count of
// each day and the seats still open.
//
// Page coordinates are logical units that include the page's origin (5, 30):
// cell column c starts at x = 5 + 30c (the names take columns 0 to 2, day d
// column d + 3) and row r at y = 30 + 30r.

#include <string>
#include <vector>

#include "core/platform/desktop.h"
#include "core/platform/printout.h"

namespace tallow {

class Settings;
class TSchedule;

class TBlocksOut final : public Printout {
  public:
    // Chooses the printed lines and computes their credits (which refreshes
    // each line's block credit, as the board does).
    TBlocksOut(TSchedule& schedule, Desktop& desktop, bool draft, bool printXes);

    std::string JobName() const override;
    std::string PrintFileName() const override;
    int PageCount() const override;
    LogicalPage Page() const override;
    void DrawPage(int page, Canvas& canvas) override;

  private:
    struct PrintedLine {
        int row = 0;
        int number = 0;      // shown before the name
        std::string credit;  // the credit and the carried credit
    };
    // A text centred on a day's upper line.
    struct DayText {
        int day = 0;
        std::string text;
    };

    void DrawHeader(int page, Canvas& canvas) const;
    void DrawLine(const PrintedLine& line, int top, Canvas& canvas) const;
    // Pairing numbers, layover stations and toolbox codes of a line.
    std::vector<DayText> UpperDayTexts(int row) const;
    void DrawCarryIn(int row, int top, const std::vector<DayText>& texts, Canvas& canvas) const;
    void DrawPairingMarks(int seatIndex, int row, int day, int top, Canvas& canvas) const;
    void DrawFooter(int slot, Canvas& canvas) const;
    bool IsCabin() const;

    const TSchedule& schedule_;
    bool draft_;
    bool printXes_;
    std::vector<PrintedLine> lines_;
    int pageCount_ = 1;
};

// The Print Blocks command: asks whether this is a draft, then prints. For
// flight attendants only the lines the board displays are printed; for
// pilots every line but those absent the whole month.
PrintResult PrintBlocks(TSchedule& schedule, Desktop& desktop, const Settings& settings);

}  // namespace tallow
