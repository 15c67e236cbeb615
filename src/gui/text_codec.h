#pragma once
// Bytes of the core as Qt text and back. Texts from the month's files are
// single-byte Windows-1252; texts the program builds itself are ASCII or,
// when they carry a file name, UTF-8. File names follow the system's own
// encoding.

#include <QString>

#include <string>
#include <string_view>

namespace tallow {

// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QString FromBytes(std::string_view bytes);
// Windows-1252; a character it cannot hold becomes "?".
std::string ToBytes(const QString& text);

QString FromPath(const std::string& path);
std::string ToPath(const QString& path);

}  // namespace tallow
