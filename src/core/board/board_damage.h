#pragma once
// Collects what an edit changed, as the rules and the assignment operations
// report it, so that the board repaints those rows and strips only and the
// pairings window lays out again only when its pairings changed.

#include <vector>

#include "core/model/schedule_observer.h"

namespace tallow {

class BoardDamage final : public ScheduleObserver {
  public:
    void RepaintCells(int row, int, int) override { AddRow(row); }
    void RepaintRow(int row) override { AddRow(row); }
    void RepaintCredit(int row) override { AddRow(row); }
    void RepaintNames() override { names = true; }
    void RepaintDayBalance(int) override { header = true; }
    void BlockHolderLineChanged() override { names = true; }
    void PairingsChanged() override { pairings = true; }
    void TimeBankChanged(int32_t) override { status = true; }
    void OpenCreditChanged() override { status = true; }

    void AddRow(int row);
    void Clear() { *this = BoardDamage(); }

    // Employee rows, each once.
    std::vector<int> rows;
    bool names = false;
    bool header = false;
    bool pairings = false;
    bool status = false;
};

}  // namespace tallow
