// Printing from the frame's menu on the Qt desktop: the printout goes to the
// printer the frame's Print Setup left, here a PDF file turned to landscape.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/program.h"
#include "gui/qt_desktop.h"
#include "menu_frame_fixture.h"

namespace tallow {
namespace {

using testing::AwaitedDialog;
using testing::MenuFrameTest;

// The first page's width and height in points; none when pdfinfo cannot tell.
std::optional<std::pair<double, double>> PdfPageSize(const std::string& path) {
    // PdfPageSize runs pdfinfo as a child process and waits up to 30 seconds. A timeout or a
    // nonzero exit, such as when the tool is absent, gives no size, so the caller's ASSERT stops
    // the test instead of reading an empty output.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) {
        return std::nullopt;
    }
    // The pattern reads pdfinfo's "Page size" line. A line such as "Page size: 792 x 612 pts"
    // captures 792 as first and 612 as second, and only the first match in the output is used.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    if (!size.hasMatch()) {
        return std::nullopt;
    }
    return std::make_pair(size.captured(1).toDouble(), size.captured(2).toDouble());
}

// PdfText runs pdftotext with "-" as the output, so the text comes back on stdout. simplified()
// folds line breaks and runs of spaces into single spaces, which lets a phrase be found whatever
// the layout spacing. On a timeout it returns an empty string, so any contains() check on it
// fails.
QString PdfText(const std::string& path) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(path), QStringLiteral("-")});
    if (!text.waitForFinished(30000)) {
        return {};
    }
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// The file the print dialog offers to print to.
QString OfferedFile(QDialog& dialog) {
    // The field is found by its object name. EXPECT rather than ASSERT lets the caller go on and
    // compare an empty string, so a missing box shows up as two failures, not a crash.
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    EXPECT_NE(file, nullptr) << "the print dialog has no file name box";
    return file == nullptr ? QString() : file->text();
}

TEST_F(MenuFrameTest, BlocksPrintOnThePrinterPrintSetupLeft) {
    // A real QtDesktop is attached to the frame, so the actual Qt dialogs open and the
    // AwaitedDialog handlers below answer them.
    QtDesktop real;
    MainFrame& frame =
        StartOnSampleMonth(real, [&real](MainFrame& shown) { AttachDesktop(real, shown); });
    // A PDF file, as on a machine without printers.
    frame.Dialogs().Printer().setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = folder / "APR-Blocks.pdf";

    // Qt button texts can carry a '&' mnemonic marker, such as "&Landscape", so it is stripped
    // before comparing. The dialog is accepted whether or not a Landscape radio was found.
    AwaitedDialog setup("Page Setup", [](QDialog& dialog) {
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            if (radio->text().remove(QLatin1Char('&')) == QStringLiteral("Landscape")) {
                radio->click();
            }
        }
        dialog.accept();
    });
    // Print Setup must run before Print Blocks: the landscape check on the finished PDF depends on
    // the orientation this leaves on the frame's printer.
    Trigger("Fil&e/Print/P&rint Setup...");
    ASSERT_TRUE(setup.Shown());

    // Both handlers are set up before the menu item is triggered, because the dialogs open modally
    // inside Trigger. Clicking No to this question is followed by a page header that reads FINAL,
    // which is checked at the end.
    AwaitedDialog draft("Tallowbright - Print Blocks", [](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    AwaitedDialog print("Print", [&](QDialog& dialog) {
        EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        EXPECT_EQ(OfferedFile(dialog).toStdString(), pdf);
        dialog.accept();
    });
    Trigger("Fil&e/Print/&Print Blocks...");
    EXPECT_TRUE(draft.Shown());
    EXPECT_TRUE(print.Shown());

    // Existence is asserted first, so pdfinfo and pdftotext only ever run on a file the print
    // really wrote.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::optional<std::pair<double, double>> size = PdfPageSize(pdf);
    ASSERT_TRUE(size.has_value());
    // For a portrait page the width would be the smaller number, so this fails unless Print
    // Setup's choice reached the printout.
    EXPECT_GT(size->first, size->second) << "landscape, as Print Setup left it";
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Tallowbright Apr 2027 FINAL. Page 1")));
}

// Each printout offers a file of its own beside the month's file, whatever
// the one before was printed to.
TEST_F(MenuFrameTest, EachPrintoutOffersItsOwnFileBesideTheMonth) {
    QtDesktop real;
    MainFrame& frame =
        StartOnSampleMonth(real, [&real](MainFrame& shown) { AttachDesktop(real, shown); });
    frame.Dialogs().Printer().setOutputFormat(QPrinter::PdfFormat);
    struct Case {
        const char* item;
        const char* file;
    };
    // Blocks is printed again after Pairings, so the third case checks that Blocks offers
    // APR-Blocks.pdf again, even though the last output file was APR-VisualPairings.pdf.
    const Case cases[] = {{"Fil&e/Print/&Print Blocks...", "APR-Blocks.pdf"},
                          {"Fil&e/Print/Print Pairin&gs...", "APR-VisualPairings.pdf"},
                          {"Fil&e/Print/&Print Blocks...", "APR-Blocks.pdf"}};
    for (const Case& c : cases) {
        const std::string pdf = folder / c.file;
        // Only the blocks ask whether this is a draft.
        std::optional<AwaitedDialog> draft;
        if (std::string_view(c.file) == "APR-Blocks.pdf") {
            draft.emplace("Tallowbright - Print Blocks", [](QDialog& dialog) {
                auto* box = qobject_cast<QMessageBox*>(&dialog);
                ASSERT_NE(box, nullptr);
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
            });
        }
        AwaitedDialog print("Print", [&](QDialog& dialog) {
            // c.item is streamed so that a failure names the menu entry that offered the wrong
            // file.
            EXPECT_EQ(OfferedFile(dialog).toStdString(), pdf) << c.item;
            dialog.accept();
        });
        Trigger(c.item);
        EXPECT_TRUE(print.Shown()) << c.item;
        // The file's existence shows that accepting the dialog printed to the offered path.
        EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    }
}

}  // namespace
}  // namespace tallow
