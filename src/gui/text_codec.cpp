/*
 * Converts between the core's byte strings and Qt text. FromBytes takes pure ASCII as is, then
 * tries a strict UTF-8 decode, and falls back to a per-byte Windows-1252 mapping when UTF-8 fails.
 * ToBytes writes one byte per UTF-16 unit through the inverse mapping. Windows1252 and FromUnicode
 * share kHighControls, so FromUnicode reverses what Windows1252 produced, including the zero slots
 * kept as their own value. Paths skip this codec and use Qt's file-name encoding.
 */
#include "gui/text_codec.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace tallow {
namespace {

// Windows-1252 0x80..0x9F; 0 marks the five bytes it leaves undefined,
// which are kept as the C1 controls of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kLastHigh = 0x9F;

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < kFirstHigh; });
}

// Bytes outside 0x80..0x9F map to the code point of the same value.
char16_t Windows1252(unsigned char byte) {
    if (byte >= kFirstHigh && byte <= kLastHigh) {
        const char16_t mapped = kHighControls[static_cast<size_t>(byte - kFirstHigh)];
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

char FromUnicode(char16_t unicode) {
    // Code points below 0x80 and in 0xA0..0xFF are the same single byte both ways, so only the
    // rest need the table search.
    if (unicode < kFirstHigh || (unicode > kLastHigh && unicode <= 0xFF)) {
        return static_cast<char>(unicode);
    }
    // Linear search of the 32 slots. A zero slot matches the C1 control of its own value,
    // mirroring Windows1252 so those five bytes round-trip.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        const auto byte = static_cast<char16_t>(kFirstHigh + i);
        if (kHighControls[i] == unicode || (kHighControls[i] == 0 && unicode == byte)) {
            return static_cast<char>(byte);
        }
    }
    // Anything not found, such as a character above 0xFF with no slot, becomes '?'.
    return '?';
}

}  // namespace

QString FromBytes(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    // Pure ASCII reads the same under every encoding here, so the decoder is skipped.
    if (IsAscii(bytes)) {
        return QString::fromLatin1(bytes.data(), size);
    }
    // A stateless decoder holds nothing for a later call, so an incomplete sequence at the end
    // counts as an error and the text falls back to Windows-1252.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(QByteArrayView(bytes.data(), size));
    if (!utf8.hasError()) {
        return decoded;
    }
    // The fallback gives exactly one QChar per byte, so reserving size is exact.
    QString text;
    text.reserve(size);
    for (char c : bytes) {
        text.append(QChar(Windows1252(static_cast<unsigned char>(c))));
    }
    return text;
}

std::string ToBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    // The loop walks UTF-16 units, so a character outside the BMP arrives as two surrogates and
    // each becomes '?'.
    for (QChar c : text) {
        bytes += FromUnicode(c.unicode());
    }
    return bytes;
}

QString FromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace tallow
