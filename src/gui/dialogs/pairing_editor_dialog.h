#pragma once
// "Pairings": the pairing editor on Qt. The widgets show the form's fields;
// before each button or scroll bar reaches the form, what the user typed is
// written back, and afterwards the form's seat and day are shown again, so
// a refused move puts the scroll bars back. There is no Cancel: Escape and
// the close box act as OK.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <array>

#include "core/pairings/pairing_editor_form.h"

namespace tallow {

class PairingEditorDialog final : public QDialog {
    Q_OBJECT

  public:
    PairingEditorDialog(PairingEditorForm& form, QWidget* parent);

    void accept() override;
    void reject() override { accept(); }

    QLineEdit& Number() { return *number_; }
    QLineEdit& On() { return *on_; }
    QLineEdit& Off() { return *off_; }
    QLineEdit& Credit() { return *credit_; }
    QLineEdit& Tafb() { return *tafb_; }
    QLineEdit& Length() { return *length_; }
    QCheckBox& Day(int day) { return *days_[static_cast<size_t>(day)]; }
    QLineEdit& Daily(DailyField field) { return *daily_[static_cast<size_t>(field)]; }
    QScrollBar& DailyBar() { return *dailyBar_; }
    QScrollBar& SeatBar() { return *seatBar_; }
    QLabel& SeatPosition() { return *seatPosition_; }
    QLabel& DailyDay() { return *dailyDay_; }
    QPushButton& NextButton() { return *next_; }
    QPushButton& PreviousButton() { return *previous_; }

  private:
    QWidget* MakeSeatFields();
    QWidget* MakeDayBoxes();
    QWidget* MakeDailyData();
    // Typed text into the form, and the form's seat back into the widgets.
    void WriteForm();
    void ShowForm();
    // Runs a form action with the widgets written first and shown after.
    template <typename Action>
    void Run(Action action);

    PairingEditorForm& form_;
    QLineEdit* number_ = nullptr;
    QLineEdit* on_ = nullptr;
    QLineEdit* off_ = nullptr;
    QLineEdit* credit_ = nullptr;
    QLineEdit* tafb_ = nullptr;
    QLineEdit* length_ = nullptr;
    std::array<QCheckBox*, kMaxPeriodDays> days_{};
    std::array<QLineEdit*, kDailyFieldCount> daily_{};
    QScrollBar* dailyBar_ = nullptr;
    QLabel* dailyDay_ = nullptr;
    QScrollBar* seatBar_ = nullptr;
    QLabel* seatPosition_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    // Set while the widgets are filled, so that the scroll bars' own
    // signals do not reach the form.
    bool showing_ = false;
};

}  // namespace tallow
