/*
 * Shows the board's BidsForm in a tool window and passes user actions back into it. Each action
 * calls the form through the board, hands the returned effect to ApplyBidsEffect, redraws the
 * boxes from the form's fields and emits BoardChanged. refreshing_ is set while the window writes
 * form values into its own controls, so the change signals those writes raise do not loop back
 * into the form. The window's place is read from the settings on construction and written back on
 * every hide.
 */
#include "gui/bids_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/app/settings.h"
#include "core/board/board_window.h"
#include "core/platform/desktop.h"
#include "core/windows/bids_layout.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// Ids follow the order of kButtonCaptions and of the layout's buttons.
enum Buttons { kSetFilters, kSetDayOffRequests, kFilterSwitch, kSelectFilters, kMoreOptions };
constexpr std::array<const char*, 5> kButtonCaptions = {
    "SET FILTERS", "SET DAY OFF REQ", "SET FILTERS ON", "SELECT FILTERS", "MORE OPTIONS"};
// The context menu opens this much above the mouse.
constexpr int kMenuLift = 30;

QRect ToQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

void ShowText(QPlainTextEdit& box, const std::string& text) {
    box.setPlainText(FromBytes(text));
    // Every box shows its new text from the top, whatever was scrolled before.
    box.verticalScrollBar()->setValue(0);
}

}  // namespace

BidsWindow::BidsWindow(BoardWindow& board, Settings& settings, Desktop& desktop, const QFont& font,
                       QWidget* parent)
    : QWidget(parent, Qt::Tool), board_(board), settings_(settings), desktop_(desktop) {
    setWindowTitle(QStringLiteral("Bids"));
    // Showing the window does not take focus from the active window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(font);
    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        // Ignores the index changes Refresh makes and the -1 an emptied tab bar reports.
        if (!refreshing_ && tab >= 0) {
            board_.ApplyBidsEffect(board_.Bids().SelectTab(tab));
            RefreshTexts();
            emit BoardChanged();
        }
    });
    bids_ = new QPlainTextEdit(this);
    bids_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bids_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { ShowOptions(bids_->mapToGlobal(at - QPoint(0, kMenuLift))); });
    connect(bids_, &QPlainTextEdit::textChanged, this, [this] {
        if (!refreshing_) {
            // Each edit updates the form's bid text and recomputes the guess; only the GUESS box
            // is redrawn, so the cursor in the BIDS box stays where it is.
            board_.Bids().bidBox = ToBytes(bids_->toPlainText());
            board_.Bids().Guess();
            ShowText(*guess_, board_.Bids().guessBox);
        }
    });
    filters_ = new QPlainTextEdit(this);
    guess_ = new QPlainTextEdit(this);
    for (QPlainTextEdit* box : {filters_, guess_}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    // The viewport, not the edit itself, receives the box's mouse events, so the filter watches
    // it.
    filters_->viewport()->installEventFilter(this);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(kButtonCaptions[i]), this);
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
        const int id = static_cast<int>(i);
        connect(buttons_[i], &QPushButton::clicked, this, [this, id] { Act(id); });
    }
    // Without a parent screen, a 1920 by 1080 screen is assumed for the off-screen check.
    const QRect screen = parent != nullptr && parent->screen() != nullptr
                             ? parent->screen()->geometry()
                             : QRect(0, 0, 1920, 1080);
    const Rect place =
        PlaceBidsWindow(settings_.Number(keys::BidWinX), settings_.Number(keys::BidWinY),
                        settings_.Number(keys::BidWinW), settings_.Number(keys::BidWinH),
                        screen.width(), screen.height());
    setGeometry(ToQRect(place));
}

void BidsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // geometry() and the constructor's setGeometry both use the frameless area, so a stored place
    // comes back where it was.
    const QRect place = geometry();
    settings_.SetNumber(keys::BidWinX, place.x());
    settings_.SetNumber(keys::BidWinY, place.y());
    settings_.SetNumber(keys::BidWinW, place.width());
    settings_.SetNumber(keys::BidWinH, place.height());
}

void BidsWindow::Refresh() {
    refreshing_ = true;
    const BidsForm& form = board_.Bids();
    // Tabs are rebuilt with refreshing_ set, so removing and adding them selects nothing in the
    // form.
    while (tabs_->count() > 0) {
        tabs_->removeTab(0);
    }
    for (const std::string& label : form.tabs) {
        tabs_->addTab(FromBytes(label));
    }
    tabs_->setCurrentIndex(form.selectedTab);
    refreshing_ = false;
    // refreshing_ is cleared first; RefreshTexts sets and clears it again itself.
    RefreshTexts();
    LayOut();
}

void BidsWindow::RefreshTexts() {
    refreshing_ = true;
    const BidsForm& form = board_.Bids();
    // The index is set only when it differs from the form's, to avoid a needless currentChanged.
    if (tabs_->currentIndex() != form.selectedTab) {
        tabs_->setCurrentIndex(form.selectedTab);
    }
    ShowText(*bids_, form.bidBox);
    ShowText(*filters_, form.filtersBox);
    ShowText(*guess_, form.guessBox);
    buttons_[kFilterSwitch]->setText(FromBytes(form.SwitchCaption()));
    refreshing_ = false;
}

void BidsWindow::LayOut() {
    // An empty strip still has the height of a row of tabs.
    int tabsHeight = tabs_->sizeHint().height();
    if (tabs_->count() == 0) {
        const int dummy = tabs_->addTab(QStringLiteral("TEST"));
        tabsHeight = tabs_->sizeHint().height();
        tabs_->removeTab(dummy);
    }
    tabs_->setGeometry(0, 0, width(), tabsHeight);
    // Three pixels separate the tab strip from the boxes, and the buttons take the board's day
    // width as their height.
    const BidsLayout layout = LayOutBids(width(), height(), tabsHeight + 3, board_.View().dayWidth);
    bids_->setGeometry(ToQRect(layout.bids));
    filters_->setGeometry(ToQRect(layout.filters));
    guess_->setGeometry(ToQRect(layout.guess));
    for (size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setGeometry(ToQRect(layout.buttons[i]));
    }
}

// Form buttons end in a redraw and BoardChanged. "SELECT FILTERS" leaves the form to whoever
// receives FilterButtonsWanted but still redraws; "MORE OPTIONS" only opens the menu and returns
// early.
void BidsWindow::Act(int button) {
    BidsForm& form = board_.Bids();
    switch (button) {
        case kSetFilters:
            board_.ApplyBidsEffect(form.SetFilters());
            break;
        case kSetDayOffRequests:
            board_.ApplyBidsEffect(form.SetDayOffRequests());
            break;
        case kFilterSwitch:
            board_.ApplyBidsEffect(form.SwitchFilters());
            break;
        case kSelectFilters:
            emit FilterButtonsWanted();
            break;
        case kMoreOptions:
            // The menu opens at the button's top-left corner.
            ShowOptions(buttons_[kMoreOptions]->mapToGlobal(QPoint(0, 0)));
            return;
        default:
            return;
    }
    RefreshTexts();
    emit BoardChanged();
}

void BidsWindow::ShowOptions(QPoint at) {
    QMenu menu(this);
    // The edit actions work on the BIDS box; their changes go through textChanged and so recompute
    // the guess.
    menu.addAction(QStringLiteral("Undo"), bids_, &QPlainTextEdit::undo);
    menu.addAction(QStringLiteral("Cut"), bids_, &QPlainTextEdit::cut);
    menu.addAction(QStringLiteral("Copy"), bids_, &QPlainTextEdit::copy);
    menu.addAction(QStringLiteral("Paste"), bids_, &QPlainTextEdit::paste);
    menu.addAction(QStringLiteral("Pilot Info Dialog"), this, &BidsWindow::ShowPilotInfo);
    menu.addAction(QStringLiteral("eMail Pilot"), this, &BidsWindow::MailPilot);
    menu.exec(at);
}

void BidsWindow::ShowPilotInfo() {
    board_.ShowBidderInfo();
    emit BoardChanged();
}

void BidsWindow::MailPilot() {
    // An empty request is passed; when nothing is sent, the desktop's error text appears in an
    // information box.
    const MailResult result = desktop_.MailFile({});
    if (!result.sent) {
        ShowInfo(desktop_, result.error, "Tallowbright");
    }
}

void BidsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

void BidsWindow::closeEvent(QCloseEvent* event) {
    // Accepting lets Qt hide the window, which runs hideEvent and stores its place and size.
    event->accept();
    emit Closed();
}

bool BidsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click on the FILTERS box edits the filters, as "SELECT FILTERS" does.
    if (watched == filters_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Act(kSelectFilters);
        // Returning true consumes the release, so the read-only box does nothing further with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tallow
