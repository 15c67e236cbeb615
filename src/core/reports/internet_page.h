#pragma once
// The HTML page of Internet publishing: one table row per employee with the
// name, the employee number, the block credit and a cell per day. Plain
// single-byte text with line feeds; names and codes are written as held.

#include <cstdint>
#include <string>
#include <vector>

namespace tallow {

class TSchedule;

// A row holds 36 day cells: the month and the days its trips run into.
inline constexpr int kPageDayCells = 36;

// `credits` holds each row's block credit in minutes, in roster order.
std::string InternetPage(const TSchedule& schedule, const std::vector<int32_t>& credits);

}  // namespace tallow
