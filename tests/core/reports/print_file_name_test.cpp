/*
 * Tests PrintFileName, which puts a PDF beside the month file: the stem before the last dot, a
 * dash, the printout name and .pdf. Dots inside folder names are not taken as an extension. When
 * there is no stem, the month's name (Apr2027) takes its place.
 */
#include "core/reports/print_file_name.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/model/schedule.h"
#include "support/scripted_desktop.h"

namespace tallow {
namespace {

TEST(PrintFileName, BesideTheMonthNamedAfterItAndThePrintout) {
    struct Case {
        const char* file;
        const char* printout;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/blocks/APR2027.jx2", "Blocks", "/data/blocks/APR2027-Blocks.pdf"},
        {"/data/blocks/APR2027.jx2", "VisualPairings", "/data/blocks/APR2027-VisualPairings.pdf"},
        {"/data/v1.2/APR", "Blocks", "/data/v1.2/APR-Blocks.pdf"},  // no extension
        {"/data/APR.2027.jx2", "Blocks", "/data/APR.2027-Blocks.pdf"},
        {"APR.jx2", "Blocks", "APR-Blocks.pdf"},  // no folder
        {"/data/.jx2", "Blocks", "/data/Apr2027-Blocks.pdf"},
        {"", "Blocks", "Apr2027-Blocks.pdf"},  // untitled: the month's name
    };
    testing::ScriptedDesktop desktop;
    auto schedule = std::make_unique<TSchedule>();
    // The April 2027 period supplies the name used when the file name has no stem.
    ASSERT_TRUE(
        schedule->SetPeriod(Date::FromDmy(1, 4, 2027), Date::FromDmy(30, 4, 2027), desktop));
    for (const Case& c : cases) {
        schedule->fileName = c.file;
        EXPECT_EQ(PrintFileName(*schedule, c.printout), c.expected) << c.file;
    }
    // A reset month has neither a file nor a month.
    schedule->DeleteAll();
    EXPECT_EQ(PrintFileName(*schedule, "Blocks"), "Blocks.pdf");
}

}  // namespace
}  // namespace tallow
