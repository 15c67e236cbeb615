// Tallowbright: the crew-scheduling desktop program.

#include "core/app/main_frame.h"
#include "gui/program.h"
#include "gui/qt_desktop.h"

int main(int argc, char** argv) {
    tallow::QtDesktop desktop;
    tallow::TallowApplication app(argc, argv, desktop);
    // RunGuarded gets the desktop and a lambda that runs the program with the application and
    // arguments; RunGuarded's result becomes the exit status.
    return tallow::RunGuarded(desktop,
                              [&] { return tallow::RunProgram(app, desktop, argc, argv); });
}
