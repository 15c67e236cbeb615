#pragma once
// The "Shared Notes for File" dialog: one multi-line edit box holding the
// notes that travel with the schedule file.

#include <string>
#include <string_view>

namespace tallow {

class TSchedule;

class SharedNotesForm {
  public:
    static constexpr std::string_view kTitle = "Shared Notes for File";
    static constexpr size_t kMaxLength = 31999;

    // Opens with the schedule's notes.
    explicit SharedNotesForm(TSchedule& schedule);

    // The edit box.
    std::string text;

    // OK: the notes, cut to what the box holds, go back into the schedule;
    // a change marks it modified so that it is saved.
    void Ok();

  private:
    TSchedule& schedule_;
};

}  // namespace tallow
