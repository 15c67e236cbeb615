#pragma once
// The main frame: the board window's host on Qt. It owns the settings, the
// recently-used list and the board window for the whole run, and shows the
// board with its menus (short or full, built from the command table), the
// tool bar (the frame's buttons, the pairing progress gauge, the time-bank
// text and the board's controls), the status bar and the accelerator keys.
// The board's import, report and export commands run their Qt dialogs here.

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProgressBar>

#include <memory>
#include <optional>
#include <string>

#include "core/app/recent_files.h"
#include "core/app/settings.h"
#include "core/board/board_host.h"
#include "core/files/file_services.h"
#include "gui/font_cache.h"
#include "gui/qpainter_canvas.h"

namespace tallow {

class BidsWindow;
class BoardToolBar;
class BoardWidget;
class PairDetailWindow;
class PairWindowWidget;
class ToolboxWindow;
class BoardWindow;
class CommandMenus;
class QtBoardDialogs;

// The board's tool bar font: "Arial", 15 high, 6 wide; the toolbox's too.
inline const Font kToolBarFont{"Arial", 15, 6, false};

// Where the frame keeps its files.
struct FramePaths {
    std::string settingsFile;
    std::string recentFilesFile;
    std::string eventLogFolder;
    std::string homeFolder;

    // The XDG folders of the user, or TALLOW_CONFIG_DIR.
    static FramePaths FromEnvironment();
};

class MainFrame final : public QMainWindow, public BoardHost {
    Q_OBJECT

  public:
    MainFrame(Desktop& desktop, FileSystem& files, const Clock& clock, const FramePaths& paths);
    // Closes the event log with the normal-termination line.
    ~MainFrame() override;

    // False when the schedule's tables could not be allocated; the program
    // then ends with status 1.
    bool Ready() const { return board_ != nullptr; }
    // The board's set-up with the file named on the command line, if any.
    void Start(const std::optional<std::string>& file);

    // Raises a command as its menu item, button or key does.
    void Raise(int id);
    void UpdateCommands();

    BoardWindow& Board() { return *board_; }
    BoardWidget& BoardArea() { return *boardWidget_; }
    CommandMenus& Menus() { return *menus_; }
    BoardToolBar& BoardControls() { return *boardControls_; }
    QToolBar& ToolBar() { return *toolBar_; }
    QProgressBar& PairingGauge() { return *gauge_; }
    QLabel& TimeBankText() { return *timeBank_; }
    Settings& AppSettings() { return settings_; }
    QtBoardDialogs& Dialogs() { return *dialogs_; }
    PairWindowWidget& PairingsWindow() { return *pairWindow_; }
    ToolboxWindow& ToolboxPalette() { return *toolboxWindow_; }
    PairDetailWindow& DetailWindow() { return *detailWindow_; }
    BidsWindow& BidsPanel() { return *bidsWindow_; }

    // BoardHost
    Canvas& MeasuringCanvas() override { return *measuringCanvas_; }
    void Repaint() override;
    void Relayout() override;
    void SetMenu(MenuKind menu) override;
    void CommandsChanged() override { UpdateCommands(); }
    void SetCaption(const std::string& caption) override;
    void SetMonthStatus(const std::string& timeBank, const PairingProgress& progress) override;
    void ShowStatusText(const std::string& text) override;
    void ShowSearchControls(bool shown, bool bidsCheck) override;
    void CloseFrame() override { close(); }
    void ShowToolWindow(ToolWindow window, bool shown) override;
    void PairingsChanged() override;
    void DisplayedRowsChanged() override;
    void ToolboxChanged() override;
    void ToolboxRebuilt() override;
    void OpenPairDetail(int pairing, int day) override;
    void ClosePairDetail() override;
    bool RunSetDatesDialog(SetDatesForm& form) override;
    bool RunBackupDialog(BackupForm& form) override;
    bool RunSharedNotesDialog(SharedNotesForm& form) override;
    void ShowAbout(std::span<const std::string_view> lines) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void CreateToolBar();
    void CreateAccelerators();
    void CreateToolWindows();

    Desktop& desktop_;
    FramePaths paths_;
    Settings settings_;
    Settings recentSettings_;
    RecentFiles recentFiles_;
    FileServices services_;
    FontCache fonts_;
    QImage measuringImage_;
    QPainter measuringPainter_;
    std::unique_ptr<QPainterCanvas> measuringCanvas_;
    // Before the board, which keeps a pointer to them until it goes.
    std::unique_ptr<QtBoardDialogs> dialogs_;
    std::unique_ptr<BoardWindow> board_;
    BoardWidget* boardWidget_ = nullptr;
    PairWindowWidget* pairWindow_ = nullptr;
    ToolboxWindow* toolboxWindow_ = nullptr;
    PairDetailWindow* detailWindow_ = nullptr;
    BidsWindow* bidsWindow_ = nullptr;
    CommandMenus* menus_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    BoardToolBar* boardControls_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QLabel* timeBank_ = nullptr;
    std::vector<std::pair<int, QAction*>> frameButtons_;
};

}  // namespace tallow
