/*
 * Shows a progress dialog for a long operation and keeps the window responsive while the work runs
 * on the same thread. The parent is disabled from construction to destruction. Each Update sets
 * the text and percentage and then handles pending events.
 */
#include "gui/qt_progress_view.h"

#include <QCoreApplication>

#include "gui/text_codec.h"

namespace tallow {

QtProgressView::QtProgressView(QWidget* parent, const std::string& title)
    : parent_(parent), dialog_(parent, Qt::Dialog) {
    dialog_.setWindowTitle(FromBytes(title));
    // No Cancel button and a range of 0 to 100. The dialog shows at once and is never closed or
    // reset on reaching 100; only the destructor hides it.
    dialog_.setCancelButton(nullptr);
    dialog_.setRange(0, 100);
    dialog_.setMinimumDuration(0);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setWindowModality(Qt::NonModal);
    if (parent_ != nullptr) {
        parent_->setEnabled(false);
    }
    // A disabled parent would disable its dialog too.
    dialog_.setEnabled(true);
    dialog_.show();
    // Pending events are handled so the dialog paints before the work starts.
    QCoreApplication::processEvents();
}

QtProgressView::~QtProgressView() {
    dialog_.hide();
    // The QPointer is null if the parent was destroyed meanwhile, and then nothing is re-enabled.
    if (parent_ != nullptr) {
        parent_->setEnabled(true);
    }
}

void QtProgressView::Update(const std::string& text, int percent) {
    dialog_.setLabelText(FromBytes(text));
    dialog_.setValue(percent);
    QCoreApplication::processEvents();
}

}  // namespace tallow
