// The names area of one row: the name box with its qualification marks, the
// name, the days-off count and the block credit.

#include <string>
#include <string_view>

#include "core/board/board_paint.h"
#include "core/board/days_off_color.h"
#include "core/model/text_format.h"
#include "core/platform/text_fit.h"
#include "core/rules/days_off.h"

namespace tallow {
namespace {

constexpr Color kPaleYellow{255, 255, 128};
constexpr Color kOrange{255, 184, 113};
constexpr Color kLimitFrame{102, 178, 255};
constexpr Color kPurple{153, 50, 204};
constexpr Color kDarkGreen{0, 100, 0};
// Credit is compared in minutes, so 4500 is 75 × 60.
constexpr int32_t kFramedMaxCredit = 4500;  // a lowered maximum below 75:00 is framed
// Room kept between the name's last whole letter and the days-off count's column.
constexpr int kNameGap = 3;

// Result of QualificationOf: when filled is false the name box keeps its other fills and the name
// gets no prefix.
struct Qualification {
    bool filled = false;
    Color fill;
    std::string_view prefix;
};

// Only codes 1 to 4 fill the box; any other code returns the default, which is unfilled with an
// empty prefix. The last-month view drops the prefix of code 4. Code 2 uses ":" with no trailing
// blank only for cabin crew outside the last-month view.
Qualification QualificationOf(const BoardPaint& paint, int32_t special, NamePrefixes prefixes) {
    const bool lastMonth = prefixes == NamePrefixes::LastMonth;
    switch (special) {
        case 1:
            return {true, {128, 255, 255}, "# "};
        case 2:
            return {true, {255, 128, 192}, paint.cabinCrew && !lastMonth ? ":" : "+ "};
        case 3:
            return {true, {128, 255, 128}, "@ "};
        case 4:
            return {true, {0, 255, 171}, lastMonth ? "" : "@ "};
        default:
            return {};
    }
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Illegalities decide first, whatever the bid says. After that a "SIM:" in the bid picks between
// the reserve colour and purple, and its absence picks between the in-range colour and dark green.
// In both cases the first choice applies when the bid shows a TBANK entry of 00.0 or blanks.
Color NameColor(const BoardPaint& paint, const TPilot& employee) {
    if (!employee.illegalitiesText.empty()) {
        return paint.view.Custom(kOutOfRangeColor);
    }
    const std::string_view bid = employee.bidText;
    const bool simulator = Contains(bid, "SIM:");
    const bool timeBank = Contains(bid, "TBANK: 00.0") || Contains(bid, "TBANK:   ");
    if (simulator) {
        return timeBank ? paint.view.Custom(kReserveColor) : kPurple;
    }
    return timeBank ? paint.view.Custom(kInRangeColor) : kDarkGreen;
}

// Bounds are inclusive. For example, 72:30 is 4350 minutes, which lies in range for a maximum of
// 4500 and a minimum of 3000. A per-employee override replaces the setup value only when it is
// positive.
Color CreditColor(const BoardPaint& paint, const TPilot& employee) {
    if (paint.view.showAllCredits) {
        return kYellow;
    }
    if (employee.reserveBidder != 0 || employee.belowLine != 0) {
        return paint.view.Custom(kReserveColor);
    }
    const int32_t credit = employee.blockHours * 60 + employee.blockMinutes;
    const int32_t maximum = employee.maxBlockOverride > 0 ? employee.maxBlockOverride
                                                          : paint.schedule.setup[kMaxBlockCredit];
    const int32_t minimum = employee.minBlockOverride > 0 ? employee.minBlockOverride
                                                          : paint.schedule.setup[kMinBlockCredit];
    const bool outside = credit > maximum || credit < minimum;
    return paint.view.Custom(outside ? kOutOfRangeColor : kInRangeColor);
}

}  // namespace

// Layers are painted in order: age/medical yellow, then the qualification fill over it, then the
// orange strip over the right 30 pixels, then the blue frame, the clipped name and the strike
// line. employeeRow must index schedule.employees.
void PaintNamesArea(const BoardPaint& paint, int top, int employeeRow, NamePrefixes prefixes) {
    const TPilot& employee = paint.schedule.employees[static_cast<size_t>(employeeRow)];
    const BoardView& view = paint.view;
    // The box starts 4 pixels below the row top and ends 3 pixels short of the days-off column.
    const Rect box{paint.namesLeft, top + 4, paint.namesLeft + view.daysOffX - 3,
                   top + view.rowHeight};

    // Flag 3 gets both this fill and the strike line further down.
    if (employee.ageMedFlags == 1 || employee.ageMedFlags == 3) {
        paint.canvas.FillRect(box, kPaleYellow);
    }
    const Qualification qualification =
        QualificationOf(paint, employee.specialQualification, prefixes);
    if (qualification.filled) {
        paint.canvas.FillRect(box, qualification.fill);
    }
    if (employee.trainee != 0 || employee.noTZ != 0 || employee.noYCG != 0) {
        paint.canvas.FillRect({box.right - 30, box.top, box.right, box.bottom}, kOrange);
    }
    // The frame stops 2 pixels above the box bottom.
    if (employee.maxBlockOverride > 0 && employee.maxBlockOverride < kFramedMaxCredit) {
        paint.canvas.FrameRect({box.left, box.top, box.right, box.bottom - 2},
                               Pen{kLimitFrame, 1, LineStyle::Solid});
    }

    // The row number is one-based and is followed by the prefix and then the name, so the fourth
    // row with prefix "# " reads "4 # " and the name. %.*s is needed because a string_view need
    // not end in a null.
    const std::string name =
        Format("%d %.*s%s", employeeRow + 1, static_cast<int>(qualification.prefix.size()),
               qualification.prefix.data(), employee.name.c_str());
    // Whole letters only, so that a cut name does not touch the count beside it.
    const std::string_view shown =
        FittingStart(paint.canvas, name, view.boardFont, box.Width() - kNameGap);
    // The clip keeps any overhanging glyph part inside the name box.
    paint.canvas.PushClip(box);
    paint.DrawText(box.left, box.top, shown, NameColor(paint, employee));
    paint.canvas.PopClip();

    // The strike line runs through the box's vertical middle, inset 3 pixels at each end.
    if (employee.ageMedFlags == 2 || employee.ageMedFlags == 3) {
        const int middle = (box.top + box.bottom) / 2;
        paint.DrawLine({box.left + 3, middle}, {box.right - 3, middle}, kGrey);
    }

    // The count is zero-padded to two digits, and DaysOffColor chooses its colour from the count
    // itself.
    const int daysOff = DaysOff(paint.schedule, employeeRow);
    paint.DrawText(paint.namesLeft + view.daysOffX, top + 4, Format("%02d", daysOff),
                   view.Custom(DaysOffColor(paint.schedule, employeeRow, daysOff)));
    paint.DrawText(paint.namesLeft + view.creditX, top + 4,
                   Format("%02d:%02d", employee.blockHours, employee.blockMinutes),
                   CreditColor(paint, employee));
}

}  // namespace tallow
