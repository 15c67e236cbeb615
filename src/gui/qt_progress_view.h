#pragma once
// The progress window of a long operation: a modeless dialog without a
// Cancel button that disables its parent while it lives and lets waiting
// window messages through on every update.

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include <string>

#include "core/platform/desktop.h"

namespace tallow {

class QtProgressView final : public ProgressView {
  public:
    QtProgressView(QWidget* parent, const std::string& title);
    ~QtProgressView() override;
    QtProgressView(const QtProgressView&) = delete;
    QtProgressView& operator=(const QtProgressView&) = delete;

    void Update(const std::string& text, int percent) override;

  private:
    QPointer<QWidget> parent_;
    QProgressDialog dialog_;
};

}  // namespace tallow
