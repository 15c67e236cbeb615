#include "gui/about_box.h"

#include <QMessageBox>
#include <QStringList>

#include "core/board/help_boxes.h"
#include "gui/pictures.h"
#include "gui/text_codec.h"

namespace tallow {

// Shows a modal box with the program's 48-pixel picture as icon, the given lines joined by
// newlines as text, and one OK button; the call returns once the box is closed.
void ShowAboutBox(QWidget* parent, std::span<const std::string_view> lines) {
    QStringList text;
    for (std::string_view line : lines) {
        text += FromBytes(line);
    }
    QMessageBox box(QMessageBox::NoIcon, FromBytes(kAboutTitle), text.join(QLatin1Char('\n')),
                    QMessageBox::Ok, parent);
    box.setIconPixmap(ProgramPixmap(48));
    box.exec();
}

}  // namespace tallow
