/*
 * Puts the board's controls on a given QToolBar and reports their use through callbacks. The
 * constructor adds one checkable button per kBoardToggles entry, each raising its command id, then
 * the search box, its separator and one check box per kSearchChecks entry, with the search group
 * starting hidden. OnSearch attaches the search callbacks afterwards, Update pushes command state
 * into the widgets, and ShowSearchControls shows or hides the search group. Every widget and this
 * object are parented to the bar, so Qt deletes them with it.
 */
#include "gui/board_tool_bar.h"

#include "gui/pictures.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

constexpr int kSearchBoxWidth = 120;

}  // namespace

bool CommandAvailable(int id) {
    // A null result from FindCommand counts as unavailable.
    const CommandInfo* command = FindCommand(id);
    return command != nullptr && command->available;
}

BoardToolBar::BoardToolBar(QToolBar& bar, const QFont& font, RaiseCommand raise) : QObject(&bar) {
    // True when a visible toggle has been added since the last separator; it decides whether that
    // separator is shown.
    bool anyToggle = false;
    for (size_t i = 0; i < kBoardToggleCount; ++i) {
        const BoardToggle& toggle = kBoardToggles[i];
        auto* button = new QToolButton(&bar);
        button->setCheckable(true);
        button->setIcon(ToolBarPicture(toggle.picture));
        button->setToolTip(FromBytes(toggle.caption));
        const int id = toggle.id;
        // The id is copied into the lambda, so the click does not read the toggle table again.
        connect(button, &QToolButton::clicked, this, [raise, id] { raise(id); });
        toggles_[i] = button;
        toggleActions_[i] = bar.addWidget(button);
        // Visibility is set on the QAction that addWidget returns, because a widget on a tool bar
        // is shown or hidden through its action.
        toggleActions_[i]->setVisible(CommandAvailable(id));
        anyToggle = anyToggle || CommandAvailable(id);
        if (toggle.separatorAfter) {
            QAction* separator = bar.addSeparator();
            // A group whose toggles are all unavailable leaves its separator hidden, so no two
            // separators stand together.
            separator->setVisible(anyToggle);
            toggleSeparators_.push_back(separator);
            anyToggle = false;
        }
    }

    search_ = new QLineEdit(&bar);
    search_->setFont(font);
    search_->setFixedWidth(kSearchBoxWidth);
    search_->setMaxLength(100);
    searchAction_ = bar.addWidget(search_);
    searchSeparator_ = bar.addSeparator();
    for (size_t i = 0; i < kSearchCheckCount; ++i) {
        const SearchCheck& check = kSearchChecks[i];
        auto* box = new QCheckBox(FromBytes(check.caption), &bar);
        box->setFont(font);
        box->setFixedWidth(check.width);
        checks_[i] = box;
        checkActions_[i] = bar.addWidget(box);
    }
    // The search group starts hidden until the caller shows it.
    ShowSearchControls(false, false);
}

void BoardToolBar::OnSearch(std::function<void(const std::string& text)> edited,
                            std::function<void(size_t index, bool checked)> checked) {
    connect(search_, &QLineEdit::textEdited, this,
            [edited](const QString& text) { edited(ToBytes(text)); });
    for (size_t i = 0; i < kSearchCheckCount; ++i) {
        // The index is captured by value, so each box reports its own position in kSearchChecks.
        connect(checks_[i], &QCheckBox::clicked, this,
                [checked, i](bool down) { checked(i, down); });
    }
}

void BoardToolBar::Update(const CommandState& state,
                          const std::array<bool, kSearchCheckCount>& checks) {
    for (size_t i = 0; i < kBoardToggleCount; ++i) {
        const int id = kBoardToggles[i].id;
        toggles_[i]->setEnabled(IsEnabled(id, state));
        // togglesDown is indexed in the same order as kBoardToggles.
        toggles_[i]->setChecked(state.togglesDown[i]);
    }
    for (size_t i = 0; i < kSearchCheckCount; ++i) {
        checks_[i]->setChecked(checks[i]);
    }
}

void BoardToolBar::ShowSearchControls(bool shown, bool bidsCheck) {
    const bool available = shown && CommandAvailable(cmd::kSearchFilter);
    searchAction_->setVisible(available);
    searchSeparator_->setVisible(available);
    for (size_t i = 0; i < kSearchCheckCount; ++i) {
        // The check box at kBidsSearchCheck also needs bidsCheck; the others follow only the
        // search command's availability.
        checkActions_[i]->setVisible(available && (i != kBidsSearchCheck || bidsCheck));
    }
}

}  // namespace tallow
