// The printouts of a generated month printed to PDF through the Qt printing
// path, with the page counts and page texts poppler finds in the files.
// TALLOW_PRINT_PDF_DIR, when set, keeps the PDFs there for looking at.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/model/schedule.h"
#include "core/pairings/pair_lanes.h"
#include "core/pairings/pairing_selection.h"
#include "core/reports/blocks_printout.h"
#include "core/reports/pairs_printout.h"
#include "gui/print_pages.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::SampleBlocks;
using testing::TempFolder;

// Gives -1 on a timeout after 30 seconds, on a nonzero exit, or when no Pages line is found.
int PdfPageCount(const std::string& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) {
        return -1;
    }
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.readAllStandardOutput());
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The text of one page in reading order, runs of white space made one blank:
// poppler guesses the spaces between words from their positions.
QString PdfPageText(const std::string& path, int page) {
    QProcess text;
    const QString number = QString::number(page);
    // -f and -l are both the same page, so only that page is extracted. "-" sends the text to
    // standard output.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                number, QString::fromStdString(path), QStringLiteral("-")});
    if (!text.waitForFinished(30000)) {
        return {};
    }
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// Lines the blocks leave out: pilots away the whole month on one of these.
constexpr std::array<std::string_view, 9> kWholeMonthAbsences = {"LOA", "PSD", "UTF", "MAT", "MED",
                                                                 "WCB", "LTD", "PWC", "MOD"};

// True only if every day is a toolbox day with one of the listed codes. A pairing or any other
// code on any day makes it false.
bool AwayAllMonth(const TSchedule& schedule, const TPilot& employee) {
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const auto day = static_cast<size_t>(d);
        if (employee.dayPairing[day] != kDayToolbox ||
            std::find(kWholeMonthAbsences.begin(), kWholeMonthAbsences.end(),
                      employee.dayCode[day]) == kWholeMonthAbsences.end()) {
            return false;
        }
    }
    return true;
}

// Room for the printed lines, the reserve row and the open seats stacked
// three to a row, 28 rows a page.
int ExpectedBlockPages(const TSchedule& schedule) {
    int mostOpen = 0;
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        int open = 0;
        for (int s = 0; s < schedule.SeatCount(); ++s) {
            // abs counts open seats of either sign, since SendOnLeave keeps a seat's sign when it
            // reopens it.
            open +=
                std::abs(
                    schedule.pairings[static_cast<size_t>(s)].operates[static_cast<size_t>(d)]) ==
                        kOperatesOpen
                    ? 1
                    : 0;
        }
        mostOpen = std::max(mostOpen, open);
    }
    int printed = 0;
    for (int row = 0; row < schedule.RowsInUse(); ++row) {
        printed += AwayAllMonth(schedule, schedule.employees[static_cast<size_t>(row)]) ? 0 : 1;
    }
    // Example: at most 7 open seats on any day fill 7/3 = 2 rows. With 57 printed lines and the
    // reserve row that makes 60 rows, so 60/28 + 1 = 3 pages. With integer division, exactly 56
    // rows also gives 3 pages.
    return (mostOpen / 3 + printed + 1) / 28 + 1;
}

// A line sent on leave for the whole month: its trips go back to open.
void SendOnLeave(TSchedule& schedule, int row) {
    TPilot& employee = schedule.employees[static_cast<size_t>(row)];
    for (int d = 0; d < schedule.PeriodDays(); ++d) {
        const auto day = static_cast<size_t>(d);
        const int32_t seat = employee.dayPairing[day];
        // Values outside 0..SeatCount-1 are day markers, not seats, and are left alone.
        if (seat >= 0 && seat < schedule.SeatCount()) {
            int32_t& operates = schedule.pairings[static_cast<size_t>(seat)].operates[day];
            // Keeps the sign and makes the magnitude open.
            operates = operates < 0 ? -kOperatesOpen : kOperatesOpen;
        }
        // Each day becomes a toolbox day coded LOA, so AwayAllMonth is then true for this line.
        employee.dayPairing[day] = kDayToolbox;
        employee.dayCode[day] = "LOA";
    }
}

struct BlocksCase {
    const char* name;
    const char* status;
    int employees;
    SampleBlocks blocks;
    int rowsOnLeave;  // the first rows, away the whole month
    bool draft;
};

class PrintPdfTest : public ::testing::Test {
  protected:
    std::unique_ptr<TSchedule> Month(const char* status, int employees, SampleBlocks blocks) {
        sample::SampleOptions options;
        options.status = status;
        options.employees = employees;
        std::unique_ptr<TSchedule> month = testing::BuildSampleSchedule(options, quiet, blocks);
        if (month) {
            // A fixed file name makes the visual pairings footer predictable; the test checks for
            // "File /crew/APR27.jx2".
            month->fileName = "/crew/APR27.jx2";
        }
        return month;
    }

    std::string PdfPath(const std::string& name) const {
        const char* keep = std::getenv("TALLOW_PRINT_PDF_DIR");
        // An empty variable counts as unset. The directory is created so the printer can write
        // there.
        if (keep != nullptr && *keep != '\0') {
            std::filesystem::create_directories(keep);
            return (std::filesystem::path(keep) / name).string();
        }
        return folder / name;
    }

    static bool Print(Printout& printout, const std::string& pdf) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        // The output goes to a PDF file and not to a device, so PrintPages' result and the file
        // can both be checked.
        return PrintPages(printout, printer);
    }

    QuietDesktop quiet;
    TempFolder folder;
};

class BlocksPdfTest : public PrintPdfTest, public ::testing::WithParamInterface<BlocksCase> {};

TEST_P(BlocksPdfTest, BlocksFillTheCountedPagesWithEveryLineAndTheOpenSeatsLast) {
    const BlocksCase& c = GetParam();
    std::unique_ptr<TSchedule> month = Month(c.status, c.employees, c.blocks);
    ASSERT_NE(month, nullptr);
    // The leave is applied before counting, because the expected count leaves those lines out and
    // their trips become open seats.
    for (int row = 0; row < c.rowsOnLeave; ++row) {
        SendOnLeave(*month, row);
    }
    const int expected = ExpectedBlockPages(*month);

    TBlocksOut blocks(*month, quiet, c.draft, false);
    // The printout's own page count must match the formula, and the PDF must match both.
    EXPECT_EQ(blocks.PageCount(), expected);
    const std::string pdf = PdfPath(std::string("blocks_") + c.name + ".pdf");
    ASSERT_TRUE(Print(blocks, pdf));
    ASSERT_EQ(PdfPageCount(pdf), expected) << pdf;

    const QString period = QString::fromStdString(std::string(month->MonthNameText()) + " " +
                                                  std::string(month->YearText()));
    const QString title = (c.draft ? QStringLiteral("*** %1 DRAFT COPY *** Page %2")
                                   : QStringLiteral("Tallowbright %1 FINAL. Page %2"))
                              .arg(period);
    for (int page = 1; page <= expected; ++page) {
        const QString text = PdfPageText(pdf, page);
        EXPECT_TRUE(text.contains(title.arg(page))) << "page " << page << ":\n"
                                                    << text.left(600).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("EMP NAME"))) << "page " << page;
        // The reserve section appears on the last page only.
        EXPECT_EQ(text.contains(QStringLiteral("RESERVES")), page == expected) << "page " << page;
    }
    const QString first = PdfPageText(pdf, 1);
    // The first printed line belongs to the first row not on leave, cut to 9 characters as the
    // name column holds it.
    const QString printedFirst =
        QString::fromStdString(
            month->employees[static_cast<size_t>(c.rowsOnLeave)].name.substr(0, 9))
            .trimmed();
    // The name follows the line number 1 on the first page.
    EXPECT_TRUE(first.contains(QStringLiteral("1 ") + printedFirst))
        << printedFirst.toStdString() << " is not the first printed line:\n"
        << first.left(800).toStdString();
    if (c.rowsOnLeave > 0) {
        const QString away =
            QString::fromStdString(month->employees[0].name.substr(0, 9)).trimmed();
        EXPECT_FALSE(first.contains(away)) << away.toStdString() << " is away all month";
    }
}

// Three months: an assigned draft, an open final, and an assigned final with three lines away.
// Each case's name ends its test name and its PDF file name.
INSTANTIATE_TEST_SUITE_P(
    SampleMonths, BlocksPdfTest,
    ::testing::Values(BlocksCase{"captains_assigned", "CA", 60, SampleBlocks::Assigned, 0, true},
                      BlocksCase{"officers_open", "FO", 50, SampleBlocks::Open, 0, false},
                      BlocksCase{"captains_on_leave", "CA", 56, SampleBlocks::Assigned, 3, false}),
    [](const ::testing::TestParamInfo<BlocksCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, which the
        // case names keep to.
        return std::string(param.param.name);
    });

TEST_F(PrintPdfTest, VisualPairingsFitOnePageWithEveryLane) {
    std::unique_ptr<TSchedule> month = Month("CA", 50, SampleBlocks::Assigned);
    ASSERT_NE(month, nullptr);
    PairLanes lanes;
    PairingSelection selection;
    RebuildPairLanes(*month, lanes, selection);
    ASSERT_GT(lanes.laneCount, 0);

    TPairsOut pairs(*month, lanes);
    const std::string pdf = PdfPath("visual_pairings.pdf");
    ASSERT_TRUE(Print(pairs, pdf));
    // One page whatever the number of lanes.
    ASSERT_EQ(PdfPageCount(pdf), 1);

    const QString text = PdfPageText(pdf, 1);
    const QString period = QString::fromStdString(std::string(month->MonthNameText()) + " " +
                                                  std::string(month->YearText()));
    EXPECT_TRUE(text.contains(
        QStringLiteral("Tallowbright Visual Pairings. %1 Quick Reference Only. See Pairings")
            .arg(period)))
        << text.left(600).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("File /crew/APR27.jx2 Page 1")));
    // The last lane is on the page too.
    int lastLaneSeat = -1;
    // The last lane is scanned day by day until a day holding a seat is found, since free days
    // give negative values.
    for (int d = 0; d < month->PeriodDays() && lastLaneSeat < 0; ++d) {
        lastLaneSeat = lanes.At(d, lanes.laneCount - 1);
    }
    ASSERT_GE(lastLaneSeat, 0);
    // Zero-padded to at least 3 digits, for example 7 becomes "007" while 8101 stays "8101".
    const QString number = QStringLiteral("%1").arg(
        month->pairings[static_cast<size_t>(lastLaneSeat)].number, 3, 10, QLatin1Char('0'));
    EXPECT_TRUE(text.contains(number)) << number.toStdString();
}

TEST_F(PrintPdfTest, VisualPairingsBeforeTheBuildAreOneBlankPage) {
    std::unique_ptr<TSchedule> month = Month("CA", 50, SampleBlocks::Assigned);
    ASSERT_NE(month, nullptr);
    PairLanes lanes;
    PairingSelection selection;
    RebuildPairLanes(*month, lanes, selection);
    // boardBuilt is cleared after the lanes were built. The printout then still yields exactly one
    // page, with no text on it.
    month->boardBuilt = 0;

    TPairsOut pairs(*month, lanes);
    const std::string pdf = PdfPath("visual_pairings_unbuilt.pdf");
    ASSERT_TRUE(Print(pairs, pdf));
    ASSERT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfPageText(pdf, 1).trimmed().isEmpty());
}

}  // namespace
}  // namespace tallow
