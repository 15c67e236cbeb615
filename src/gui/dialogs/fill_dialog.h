#pragma once
// "Fill Open Pairings": the days and the priorities, Propose with a progress
// bar and Cancel, the proposals with a check box each and the totals of the
// checked ones, Apply, Undo Fill and Close. The proposing runs here, letting
// the waiting events through, so the board repaints and Cancel answers.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace tallow {

class FillForm;

class FillDialog final : public QDialog {
    Q_OBJECT

  public:
    // `changed` runs after Apply and Undo Fill changed the month.
    FillDialog(FillForm& form, std::function<void()> changed, QWidget* parent);

    QComboBox& FromDay() { return *from_; }
    QComboBox& ToDay() { return *to_; }
    QCheckBox& Bids() { return *bids_; }
    QCheckBox& EvenCredit() { return *even_; }
    QCheckBox& FewWarnings() { return *warnings_; }
    QPushButton& ProposeButton() { return *propose_; }
    QPushButton& CancelButton() { return *cancel_; }
    QPushButton& ApplyButton() { return *apply_; }
    QPushButton& UndoButton() { return *undo_; }
    QPushButton& CloseButton() { return *close_; }
    QProgressBar& Progress() { return *progress_; }
    QTreeWidget& Proposals() { return *list_; }
    QLabel& Totals() { return *totals_; }
    QLabel& Status() { return *status_; }

  public slots:
    // Closing is held back while a proposal runs: it cancels the run instead.
    void reject() override;

  private:
    void Propose();
    bool Progress(int percent);
    void Apply();
    void Undo();
    void ChecksChanged();
    void ShowProposals();
    void ShowState();

    FillForm& form_;
    std::function<void()> changed_;
    QComboBox* from_;
    QComboBox* to_;
    QCheckBox* bids_;
    QCheckBox* even_;
    QCheckBox* warnings_;
    QPushButton* propose_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QTreeWidget* list_;
    QLabel* totals_;
    QLabel* status_;
    QPushButton* apply_;
    QPushButton* undo_;
    QPushButton* close_;
    bool running_ = false;
    bool cancelled_ = false;
    QElapsedTimer sinceEvents_;
};

}  // namespace tallow
