#pragma once
// "Tallowbright Colors": the 13 colour roles, "Change Color" with the
// platform's colour picker, "Apply Colors", "Restore Defaults", OK, Cancel
// and Help (which does nothing).

#include <QColor>
#include <QDialog>
#include <QListWidget>

#include <functional>
#include <optional>

namespace tallow {

class ColorsForm;

class ColorsDialog final : public QDialog {
    Q_OBJECT

  public:
    // The picker starts at a colour and gives the colour chosen, none when
    // cancelled. By default the platform's, with the run's 16 custom slots.
    using ColorPicker = std::function<std::optional<QColor>(const QColor&)>;

    ColorsDialog(ColorsForm& form, QWidget* parent, ColorPicker pick = {});

    void accept() override;

    QListWidget& Roles() { return *roles_; }

  private:
    void ChangeColor();

    ColorsForm& form_;
    ColorPicker pick_;
    QListWidget* roles_;
};

// The picker's 16 custom slots: greys from (1, 1, 1) up in steps of 16,
// set at the first use in the run; later uses keep what the user put there.
void PrepareCustomColorSlots();

}  // namespace tallow
