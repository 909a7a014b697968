#include <QApplication>
#include <QFontDatabase>
#include <thread>

#include "app/look.h"
#include "app/shell.h"
#include "core/ui/messages.h"

using namespace quillon;

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    // Reading the system's fonts is the longest step before the picture screen can be laid out;
    // it runs beside the settings, the translations and the building of the screen.
    const std::jthread font_reader([] { QFontDatabase::families(); });
    QApplication::setQuitOnLastWindowClosed(false);
    Set_up_application();

    std::unique_ptr<Shell> shell;
    if (!Run_guarded(nullptr, [&] { shell = std::make_unique<Shell>(Folders::Of_this_program()); }))
        return EXIT_FAILURE;

    QObject::connect(
        shell.get(), &Shell::finished, &application, [] { QApplication::exit(); },
        Qt::QueuedConnection);
    shell->Start();
    return QApplication::exec();
}
