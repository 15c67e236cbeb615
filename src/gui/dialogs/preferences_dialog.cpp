/*
 * Shows a PreferencesForm as check boxes in two columns, two padding edits, and Colors, Font and
 * OK buttons. The Font button goes through chooseFont_, which by default opens QFontDialog. A
 * chosen font is handed to the form together with the current padding text, and fontChanged_ is
 * then called. OK copies the boxes and the paddings into the form, calls its Ok and closes.
 * ToQFont and FromQFont convert between the board's Font and QFont.
 */
#include "gui/dialogs/preferences_dialog.h"

#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

#include "gui/dialogs/button_row.h"
#include "gui/dialogs/picture_edit.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// The first column holds the board's switches, the second the log and FTP boxes.
constexpr size_t kFirstColumnBoxes = 9;

// Returns false and leaves `font` untouched on cancel. A chosen font larger than kMaxFontPoints is
// cut down to that size.
bool RunFontChooser(QFont& font, QWidget* parent) {
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font, parent, QStringLiteral("Font"),
                             QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
    if (ok) {
        font = chosen;
        if (font.pointSize() > PreferencesForm::kMaxFontPoints) {
            font.setPointSize(PreferencesForm::kMaxFontPoints);
        }
    }
    return ok;
}

}  // namespace

QFont ToQFont(const Font& font) {
    QFont qfont(FromBytes(font.family));
    // setPixelSize needs a positive size, so a stored height of 0 or less becomes 1 pixel.
    qfont.setPixelSize(std::max(font.height, 1));
    qfont.setBold(font.bold);
    return qfont;
}

Font FromQFont(const QFont& qfont) {
    Font font;
    font.family = ToBytes(qfont.family());
    // The measured line height is stored instead of the font's pixel size. ToQFont uses it as a
    // pixel size, so a round trip through both functions need not give back the same size.
    font.height = QFontMetrics(qfont).height();
    font.width = 0;
    // Only weights of Bold and above count as bold; DemiBold, for example, does not.
    font.bold = qfont.weight() >= QFont::Bold;
    return font;
}

PreferencesDialog::PreferencesDialog(PreferencesForm& form, std::function<void()> fontChanged,
                                     std::function<void()> colors, QWidget* parent,
                                     FontChooser chooseFont)
    : QDialog(parent),
      form_(form),
      fontChanged_(std::move(fontChanged)),
      chooseFont_(chooseFont ? std::move(chooseFont) : FontChooser([this](QFont& font) {
          // The default chooser parents the font dialog to this dialog; an injected chooser
          // replaces it entirely.
          return RunFontChooser(font, this);
      })),
      horizontal_(PatternEdit(QStringLiteral("[0-9]{0,2}"), form.xPadding, this)),
      vertical_(PatternEdit(QStringLiteral("[0-9]{0,2}"), form.yPadding, this)) {
    setWindowTitle(FromBytes(PreferencesForm::kTitle));
    // Removing the close button leaves Escape as the only way to close without OK. Escape runs
    // QDialog's reject, which writes nothing.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* grid = new QGridLayout(this);
    const auto& definitions = PreferencesForm::Boxes();
    for (size_t i = 0; i < kPreferenceBoxCount; ++i) {
        auto* box = new QCheckBox(FromBytes(definitions[i].text), this);
        box->setChecked(form.checks[i]);
        box->setEnabled(definitions[i].enabled);
        boxes_[i] = box;
        // Boxes 0 to 8 take rows 0 to 8 of column 0. Box 9 and later go to column 1 from row 3,
        // spanning two columns: box 9 to row 3, box 10 to row 4. Rows 0 to 2 of those columns hold
        // the buttons and paddings.
        const bool first = i < kFirstColumnBoxes;
        grid->addWidget(box,
                        first ? static_cast<int>(i) : static_cast<int>(i - kFirstColumnBoxes) + 3,
                        first ? 0 : 1, 1, first ? 1 : 2);
    }
    auto* buttons = new QHBoxLayout;
    auto* colorsButton = new QPushButton(QStringLiteral("Colors..."), this);
    auto* fontButton = new QPushButton(QStringLiteral("Font..."), this);
    for (QPushButton* button : {colorsButton, fontButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 0, 1, 1, 2);
    grid->addWidget(new QLabel(FromBytes(PreferencesForm::kHorizontalLabel), this), 1, 1);
    grid->addWidget(horizontal_, 1, 2);
    grid->addWidget(new QLabel(FromBytes(PreferencesForm::kVerticalLabel), this), 2, 1);
    grid->addWidget(vertical_, 2, 2);
    for (QLineEdit* edit : {horizontal_, vertical_}) {
        // On top of the two-digit pattern, the length is capped at the form's kPaddingDigits.
        edit->setMaxLength(static_cast<int>(PreferencesForm::kPaddingDigits));
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    }
    // An empty colors callback makes the button do nothing.
    connect(colorsButton, &QPushButton::clicked, this, [colors = std::move(colors)] {
        if (colors) {
            colors();
        }
    });
    connect(fontButton, &QPushButton::clicked, this, &PreferencesDialog::ChooseFont);

    ButtonRow ok = MakeButtonRow({QStringLiteral("OK")}, this);
    ok.buttons[0]->setDefault(true);
    connect(ok.buttons[0], &QPushButton::clicked, this, &PreferencesDialog::accept);
    // The OK row goes at row 9 under the second column, the row after the last box of the first
    // column.
    grid->addLayout(ok.layout, static_cast<int>(kFirstColumnBoxes), 1, 1, 2);
}

void PreferencesDialog::ChooseFont() {
    QFont font = ToQFont(form_.CurrentFont());
    // A cancelled chooser changes nothing in the form and does not call fontChanged_.
    if (!chooseFont_(font)) {
        return;
    }
    // The paddings are written before FontChosen, so the form has the values now typed when it
    // takes the new font.
    form_.xPadding = ToBytes(horizontal_->text());
    form_.yPadding = ToBytes(vertical_->text());
    form_.FontChosen(FromQFont(font));
    if (fontChanged_) {
        fontChanged_();
    }
}

void PreferencesDialog::accept() {
    for (size_t i = 0; i < kPreferenceBoxCount; ++i) {
        form_.checks[i] = boxes_[i]->isChecked();
    }
    form_.xPadding = ToBytes(horizontal_->text());
    form_.yPadding = ToBytes(vertical_->text());
    // Ok's result is not checked; the dialog closes in any case.
    form_.Ok();
    QDialog::accept();
}

}  // namespace tallow
