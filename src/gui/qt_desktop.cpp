/*
 * Carries out the core's desktop requests with Qt widgets and outside programs. Dialogs sit on the
 * window given to SetParent, which the QPointer clears if that window is destroyed. Text passes
 * between the core's byte strings and QString through the codec helpers, and paths through
 * FromPath and ToPath. Printing starts from the printer given to SetPrinter when there is one and
 * passes the chosen pages to PrintPages. Mail and the calculator run as separate processes.
 */
#include "gui/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <array>

#include "core/model/text_format.h"
#include "gui/file_dialog_filter.h"
#include "gui/print_pages.h"
#include "gui/qt_progress_view.h"
#include "gui/summary_list_dialog.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// How long MailFile waits for xdg-email to finish before reporting that it did not answer.
constexpr int kMailTimeoutMs = 60000;
// xdg-email's "no method available for opening the mail".
constexpr int kNoMailMethod = 3;
// Tried in this order, and the first one found on the search path is used.
constexpr std::array<const char*, 4> kCalculators = {"gnome-calculator", "kcalc", "galculator",
                                                     "xcalc"};

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Turns the clicked button back into the core's answer. When no standard button was clicked,
// `buttons` picks the answer.
Answer FromQtButton(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            // Closed some other way: the box's own way out.
            return buttons == MessageButtons::YesNo ? Answer::No
                   : buttons == MessageButtons::Ok  ? Answer::Ok
                                                    : Answer::Cancel;
    }
}

// The dialog's starting path: the folder and the name joined by '/', or whichever of the two is
// non-empty, or empty when both are.
QString StartPath(const FileChooser& chooser) {
    const QString folder = FromPath(chooser.initialFolder);
    const QString name = FromPath(chooser.initialName);
    if (folder.isEmpty()) {
        return name;
    }
    return name.isEmpty() ? folder : folder + QLatin1Char('/') + name;
}

// The Qt dialog, not the system's, so that the case-free patterns and the
// filter descriptions appear as written.
QFileDialog::Options DialogOptions() {
    return QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails;
}

}  // namespace

// Looked up on the search path. MailFile repeats the lookup for each mail.
bool MailProgramAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
}

std::optional<QString> FindCalculator() {
    for (const char* name : kCalculators) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) {
            return path;
        }
    }
    return std::nullopt;
}

// The box is modal on the parent, and exec returns the standard button that was clicked.
Answer QtDesktop::ShowMessage(const Message& message) {
    QMessageBox box(ToQtIcon(message.icon), FromBytes(message.caption), FromBytes(message.text),
                    ToQtButtons(message.buttons), parent_);
    return FromQtButton(box.exec(), message.buttons);
}

// An empty path means the dialog was cancelled.
std::optional<std::string> QtDesktop::ChooseOpenFile(const FileChooser& chooser) {
    const QString path =
        QFileDialog::getOpenFileName(parent_, FromBytes(chooser.title), StartPath(chooser),
                                     FileDialogFilter(chooser.filter), nullptr, DialogOptions());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return ToPath(path);
}

// A cancelled dialog gives an empty list.
std::vector<std::string> QtDesktop::ChooseOpenFiles(const FileChooser& chooser) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(parent_, FromBytes(chooser.title), StartPath(chooser),
                                      FileDialogFilter(chooser.filter), nullptr, DialogOptions());
    std::vector<std::string> chosen;
    for (const QString& path : paths) {
        chosen.push_back(ToPath(path));
    }
    return chosen;
}

// A dialog object is used instead of the static call so that a default suffix can be set: a name
// typed without an extension gets the filter's extension.
std::optional<std::string> QtDesktop::ChooseSaveFile(const FileChooser& chooser) {
    QFileDialog dialog(parent_, FromBytes(chooser.title), StartPath(chooser),
                       FileDialogFilter(chooser.filter));
    dialog.setOptions(DialogOptions());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(DefaultSuffix(chooser.filter));
    // Cancel, or an accept with no file, gives no path. Otherwise the first selected file is
    // returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPath(dialog.selectedFiles().front());
}

void QtDesktop::ShowList(const std::string& title, const std::vector<std::string>& lines) {
    SummaryListDialog dialog(FromBytes(title), lines, parent_);
    dialog.exec();
}

std::unique_ptr<ProgressView> QtDesktop::OpenProgress(const std::string& title) {
    return std::make_unique<QtProgressView>(parent_, title);
}

// Calls nest. Each true pushes an override cursor and each false pops one, so the cursor returns
// only after as many falses as trues. A false with nothing pushed is ignored.
void QtDesktop::SetWaitCursor(bool waiting) {
    if (waiting) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++waitDepth_;
    } else if (waitDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitDepth_;
    }
}

void QtDesktop::Beep() {
    QApplication::beep();
}

// Success is judged by reading the text back, so a clipboard that did not take the text reports
// false.
bool QtDesktop::SetClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return false;
    }
    const QString qtext = FromBytes(text);
    clipboard->setText(qtext);
    return clipboard->text() == qtext;
}

// Empty when there is no clipboard.
std::string QtDesktop::ClipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard == nullptr ? std::string() : ToBytes(clipboard->text());
}

PrintResult QtDesktop::Print(Printout& printout) {
    QPrinter own(QPrinter::HighResolution);
    // The kept printer carries the Print Setup settings and keeps this print's choices. Without
    // one, a high-resolution printer lives only for this call.
    QPrinter& printer = printer_ != nullptr ? *printer_ : own;
    printer.setDocName(FromBytes(printout.JobName()));
    // The range is reset to all pages, so a range from an earlier print does not carry over.
    printer.setFromTo(1, printout.PageCount());
    // Left alone, the dialog would offer the last printout's file, or one
    // made of the home folder and the job's full path.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(
            QDir::home().absoluteFilePath(FromPath(printout.PrintFileName())));
    }
    QPrintDialog dialog(&printer, parent_);
    // The dialog only offers page numbers inside the printout.
    dialog.setMinMax(1, printout.PageCount());
    if (dialog.exec() != QDialog::Accepted) {
        return PrintResult::Cancelled;
    }
    // A printer that is still invalid after the dialog, and a print that PrintPages could not
    // carry out, both report NoPrinter.
    if (!printer.isValid()) {
        return PrintResult::NoPrinter;
    }
    return PrintPages(printout, printer) ? PrintResult::Printed : PrintResult::NoPrinter;
}

MailResult QtDesktop::MailFile(const std::string& path) {
    MailResult result;
    // Looked up again on the search path for each mail.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        result.error = "No mail program is set up.";
        return result;
    }
    QProcess mail;
    // Without a file the mail program opens an empty new mail.
    mail.start(program, path.empty() ? QStringList()
                                     : QStringList{QStringLiteral("--attach"), FromPath(path)});
    // Waits up to a minute and blocks the caller meanwhile. A timeout or an abnormal exit kills
    // the process and reports that the program did not answer.
    if (!mail.waitForFinished(kMailTimeoutMs) || mail.exitStatus() != QProcess::NormalExit) {
        mail.kill();
        result.error = "The mail program did not answer.";
        return result;
    }
    // xdg-email's exit code picks the result: 0 means sent, 3 gives the same message as a missing
    // program, and any other code is quoted in the error.
    switch (mail.exitCode()) {
        case 0:
            result.sent = true;
            break;
        case kNoMailMethod:
            result.error = "No mail program is set up.";
            break;
        default:
            result.error =
                Format("The mail program could not open a new mail (xdg-email exit code %d).",
                       mail.exitCode());
            break;
    }
    return result;
}

bool QtDesktop::StartCalculator() {
    const std::optional<QString> calculator = FindCalculator();
    // Started detached, so this program does not wait for it. False when no calculator is found or
    // it fails to start.
    return calculator && QProcess::startDetached(*calculator, {});
}

}  // namespace tallow
