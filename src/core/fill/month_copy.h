#pragma once
// A working copy of a month: every record, table and setting, without the
// event log and without the views, so that changes to it are neither logged
// nor shown. The fill tries its placements on one.

#include <memory>

namespace tallow {

class TSchedule;

std::unique_ptr<TSchedule> CopyMonth(const TSchedule& month);

}  // namespace tallow
