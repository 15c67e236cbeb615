/*
 * Pins down the codec between byte strings and QString. Single-byte text reads as Windows-1252 and
 * UTF-8 file names read as UTF-8. Every single byte round-trips, and writing uses Windows-1252
 * with ? for characters it cannot hold.
 */
#include "gui/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace tallow {
namespace {

TEST(TextCodec, ReadsTheMonthsSingleByteTexts) {
    EXPECT_EQ(FromBytes("C\xF4T\xC9"), QStringLiteral("C\u00f4T\u00c9"));
    EXPECT_EQ(FromBytes("\x80 \x93quoted\x94"), QStringLiteral("\u20ac \u201cquoted\u201d"));
    EXPECT_EQ(FromBytes("V8101"), QStringLiteral("V8101"));
}

TEST(TextCodec, ReadsUtf8FileNames) {
    EXPECT_EQ(FromBytes("/home/ren\xC3\xA9/AVR.jx2"), QStringLiteral("/home/ren\u00e9/AVR.jx2"));
}

TEST(TextCodec, EverySingleByteComesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    // All 256 bytes, including those Windows-1252 leaves undefined, must come back unchanged
    // through a decode and an encode.
    EXPECT_EQ(ToBytes(FromBytes(all)), all);
}

TEST(TextCodec, WritesWindows1252AndMarksWhatItCannotHold) {
    EXPECT_EQ(ToBytes(QStringLiteral("\u00e9t\u00e9 \u20ac")), "\xE9t\xE9 \x80");
    EXPECT_EQ(ToBytes(QStringLiteral("\u0101\u4e2d")), "??");
}

TEST(TextCodec, PathsKeepTheirBytes) {
    const std::string path = "/data/blocks/AVR \xC3\xA9t\xC3\xA9.jx2";
    // Paths go through their own pair of functions so that UTF-8 bytes in a file name survive
    // unchanged.
    EXPECT_EQ(ToPath(FromPath(path)), path);
}

}  // namespace
}  // namespace tallow
