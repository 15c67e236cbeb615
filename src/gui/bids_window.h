#pragma once
// The bids window on screen: a tool window with a tab per displayed board
// row, the BIDS, FILTERS and GUESS boxes and five buttons, bound to the
// board's BidsForm. It keeps its place and size in the settings.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

#include <array>

namespace tallow {

class BoardWindow;
class Desktop;
class Settings;

class BidsWindow final : public QWidget {
    Q_OBJECT

  public:
    BidsWindow(BoardWindow& board, Settings& settings, Desktop& desktop, const QFont& font,
               QWidget* parent);
    // Shows the form's tabs and boxes again.
    void Refresh();

    QTabBar& Tabs() { return *tabs_; }
    QPlainTextEdit& BidsBox() { return *bids_; }
    QPlainTextEdit& FiltersBox() { return *filters_; }
    QPlainTextEdit& GuessBox() { return *guess_; }
    QPushButton& Button(size_t index) { return *buttons_[index]; }
    // The BIDS box's context menu actions, "Pilot Info Dialog" and "eMail Pilot".
    void ShowPilotInfo();
    void MailPilot();

  signals:
    // A button changed the board or the pairings window.
    void BoardChanged();
    // "SELECT FILTERS" or a click on the FILTERS box.
    void FilterButtonsWanted();
    // The window wants to go: the board hides it (saving the bid).
    void Closed();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The on-screen window goes: its place and size go to the settings.
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void LayOut();
    void RefreshTexts();
    void Act(int button);
    void ShowOptions(QPoint at);

    BoardWindow& board_;
    Settings& settings_;
    Desktop& desktop_;
    QTabBar* tabs_ = nullptr;
    QPlainTextEdit* bids_ = nullptr;
    QPlainTextEdit* filters_ = nullptr;
    QPlainTextEdit* guess_ = nullptr;
    std::array<QPushButton*, 5> buttons_{};
    bool refreshing_ = false;
};

}  // namespace tallow
