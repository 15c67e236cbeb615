/*
 * Maps a Qt key event to the board's own key codes, returning Other for anything the board does
 * not handle. Shift is not filtered, so Shift with an arrow still maps to the arrow.
 */
#include "gui/board_keys.h"

namespace tallow {

BoardKey ToBoardKey(const QKeyEvent& event) {
    // Checked before the key itself, so a Control or Alt combination such as Ctrl+F1 returns Other
    // and the board widget passes it to the scroll area's default handling.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        return BoardKey::Other;
    }
    switch (event.key()) {
        case Qt::Key_Tab:
            return BoardKey::Tab;
        case Qt::Key_Escape:
            return BoardKey::Escape;
        case Qt::Key_Left:
            return BoardKey::Left;
        case Qt::Key_Right:
            return BoardKey::Right;
        case Qt::Key_Up:
            return BoardKey::Up;
        case Qt::Key_Down:
            return BoardKey::Down;
        case Qt::Key_Insert:
            return BoardKey::Insert;
        case Qt::Key_F1:
            return BoardKey::F1;
        case Qt::Key_F2:
            return BoardKey::F2;
        case Qt::Key_F3:
            return BoardKey::F3;
        case Qt::Key_F4:
            return BoardKey::F4;
        case Qt::Key_F5:
            return BoardKey::F5;
        case Qt::Key_F6:
            return BoardKey::F6;
        case Qt::Key_F7:
            return BoardKey::F7;
        case Qt::Key_F8:
            return BoardKey::F8;
        case Qt::Key_F9:
            return BoardKey::F9;
        // Plus shares Equal, so the board gets Equal for either key.
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return BoardKey::Equal;
        default:
            return BoardKey::Other;
    }
}

}  // namespace tallow
