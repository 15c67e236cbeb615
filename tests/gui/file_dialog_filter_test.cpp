/*
 * Checks that FileDialogFilter turns "description|pattern;pattern" pairs into Qt filter text
 * joined by ";;". Each letter of a pattern becomes a bracketed upper and lower case class, so
 * names match in either case. DefaultSuffix takes its suffix from the first pattern.
 */
#include "gui/file_dialog_filter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "core/files/file_commands.h"

namespace tallow {
namespace {

// Compiled case-sensitive, so a match on both cases shows that the brackets, not the regex, do the
// case folding.
bool Matches(const QString& pattern, const QString& name) {
    return QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(name).hasMatch();
}

TEST(FileDialogFilter, ConvertsTheFilterPairs) {
    EXPECT_EQ(FileDialogFilter(kScheduleFilter),
              "Tallowbright (*.jx2) (*.[jJ][xX]2);;Tallowbright Viewer(*.jxv) (*.[jJ][xX][vV]);; "
              "Company Blocks(*.skd) (*.[sS][kK][dD]);;All Files (*.*) (*)");
    EXPECT_EQ(FileDialogFilter("Vellumix Extract Files (*perp.ext *perc.ext)|*perp.ext;*perc.ext"),
              "Vellumix Extract Files (*perp.ext *perc.ext) "
              "(*[pP][eE][rR][pP].[eE][xX][tT] *[pP][eE][rR][cC].[eE][xX][tT])");
    // A description alone carries its own pattern.
    EXPECT_EQ(FileDialogFilter("JX2 Files(*.jx2)"), "JX2 Files(*.jx2)");
}

TEST(FileDialogFilter, PatternsMatchWhateverTheCase) {
    const QString filter =
        FileDialogFilter("Pairing Files (*.Oxbellows *.PRG)|*.Oxbellows;*.PRG|All Files (*.*)|*.*");
    const QStringList filters = filter.split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 2);
    const QString prg = filters[0].section(QLatin1Char(' '), -1).remove(QLatin1Char(')'));
    EXPECT_TRUE(Matches(prg, QStringLiteral("pairings2704.PRG")));
    EXPECT_TRUE(Matches(prg, QStringLiteral("pairings2704.prg")));
    // The wildcard is anchored to the whole name, so a longer suffix fails.
    EXPECT_FALSE(Matches(prg, QStringLiteral("pairings2704.prgx")));
    EXPECT_TRUE(Matches(QStringLiteral("*"), QStringLiteral("README")));
}

TEST(FileDialogFilter, DefaultSuffixComesFromTheFirstPattern) {
    EXPECT_EQ(DefaultSuffix(kScheduleFilter), "jx2");
    EXPECT_EQ(DefaultSuffix("JX2 Files(*.jx2)"), "jx2");
    // When text stands between the star and the dot, there is no suffix.
    EXPECT_EQ(DefaultSuffix("Vellumix Extract Files (*perp.ext *perc.ext)|*perp.ext;*perc.ext"),
              "");
}

}  // namespace
}  // namespace tallow
