// Plays an instrument on port 1, so that upload and download can be tried without hardware.

#include <sys/signalfd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <iostream>

#include "core/error.h"
#include "core/files.h"
#include "instrument/pseudo_terminal.h"
#include "store/configuration.h"

using namespace quillon;

namespace {

const QMap<QString, Fault> faults{
    {"none", Fault::none},
    {"silence", Fault::silence},
    {"bad-crc", Fault::bad_crc},
    {"short-reply", Fault::short_reply},
    {"reply-in-pieces", Fault::reply_in_pieces},
    {"block-refused", Fault::block_refused},
    {"other-slave", Fault::other_slave},
    {"other-function", Fault::other_function},
    {"reply-held-back", Fault::reply_held_back},
    {"echo", Fault::echo},
};

MemoryImage Standard_image(const Model& model, const Folders& folders) {
    const Configuration configuration(
        model, Read_model_database(folders.Data_file(model.Database_file()), model));
    return configuration.Image_from_file_bytes(Read_file(folders.Data_file(model.Standard_file())));
}

// Readable once the program is told to stop. It must end in good order, to remove its link.
int Stop_signals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, stop);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
    return signalfd(-1, &stops, 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int stop_signals = Stop_signals();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quillon-configurator");  // To share its work folder.

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays an instrument on the configurator's port 1.");
    parser.addHelpOption();
    parser.addPositionalArgument("model", "The designation, such as Q420.");
    parser.addOptions({{"fault", "One of: " + faults.keys().join(", ") + ".", "kind", "none"},
                       {"every", "The fault strikes every n-th request.", "n", "1"}});
    parser.process(application);
    const int every = parser.value("every").toInt();
    if (parser.positionalArguments().size() != 1 || !faults.contains(parser.value("fault")) ||
        every < 1)
        parser.showHelp(2);

    try {
        const Model& model = Model_named(parser.positionalArguments().first());
        const Folders folders = Folders::Of_this_program();
        const MemoryImage image = Standard_image(model, folders);

        SimulatedInstrument instrument(model);
        instrument.memory.replace(0, image.size(), image);
        instrument.Fit_hardware_of(image);
        instrument.fault_at = [every, fault = faults[parser.value("fault")]](int exchange) {
            return (exchange + 1) % every == 0 ? fault : Fault::none;
        };

        const QString link = folders.Work_file("com1");
        InstrumentOnTerminal on_terminal(instrument, link);
        QSocketNotifier stop(stop_signals, QSocketNotifier::Read);
        QObject::connect(&stop, &QSocketNotifier::activated, &QCoreApplication::quit);
        std::cout << model.designation << " on Comm1 (" << link.toStdString()
                  << "). Ctrl+C ends it." << std::endl;
        return QCoreApplication::exec();
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
