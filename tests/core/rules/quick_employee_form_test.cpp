// The quick employee dialog: the two flags of a line, and where it opens.

#include "core/rules/quick_employee_form.h"

#include <gtest/gtest.h>

#include "assignment_fixture.h"

namespace tallow::testing {
namespace {

TEST(QuickEmployeeFormTest, LoadsAndStoresBothFlags) {
    AssignmentMonth month;
    month.AddEmployee("JONES A");
    const int row = month.AddEmployee("SMITH J");
    month.Row(row).reserveBidder = 1;

    // The form is asked to open at 200, 340. Load keeps the left edge but places the top 30 lower,
    // at 370.
    QuickEmployeeForm form(month.schedule, row, 200, 340);
    ASSERT_TRUE(form.Load());
    EXPECT_EQ(form.name, "SMITH J");
    EXPECT_TRUE(form.reserveBidder);
    EXPECT_FALSE(form.blockComplete);
    EXPECT_EQ(form.left, 200);
    EXPECT_EQ(form.top, 370);

    form.reserveBidder = false;
    form.blockComplete = true;
    form.Ok();
    EXPECT_EQ(month.Row(row).reserveBidder, 0);
    EXPECT_EQ(month.Row(row).blockComplete, 1);
    // Row 0 stays at 0, so Ok writes only the form's own row.
    EXPECT_EQ(month.Row(0).blockComplete, 0);
}

TEST(QuickEmployeeFormTest, RowOutsideTheRosterChangesNothing) {
    AssignmentMonth month;
    month.AddEmployee("JONES A");
    // Row 1 lies past the single employee, yet its slot exists, so the check below can read it.
    QuickEmployeeForm form(month.schedule, 1, 0, 0);
    EXPECT_FALSE(form.Load());
    form.blockComplete = true;
    form.Ok();
    EXPECT_EQ(month.Row(1).blockComplete, 0);
}

}  // namespace
}  // namespace tallow::testing
