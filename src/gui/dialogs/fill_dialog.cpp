/*
 * Builds the fill dialog over a FillForm and keeps the widgets and the form in step. Propose
 * copies the day and priority controls into the form and runs form_.Propose synchronously, with
 * Progress as its callback to move the bar, let waiting events through and report Cancel.
 * ShowProposals rebuilds the list from form_.lines and form_.checked, and ChecksChanged writes the
 * ticks back. ShowState derives every label and enabled state from running_ and the form. Apply
 * and Undo Fill act on the form, then call the changed callback.
 */
#include "gui/dialogs/fill_dialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <utility>

#include "core/fill/fill_form.h"
#include "gui/dialogs/button_row.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Waiting events are let through at most this often while proposing.
constexpr qint64 kEventsEveryMs = 40;

// Column order of the proposal list; kColumns is the count, 7, and the kEmployee column also
// carries each row's check box.
enum Column { kEmployee, kPairing, kDay, kBefore, kAfter, kBid, kWarnings, kColumns };

// The combo's indexes match form.dayChoices, so `chosen` and currentIndex() are both indexes into
// that list.
QComboBox* DayBox(const FillForm& form, int chosen, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const std::string& day : form.dayChoices) {
        box->addItem(FromBytes(day));
    }
    box->setCurrentIndex(chosen);
    return box;
}

QCheckBox* Priority(const char* text, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setChecked(checked);
    return box;
}

}  // namespace

FillDialog::FillDialog(FillForm& form, std::function<void()> changed, QWidget* parent)
    : QDialog(parent),
      form_(form),
      changed_(std::move(changed)),
      from_(DayBox(form, form.fromDay, this)),
      to_(DayBox(form, form.toDay, this)),
      bids_(Priority("Give pilots the pairings they bid for", form.honourBids, this)),
      even_(Priority("Bring block credit evenly toward the target", form.evenCredit, this)),
      warnings_(Priority("Add as few warnings as possible", form.fewWarnings, this)),
      propose_(new QPushButton(QStringLiteral("Propose"), this)),
      progress_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      list_(new QTreeWidget(this)),
      totals_(new QLabel(this)),
      status_(new QLabel(this)) {
    setWindowTitle(QString::fromLatin1(FillForm::kTitle));

    auto* days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("From"), this));
    days->addWidget(from_);
    days->addWidget(new QLabel(QStringLiteral("To"), this));
    days->addWidget(to_);
    days->addStretch();

    auto* priorities = new QGroupBox(QStringLiteral("Open credit first, then in this order"), this);
    auto* checks = new QVBoxLayout(priorities);
    checks->addWidget(bids_);
    checks->addWidget(even_);
    checks->addWidget(warnings_);

    auto* run = new QHBoxLayout;
    run->addWidget(propose_);
    run->addWidget(progress_, 1);
    run->addWidget(cancel_);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    connect(propose_, &QPushButton::clicked, this, &FillDialog::Propose);
    // Only raises the flag; the running proposal sees it at its next Progress call, which then
    // returns false.
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });

    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({QStringLiteral("Employee"), QStringLiteral("Pairing"),
                            QStringLiteral("Day"), QStringLiteral("Credit Before"),
                            QStringLiteral("Credit After"), QStringLiteral("Bid"),
                            QStringLiteral("Warnings")});
    list_->setRootIsDecorated(false);
    list_->setMinimumSize(720, 360);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemChanged, this, &FillDialog::ChecksChanged);

    ButtonRow buttons = MakeButtonRow(
        {QStringLiteral("Apply"), QStringLiteral("Undo Fill"), QStringLiteral("Close")}, this);
    apply_ = buttons.buttons[0];
    undo_ = buttons.buttons[1];
    close_ = buttons.buttons[2];
    connect(apply_, &QPushButton::clicked, this, &FillDialog::Apply);
    connect(undo_, &QPushButton::clicked, this, &FillDialog::Undo);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Enter runs Propose rather than Apply.
    propose_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addWidget(priorities);
    layout->addLayout(run);
    layout->addWidget(list_, 1);
    layout->addWidget(totals_);
    layout->addWidget(status_);
    layout->addLayout(buttons.layout);
    ShowState();
}

void FillDialog::reject() {
    // Esc or the window's close button still reach here while the controls are disabled; the run
    // is told to stop and the dialog stays open.
    if (running_) {
        cancelled_ = true;
        return;
    }
    QDialog::reject();
}

bool FillDialog::Progress(int percent) {
    progress_->setValue(percent);
    // The timer is invalidated at each Propose, so the first call always lets events through, then
    // at most once per kEventsEveryMs. Example: calls at 0, 15, 30 and 45 ms process events at 0
    // and 45.
    if (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= kEventsEveryMs) {
        QApplication::processEvents();
        sinceEvents_.start();
    }
    // cancelled_ can change here only inside processEvents, through Cancel or reject.
    return !cancelled_;
}

void FillDialog::Propose() {
    form_.fromDay = from_->currentIndex();
    form_.toDay = to_->currentIndex();
    form_.honourBids = bids_->isChecked();
    form_.evenCredit = even_->isChecked();
    form_.fewWarnings = warnings_->isChecked();
    // running_ is set before ShowState so the controls are disabled and Cancel enabled for the
    // run; this call blocks until form_.Propose returns.
    running_ = true;
    cancelled_ = false;
    sinceEvents_.invalidate();
    ShowState();
    form_.Propose([this](int percent) { return Progress(percent); });
    running_ = false;
    // ShowProposals ends with ShowState, which re-enables the controls now that running_ is false.
    ShowProposals();
}

void FillDialog::Apply() {
    // Apply can change the lines, so the list is rebuilt before the board is told.
    form_.Apply();
    ShowProposals();
    changed_();
}

void FillDialog::Undo() {
    // The callback runs only when the form reports that Undo changed something; the state is
    // refreshed either way.
    if (form_.Undo()) {
        changed_();
    }
    ShowState();
}

void FillDialog::ChecksChanged() {
    // Row k of the list is line k of the form, as ShowProposals built it, so each row's tick goes
    // to form_.checked[k].
    for (int k = 0; k < list_->topLevelItemCount(); ++k) {
        form_.checked[static_cast<size_t>(k)] =
            list_->topLevelItem(k)->checkState(kEmployee) == Qt::Checked;
    }
    ShowState();
}

void FillDialog::ShowProposals() {
    // Blocks itemChanged while rows are added; otherwise each setCheckState would call
    // ChecksChanged and overwrite form_.checked from a half-built list.
    const QSignalBlocker blocker(list_);
    list_->clear();
    for (size_t k = 0; k < form_.lines.size(); ++k) {
        const FillLineText& line = form_.lines[k];
        auto* item = new QTreeWidgetItem(
            list_, {FromBytes(line.employee), FromBytes(line.pairing), FromBytes(line.day),
                    FromBytes(line.creditBefore), FromBytes(line.creditAfter), FromBytes(line.bid),
                    FromBytes(line.warnings)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(kEmployee, form_.checked[k] ? Qt::Checked : Qt::Unchecked);
    }
    ShowState();
}

void FillDialog::ShowState() {
    // Totals are blank when there are no proposals.
    totals_->setText(form_.lines.empty() ? QString() : FromBytes(form_.TotalsText()));
    status_->setText(FromBytes(form_.status));
    for (QWidget* control : std::initializer_list<QWidget*>{from_, to_, bids_, even_, warnings_,
                                                            propose_, list_, close_}) {
        control->setEnabled(!running_);
    }
    cancel_->setEnabled(running_);
    apply_->setEnabled(!running_ && form_.CanApply());
    undo_->setEnabled(!running_ && form_.CanUndo());
    // While running, the bar keeps the percentages the proposal reports; afterwards it shows 100
    // when proposals exist and 0 when not.
    if (!running_) {
        progress_->setValue(form_.lines.empty() ? 0 : 100);
    }
}

}  // namespace tallow
