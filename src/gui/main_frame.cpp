/*
 * Qt main window that hosts the board: it builds the menus, a tool bar of frame buttons, a
 * progress gauge, a time-bank label and the board's own controls, then creates the BoardWindow and
 * its widget. Menu, tool-bar and shortcut commands go to the board and are followed by
 * UpdateCommands. UpdateCommands refreshes menu states, the Undo and Redo captions, button states
 * and the recent files from the board. When BoardWindow::Create fails, Start, Raise,
 * UpdateCommands and the close check skip the board.
 */
#include "gui/main_frame.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <limits>

#include "core/app/app_paths.h"
#include "core/app/main_frame.h"
#include "core/board/board_window.h"
#include "gui/about_box.h"
#include "gui/backup_dialog.h"
#include "gui/board_tool_bar.h"
#include "gui/board_widget.h"
#include "gui/command_menus.h"
#include "gui/dialogs/qt_board_dialogs.h"
#include "gui/pictures.h"
#include "gui/qt_desktop.h"
#include "gui/set_dates_dialog.h"
#include "gui/shared_notes_dialog.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

constexpr QSize kGaugeSize(200, 20);
constexpr QSize kTimeBankSize(100, 15);

QStyle::StandardPixmap FrameButtonPicture(int id) {
    switch (id) {
        case cmd::kNew:
            return QStyle::SP_FileIcon;
        case cmd::kOpen:
            return QStyle::SP_DialogOpenButton;
        case cmd::kSave:
            return QStyle::SP_DialogSaveButton;
        case cmd::kSaveAs:
            return QStyle::SP_DriveFDIcon;
        default:
            return QStyle::SP_MessageBoxInformation;
    }
}

// Progress figures are 64-bit; the clamp keeps them inside QProgressBar's int range, so -5 becomes
// 0 and anything above INT_MAX becomes INT_MAX.
int ToGaugeInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

FramePaths FramePaths::FromEnvironment() {
    return {SettingsPath(), RecentFilesPath(), EventLogFolder(), HomeFolder()};
}

// services_ binds settings_ and recentFiles_, and measuringPainter_ draws on the 1x1
// measuringImage_, which gives the measuring canvas a painter without a window; C++ builds members
// in declaration order, so those members must be declared first.
MainFrame::MainFrame(Desktop& desktop, FileSystem& files, const Clock& clock,
                     const FramePaths& paths)
    : desktop_(desktop),
      paths_(paths),
      settings_(paths.settingsFile, files, paths.homeFolder),
      recentSettings_(paths.recentFilesFile, files, paths.homeFolder),
      recentFiles_(recentSettings_),
      services_{desktop, files, settings_, recentFiles_, clock},
      measuringImage_(1, 1, QImage::Format_RGB32),
      measuringPainter_(&measuringImage_),
      measuringCanvas_(std::make_unique<QPainterCanvas>(measuringPainter_, fonts_)),
      dialogs_(std::make_unique<QtBoardDialogs>(this)) {
    setWindowTitle(FromBytes(kFrameCaption));
    setWindowIcon(ProgramIcon());

    QFont statusFont(QStringLiteral("MS Sans Serif"));
    statusFont.setPointSize(12);
    statusFont.setBold(true);
    statusBar()->setFont(statusFont);

    // Menu commands go through Raise. A recent file is opened only when a board exists, and
    // commands are refreshed in either case. The last callback lets the menus read the recent list
    // whenever they need it.
    menus_ = new CommandMenus(
        *menuBar(), [this](int id) { Raise(id); },
        [this](const std::string& path) {
            if (board_) {
                board_->OpenRecentFile(path);
            }
            UpdateCommands();
        },
        [this] { return recentFiles_.Files(); });
    CreateToolBar();

    // A null board ends construction here, with no board widget, tool windows, shortcuts or built
    // menu.
    board_ = BoardWindow::Create(*this, services_);
    if (!board_) {
        return;
    }
    board_->SetDialogs(dialogs_.get());
    board_->SetMailAvailable(MailProgramAvailable());
    boardWidget_ = new BoardWidget(*board_, fonts_, this);
    setCentralWidget(boardWidget_);
    connect(boardWidget_, &BoardWidget::HoverTextChanged, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    CreateToolWindows();
    CreateAccelerators();
    menus_->Build(MenuKind::Short);
}

// Terminate runs in the destructor body, before any member or child widget is destroyed.
MainFrame::~MainFrame() {
    if (board_) {
        board_->Terminate();
    }
}

void MainFrame::CreateToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Tool Bar"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(20, 20));
    // A zero in kFrameToolBar marks a separator. Any other id must be known to FindCommand,
    // because its text is read without a check.
    for (int id : kFrameToolBar) {
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        const CommandInfo* command = FindCommand(id);
        QAction* button = toolBar_->addAction(style()->standardIcon(FrameButtonPicture(id)),
                                              PlainMenuText(FromBytes(command->text)));
        connect(button, &QAction::triggered, this, [this, id] { Raise(id); });
        // Each id is kept with its action so that UpdateCommands can enable the button from the
        // command state.
        frameButtons_.emplace_back(id, button);
    }
    gauge_ = new QProgressBar(toolBar_);
    gauge_->setFixedSize(kGaugeSize);
    // A range of 0 to 1 at value 0 shows an empty bar until SetMonthStatus supplies real figures;
    // the empty format hides the percentage text.
    gauge_->setRange(0, 1);
    gauge_->setValue(0);
    gauge_->setTextVisible(true);
    gauge_->setFormat(QString());
    toolBar_->addWidget(gauge_);
    timeBank_ = new QLabel(FromBytes(kInitialTimeBankText), toolBar_);
    timeBank_->setFixedSize(kTimeBankSize);
    toolBar_->addWidget(timeBank_);
    boardControls_ =
        new BoardToolBar(*toolBar_, fonts_.Get(kToolBarFont).font, [this](int id) { Raise(id); });
    boardControls_->OnSearch(
        [this](const std::string& text) {
            if (board_) {
                board_->SearchTextEdited(text);
            }
        },
        [this](size_t index, bool checked) {
            // Toggling a search check refreshes the commands; editing the search text only passes
            // the text on.
            if (board_) {
                board_->SetSearchCheck(index, checked);
                UpdateCommands();
            }
        });
}

void MainFrame::CreateAccelerators() {
    for (const Accelerator& accelerator : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(FromBytes(accelerator.key)), this);
        const int id = accelerator.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            // Like the board's own keys: nothing while last month is shown.
            if (board_ && board_->ExecuteKey(id)) {
                UpdateCommands();
            }
        });
    }
}

void MainFrame::Start(const std::optional<std::string>& file) {
    if (!board_) {
        return;
    }
    board_->Start(file, paths_.eventLogFolder);
    UpdateCommands();
}

void MainFrame::Raise(int id) {
    if (board_) {
        board_->Execute(id);
        UpdateCommands();
    }
}

void MainFrame::UpdateCommands() {
    if (!board_) {
        return;
    }
    const CommandState state = board_->State();
    menus_->Update(state);
    // Undo and Redo take their captions from the board's CommandText on every update; an id with
    // no action in the current menu is skipped.
    for (int id : {cmd::kUndo, cmd::kRedo}) {
        if (QAction* action = menus_->Action(id)) {
            action->setText(FromBytes(board_->CommandText(id)));
        }
    }
    for (const auto& [id, button] : frameButtons_) {
        button->setEnabled(IsEnabled(id, state));
    }
    boardControls_->Update(state, board_->SearchChecks());
    menus_->RefreshRecentFiles();
}

void MainFrame::SetMonthStatus(const std::string& timeBank, const PairingProgress& progress) {
    timeBank_->setText(FromBytes(timeBank));
    const int range = ToGaugeInt(progress.range);
    // An empty range would make the gauge a busy indicator.
    gauge_->setRange(0, std::max(range, 1));
    // The value is capped at the gauge's maximum. A range of 50 with value 80 shows 50 of 50, and
    // a range of 0 shows at most 1 of 1.
    gauge_->setValue(std::min(ToGaugeInt(progress.value), std::max(range, 1)));
    gauge_->setFormat(FromBytes(progress.caption));
}

void MainFrame::ShowStatusText(const std::string& text) {
    statusBar()->showMessage(FromBytes(text));
}

void MainFrame::Repaint() {
    // boardWidget_ stays null when the board could not be created, and then Repaint and Relayout
    // do nothing.
    if (boardWidget_ != nullptr) {
        boardWidget_->viewport()->update();
    }
}

void MainFrame::Relayout() {
    if (boardWidget_ != nullptr) {
        boardWidget_->Relayout();
    }
}

void MainFrame::SetMenu(MenuKind menu) {
    menus_->Build(menu);
    UpdateCommands();
}

void MainFrame::SetCaption(const std::string& caption) {
    setWindowTitle(FromBytes(caption));
}

void MainFrame::ShowSearchControls(bool shown, bool bidsCheck) {
    boardControls_->ShowSearchControls(shown, bidsCheck);
}

bool MainFrame::RunSetDatesDialog(SetDatesForm& form) {
    // Needs a board, because the dialog is given the board's schedule along with the desktop.
    SetDatesDialog dialog(form, board_->Schedule(), desktop_, this);
    return dialog.exec() == QDialog::Accepted;
}

bool MainFrame::RunBackupDialog(BackupForm& form) {
    BackupDialog dialog(form, this);
    return dialog.exec() == QDialog::Accepted;
}

bool MainFrame::RunSharedNotesDialog(SharedNotesForm& form) {
    SharedNotesDialog dialog(form, this);
    return dialog.exec() == QDialog::Accepted;
}

void MainFrame::ShowAbout(std::span<const std::string_view> lines) {
    ShowAboutBox(this, lines);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // Disabled while a long import runs: its month is half loaded and must
    // not be saved or torn down under it.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    // When the board refuses to close, the window stays open and the commands are refreshed.
    if (board_ && !board_->CanClose()) {
        event->ignore();
        UpdateCommands();
        return;
    }
    event->accept();
}

}  // namespace tallow
