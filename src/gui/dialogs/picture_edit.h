#pragma once
// Edits that take only what their field can hold while the user types. A
// picture such as "##:##" reads '#' as a digit and every other character as
// itself; a run of '#' takes one digit up to the run's length, so "7:30" fits
// as well as "07:30". The text the record gives is shown whole even when it
// does not fit (a time bank above 99 hours), so an untouched field keeps its
// value.

#include <QLineEdit>

#include <string>
#include <string_view>

namespace tallow {

QLineEdit* PictureEdit(std::string_view picture, const std::string& text, QWidget* parent);

// An edit that takes only text matching `pattern` (a whole-text regular
// expression) or the start of such text.
QLineEdit* PatternEdit(const QString& pattern, const std::string& text, QWidget* parent);

}  // namespace tallow
