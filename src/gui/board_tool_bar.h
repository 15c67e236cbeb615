#pragma once
// The board's controls on the frame's tool bar, after the frame's own
// buttons: the eight view toggles, the search box and the four search check
// boxes. A control is shown only while its command is available in this
// version; the search controls also only while the board is built.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QObject>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <functional>

#include "core/board/board_toolbar.h"
#include "core/board/command_table.h"

namespace tallow {

class BoardToolBar final : public QObject {
    Q_OBJECT

  public:
    using RaiseCommand = std::function<void(int id)>;

    // `font` is the board's tool bar font, given to the search box and the
    // check boxes.
    BoardToolBar(QToolBar& bar, const QFont& font, RaiseCommand raise);

    // Every edit of the search box and every click on a check box.
    void OnSearch(std::function<void(const std::string& text)> edited,
                  std::function<void(size_t index, bool checked)> checked);

    // The toggles' down states and enabling, the check boxes' states.
    void Update(const CommandState& state, const std::array<bool, kSearchCheckCount>& checks);
    void ShowSearchControls(bool shown, bool bidsCheck);

    QToolButton& Toggle(size_t index) { return *toggles_[index]; }
    QLineEdit& SearchBox() { return *search_; }
    QCheckBox& Check(size_t index) { return *checks_[index]; }
    // Whether the tool bar shows the control.
    bool ToggleShown(size_t index) const { return toggleActions_[index]->isVisible(); }
    bool SearchShown() const { return searchAction_->isVisible(); }
    bool CheckShown(size_t index) const { return checkActions_[index]->isVisible(); }

  private:
    std::array<QToolButton*, kBoardToggleCount> toggles_{};
    std::array<QAction*, kBoardToggleCount> toggleActions_{};
    std::vector<QAction*> toggleSeparators_;
    QLineEdit* search_ = nullptr;
    QAction* searchAction_ = nullptr;
    QAction* searchSeparator_ = nullptr;
    std::array<QCheckBox*, kSearchCheckCount> checks_{};
    std::array<QAction*, kSearchCheckCount> checkActions_{};
};

// Whether command `id` is implemented in this version.
bool CommandAvailable(int id);

}  // namespace tallow
