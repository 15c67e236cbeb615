#pragma once
// "Tallowbright Preferences": the board's switches in two columns, the two
// whitespace boxes, "Colors...", "Font..." and OK. There is no Cancel;
// Escape closes without writing the switches, keeping a font or colours
// already chosen.

#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QLineEdit>

#include <array>
#include <functional>

#include "core/app/preferences_form.h"

namespace tallow {

class PreferencesDialog final : public QDialog {
    Q_OBJECT

  public:
    // `chooseFont` stands for the platform's font chooser: it gets the board
    // font and returns false when cancelled.
    using FontChooser = std::function<bool(QFont&)>;

    PreferencesDialog(PreferencesForm& form, std::function<void()> fontChanged,
                      std::function<void()> colors, QWidget* parent, FontChooser chooseFont = {});

    void accept() override;

    QCheckBox& Box(size_t index) { return *boxes_[index]; }
    QLineEdit& Horizontal() { return *horizontal_; }
    QLineEdit& Vertical() { return *vertical_; }

  private:
    void ChooseFont();

    PreferencesForm& form_;
    std::function<void()> fontChanged_;
    FontChooser chooseFont_;
    std::array<QCheckBox*, kPreferenceBoxCount> boxes_{};
    QLineEdit* horizontal_;
    QLineEdit* vertical_;
};

// The board font as a Qt font and back: the stored height is the font's
// line height in pixels.
QFont ToQFont(const Font& font);
Font FromQFont(const QFont& font);

}  // namespace tallow
