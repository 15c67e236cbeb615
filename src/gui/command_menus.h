#pragma once
// The frame's menu bar built from the core's menu tables: one action per
// command, its enabling and check state from the command rules, and the
// recently-used files where the menu lists them.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/board/command_table.h"

namespace tallow {

class CommandMenus final : public QObject {
    Q_OBJECT

  public:
    using RaiseCommand = std::function<void(int id)>;
    using OpenRecent = std::function<void(const std::string& path)>;
    using RecentList = std::function<std::vector<std::string>()>;

    CommandMenus(QMenuBar& bar, RaiseCommand raise, OpenRecent openRecent, RecentList recent);

    // Replaces the menu bar's menus with the short or the full menu.
    void Build(MenuKind kind);
    MenuKind Kind() const { return kind_; }
    // Enables and checks every command's action by its rules.
    void Update(const CommandState& state);
    // Lists the recently-used files again.
    void RefreshRecentFiles();

    // The command's action in the current menu; null when it is not there.
    QAction* Action(int id) const;
    // The recently-used file entries, in menu order.
    const std::vector<QAction*>& RecentActions() const { return recentActions_; }

  private:
    QMenuBar& bar_;
    RaiseCommand raise_;
    OpenRecent openRecent_;
    RecentList recent_;
    MenuKind kind_ = MenuKind::Short;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> topMenus_;
    QMenu* recentMenu_ = nullptr;
    // The recent files go before this action; at the menu's end when null.
    QAction* recentBefore_ = nullptr;
    std::vector<QAction*> recentActions_;
};

// The text of a menu line without its "&" marks.
QString PlainMenuText(const QString& text);

}  // namespace tallow
