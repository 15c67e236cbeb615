#pragma once
// The About box: the program's icon, its lines and OK.

#include <QWidget>

#include <span>
#include <string_view>

namespace tallow {

void ShowAboutBox(QWidget* parent, std::span<const std::string_view> lines);

}  // namespace tallow
