#pragma once
// The desktop the core talks to, on Qt: message boxes, file dialogs, the
// summary list, progress dialogs, the wait cursor, the clipboard, printing,
// mail through xdg-email and the calculator.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

#include "core/platform/desktop.h"

class QPrinter;

namespace tallow {

class QtDesktop final : public Desktop {
  public:
    explicit QtDesktop(QWidget* parent = nullptr) : parent_(parent) {}

    // The window dialogs are centred on and that progress disables.
    void SetParent(QWidget* parent) { parent_ = parent; }
    QWidget* Parent() const { return parent_; }
    // The printer "P&rint Setup..." keeps, which printing starts from; with
    // none, each print starts from a printer of its own.
    void SetPrinter(QPrinter* printer) { printer_ = printer; }

    Answer ShowMessage(const Message& message) override;
    std::optional<std::string> ChooseOpenFile(const FileChooser& chooser) override;
    std::vector<std::string> ChooseOpenFiles(const FileChooser& chooser) override;
    std::optional<std::string> ChooseSaveFile(const FileChooser& chooser) override;
    void ShowList(const std::string& title, const std::vector<std::string>& lines) override;
    std::unique_ptr<ProgressView> OpenProgress(const std::string& title) override;
    void SetWaitCursor(bool waiting) override;
    void Beep() override;
    bool SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    PrintResult Print(Printout& printout) override;
    MailResult MailFile(const std::string& path) override;
    bool StartCalculator() override;

  private:
    QPointer<QWidget> parent_;
    QPrinter* printer_ = nullptr;
    int waitDepth_ = 0;
};

// Whether xdg-email is installed.
bool MailProgramAvailable();
// The first calculator program found: gnome-calculator, kcalc, galculator, xcalc.
std::optional<QString> FindCalculator();

}  // namespace tallow
