/*
 * Tests PrintPages by printing the blocks printout of a 60-employee generated month to a PDF in a
 * temporary folder. Poppler's pdfinfo and pdftotext, run as child processes, read the file back.
 * One test prints everything and compares the page count and the first employee's name. The other
 * sets a page range and expects only that page.
 */
#include "gui/print_pages.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <string>

#include "core/app/settings.h"
#include "core/reports/blocks_printout.h"
#include "support/memory_files.h"
#include "support/quiet_desktop.h"
#include "support/sample_schedule.h"
#include "support/temp_folder.h"

namespace tallow {
namespace {

using testing::TempFolder;

// What poppler makes of a PDF: the page count and the text.
struct PdfFacts {
    // Stays -1 when pdfinfo fails, times out or prints no Pages line, so a page-count check fails
    // instead of passing by chance.
    int pages = -1;
    QString text;
};

PdfFacts ReadPdf(const std::string& path) {
    PdfFacts facts;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    if (info.waitForFinished(30000) && info.exitCode() == 0) {
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                                  .match(info.readAllStandardOutput());
        if (pages.hasMatch()) {
            facts.pages = pages.captured(1).toInt();
        }
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(path), QStringLiteral("-")});
    if (text.waitForFinished(30000)) {
        // The exit code is not checked. The text stays empty only if pdftotext does not finish
        // within 30 seconds.
        facts.text = QString::fromUtf8(text.readAllStandardOutput());
    }
    return facts;
}

class PrintPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sample::SampleOptions options;
        options.employees = 60;
        month = testing::BuildSampleSchedule(options, quiet, testing::SampleBlocks::Assigned);
        ASSERT_NE(month, nullptr);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
    }

    QuietDesktop quiet;
    std::unique_ptr<TSchedule> month;
    TempFolder folder;
    // Built from folder, which is declared above it and therefore constructed first.
    std::string pdf = folder / "blocks.pdf";
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrintPagesTest, PrintsEveryPageOfTheBlocksToPdf) {
    TBlocksOut blocks(*month, quiet, true, false);
    ASSERT_GT(blocks.PageCount(), 1);
    ASSERT_TRUE(PrintPages(blocks, printer));
    const PdfFacts facts = ReadPdf(pdf);
    EXPECT_EQ(facts.pages, blocks.PageCount());
    // The first employee's name, as far as the printout's column holds it.
    const QString name = QString::fromStdString(month->employees[0].name.substr(0, 9)).trimmed();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(facts.text.contains(name)) << name.toStdString() << " not in\n"
                                           << facts.text.left(800).toStdString();
}

TEST_F(PrintPagesTest, PrintsTheChosenPagesOnly) {
    TBlocksOut blocks(*month, quiet, false, false);
    ASSERT_GE(blocks.PageCount(), 2);
    // Pages 2 to 2 only, so the PDF holds exactly one page.
    printer.setFromTo(2, 2);
    ASSERT_TRUE(PrintPages(blocks, printer));
    EXPECT_EQ(ReadPdf(pdf).pages, 1);
}

}  // namespace
}  // namespace tallow
