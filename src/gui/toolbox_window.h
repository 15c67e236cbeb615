#pragma once
// The toolbox palette on screen: a tool window of push buttons laid out by
// the core's Toolbox. Keys typed while it is active go on to the board.

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <vector>

class QPushButton;

namespace tallow {

class Toolbox;

class ToolboxWindow final : public QWidget {
    Q_OBJECT

  public:
    // `keyTarget` receives the key presses and releases; `parent` is the
    // frame the palette floats over.
    ToolboxWindow(Toolbox& toolbox, const QFont& toolBarFont, QWidget* keyTarget, QWidget* parent);

    // Recreates the buttons from the toolbox and sizes the window to them.
    void Rebuild();
    void RefreshCaption();

  signals:
    void Pressed();
    void Closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Press(size_t index);
    void ForwardKey(QKeyEvent* event);

    Toolbox& toolbox_;
    QFont toolBarFont_;
    QPointer<QWidget> keyTarget_;
    std::vector<QPushButton*> buttons_;
    bool placed_ = false;
};

}  // namespace tallow
