#pragma once
// The program's own pictures: its icon and the tool bar's button faces.

#include <QIcon>
#include <QPixmap>

namespace tallow {

// The program icon: a small board of coloured bars.
QIcon ProgramIcon();
QPixmap ProgramPixmap(int size);

// The 20 x 20 face of tool bar picture `number`: 550 a funnel, 551 "CP",
// 552 "CB", 553 "LB", 554 "BH", 555 "LT". A grey face for other numbers.
QPixmap ToolBarPicture(int number);

}  // namespace tallow
