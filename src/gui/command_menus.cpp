/*
 * Builds the QMenuBar from MenuEntries(kind), a flat list in which Popup opens a menu and EndPopup
 * closes it, with a stack tracking nesting. Command entries become actions that raise their id
 * through the callback and are kept by id for Update and Action. A RecentFiles entry marks the
 * menu that lists recent files, and the first later non-popup item added anchors the list's place.
 * RefreshRecentFiles refills that list from the recent_ callback at build time and each time the
 * menu is about to show. Build can run again to swap menus; it drops all earlier state first.
 */
#include "gui/command_menus.h"

#include <vector>

#include "gui/text_codec.h"

namespace tallow {

QString PlainMenuText(const QString& text) {
    QString plain = text;
    // Every '&' is removed, so "&File" becomes "File" and "&&" disappears entirely.
    plain.remove(QLatin1Char('&'));
    return plain;
}

CommandMenus::CommandMenus(QMenuBar& bar, RaiseCommand raise, OpenRecent openRecent,
                           RecentList recent)
    : QObject(&bar),
      bar_(bar),
      raise_(std::move(raise)),
      openRecent_(std::move(openRecent)),
      recent_(std::move(recent)) {}

void CommandMenus::Build(MenuKind kind) {
    kind_ = kind;
    actions_.clear();
    recentActions_.clear();
    recentMenu_ = nullptr;
    recentBefore_ = nullptr;
    // Clearing the bar removes its actions, while the old menus are deleted once control returns
    // to the event loop.
    bar_.clear();
    // Later: the command that switched the menus may be running from one of them.
    for (QMenu* menu : topMenus_) {
        menu->deleteLater();
    }
    topMenus_.clear();

    std::vector<QMenu*> open;
    bool awaitingRecentAnchor = false;
    for (const MenuEntry& entry : MenuEntries(kind)) {
        // Null means the bar itself, where only popups are added; separators and commands there
        // are skipped.
        QMenu* menu = open.empty() ? nullptr : open.back();
        QAction* added = nullptr;
        switch (entry.kind) {
            case MenuEntryKind::Popup: {
                const QString title = FromBytes(entry.text);
                QMenu* popup = menu != nullptr ? menu->addMenu(title) : bar_.addMenu(title);
                if (menu == nullptr) {
                    topMenus_.push_back(popup);
                }
                popup->setSeparatorsCollapsible(true);
                open.push_back(popup);
                added = popup->menuAction();
                break;
            }
            case MenuEntryKind::EndPopup:
                // An unmatched EndPopup is ignored.
                if (!open.empty()) {
                    open.pop_back();
                }
                break;
            case MenuEntryKind::Separator:
                if (menu != nullptr) {
                    added = menu->addSeparator();
                }
                break;
            case MenuEntryKind::RecentFiles:
                recentMenu_ = menu;
                awaitingRecentAnchor = true;
                if (menu != nullptr) {
                    // The list is refreshed each time this menu opens, so it follows changes made
                    // since the build.
                    connect(menu, &QMenu::aboutToShow, this, &CommandMenus::RefreshRecentFiles);
                }
                break;
            case MenuEntryKind::Command:
                if (menu != nullptr) {
                    const int id = entry.id;
                    added = menu->addAction(FromBytes(entry.text));
                    connect(added, &QAction::triggered, this, [this, id] { raise_(id); });
                    // With a duplicate id, the later action replaces the earlier one in the map,
                    // but both still raise the id.
                    actions_[id] = added;
                }
                break;
        }
        // A popup's own action is not used as the anchor. When no later item comes, recentBefore_
        // stays null and the list goes at the menu's end.
        if (awaitingRecentAnchor && added != nullptr && entry.kind != MenuEntryKind::Popup) {
            recentBefore_ = added;
            awaitingRecentAnchor = false;
        }
    }
    RefreshRecentFiles();
}

void CommandMenus::RefreshRecentFiles() {
    if (recentMenu_ == nullptr) {
        return;
    }
    // The previous entries are taken out before relisting, so the list never doubles.
    for (QAction* action : recentActions_) {
        recentMenu_->removeAction(action);
        action->deleteLater();
    }
    recentActions_.clear();
    int number = 0;
    for (const std::string& path : recent_()) {
        auto* action =
            new QAction(QStringLiteral("&%1 %2").arg(++number).arg(FromPath(path)), recentMenu_);
        // The path is captured by value, so each entry opens its own file after the list changes.
        connect(action, &QAction::triggered, this, [this, path] { openRecent_(path); });
        recentMenu_->insertAction(recentBefore_, action);
        recentActions_.push_back(action);
    }
    // The separator that closes the list goes with it.
    if (recentBefore_ != nullptr && recentBefore_->isSeparator()) {
        recentBefore_->setVisible(!recentActions_.empty());
    }
}

void CommandMenus::Update(const CommandState& state) {
    for (const auto& [id, action] : actions_) {
        const CommandInfo* command = FindCommand(id);
        // A command that FindCommand cannot find is treated as not checkable.
        const bool checkable = command != nullptr && command->check != CheckRule::None;
        action->setEnabled(IsEnabled(id, state));
        action->setCheckable(checkable);
        // An action that is not checkable is also left unchecked.
        action->setChecked(checkable && IsChecked(id, state));
    }
}

QAction* CommandMenus::Action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

}  // namespace tallow
