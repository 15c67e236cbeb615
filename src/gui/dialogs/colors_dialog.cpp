/*
 * Lists the colour roles and lets the user change one through a picker that can be swapped out;
 * restoring, applying and OK are all handed to the colours form, which holds the working colours.
 * ChangeColor takes the chosen role's working colour and passes it to the picker as the start
 * colour. It hands any colour picked back to the form and ignores a cancel. The default picker
 * runs the platform dialog after making sure its custom slots were filled once in this run.
 */
#include "gui/dialogs/colors_dialog.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "core/app/colors_form.h"
#include "gui/text_codec.h"

namespace tallow {
namespace {

// getColor gives an invalid colour when the user cancels, which becomes no result here.
std::optional<QColor> RunColorPicker(const QColor& start, QWidget* parent) {
    PrepareCustomColorSlots();
    const QColor picked = QColorDialog::getColor(start, parent);
    if (!picked.isValid()) {
        return std::nullopt;
    }
    return picked;
}

}  // namespace

void PrepareCustomColorSlots() {
    // Function-local static: the greys are written only on the first call, so later calls keep
    // whatever the user stored in the slots.
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    for (int slot = 0; slot < QColorDialog::customCount(); ++slot) {
        // Slot 0 gets 1 rather than 0; with 16 slots the rest run 16, 32 and so on up to 240, all
        // within 0 to 255.
        const int grey = slot == 0 ? 1 : slot * 16;
        QColorDialog::setCustomColor(slot, QColor(grey, grey, grey));
    }
}

ColorsDialog::ColorsDialog(ColorsForm& form, QWidget* parent, ColorPicker pick)
    : QDialog(parent),
      form_(form),
      pick_(pick ? std::move(pick) : ColorPicker([this](const QColor& start) {
          return RunColorPicker(start, this);
      })),
      roles_(new QListWidget(this)) {
    setWindowTitle(FromBytes(ColorsForm::kTitle));
    for (std::string_view name : kCustomColorNames) {
        roles_->addItem(FromBytes(name));
    }
    // About the width of 18 'M' characters, plus 40 pixels.
    roles_->setMinimumWidth(
        roles_->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('M'))) / 2 + 40);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(roles_);
    auto* lower = new QHBoxLayout;
    auto* change = new QPushButton(QStringLiteral("Change Color"), this);
    auto* restore = new QPushButton(QStringLiteral("Restore Defaults"), this);
    lower->addWidget(change);
    lower->addWidget(restore);
    left->addLayout(lower);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    auto* apply = new QPushButton(QStringLiteral("Apply Colors"), this);
    for (QPushButton* button : {ok, cancel, help}) {
        right->addWidget(button);
    }
    right->addStretch();
    right->addWidget(apply);
    layout->addLayout(right);
    // OK is left out so it alone can be the default, and Enter presses OK.
    for (QPushButton* button : {change, restore, cancel, help, apply}) {
        button->setAutoDefault(false);
    }
    ok->setDefault(true);

    connect(change, &QPushButton::clicked, this, &ColorsDialog::ChangeColor);
    connect(restore, &QPushButton::clicked, this, [this] { form_.RestoreDefaults(); });
    connect(apply, &QPushButton::clicked, this, [this] { form_.ApplyColors(); });
    connect(ok, &QPushButton::clicked, this, &ColorsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ColorsDialog::ChangeColor() {
    // With no current row currentRow gives -1; clamping to 0 edits the first role instead of
    // indexing out of range.
    form_.focus = std::max(roles_->currentRow(), 0);
    const Rgb start = form_.Working()[static_cast<size_t>(form_.focus)];
    if (const std::optional<QColor> picked = pick_(QColor(start.red, start.green, start.blue))) {
        form_.ColorPicked({static_cast<uint8_t>(picked->red()),
                           static_cast<uint8_t>(picked->green()),
                           static_cast<uint8_t>(picked->blue())});
    }
}

void ColorsDialog::accept() {
    // The form hears of OK before the dialog closes; Cancel goes straight to reject and tells the
    // form nothing.
    form_.Ok();
    QDialog::accept();
}

}  // namespace tallow
