#pragma once
// The schedule's texts are Windows-1252 bytes; JSON wants UTF-8.

#include <string>
#include <string_view>

namespace tallow::cli {

// Every byte becomes its character: ASCII as it is, 0x80-0x9F through the
// Windows-1252 table (its five unassigned bytes as the control characters
// of the same number) and 0xA0-0xFF as the Latin-1 characters.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace tallow::cli
