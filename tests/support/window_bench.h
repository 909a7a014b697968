#pragma once

#include "app/main_window.h"
#include "app/page_area.h"
#include "comms/ports.h"
#include "support/bench.h"
#include "support/lines.h"
#include "support/responder.h"
#include "support/user.h"

namespace quillon {

/// A model's main window on the screen, with its standard configuration.
struct WindowBench {
    explicit WindowBench(const QString& designation, Access access = Access::full);

    /// Brings a page up, which activates it, switching page sets if it is in another.
    User Open(const QString& page_name);

    /// Runs a menu command.
    void Trigger(const QString& command);

    /// The raw value of the record bound to a database name.
    int& Value(const QString& name) {
        return Parameter_named(workspace.configuration(), name).number()->value;
    }
    QByteArray File_bytes() const { return workspace.configuration().File_bytes(); }
    /// The names of the rows whose bytes `work` changes.
    QStringList Rows_changed_by(const Action& work) const;

    /// Every page of the model that the catalogue can make: those of each set, then the others.
    QStringList Page_names();

    /// Saves to a file, starts a new configuration, and opens the file again.
    void Save_and_reopen();

    Responder responder;
    ScratchFolders folders;
    Settings settings;
    Translator translator;
    SimulatedLine line;  ///< Its instrument answers on the port that the settings start with.
    Ports ports{line, line};
    MainWindow window;
    Workspace& workspace = window.workspace();
};

}  // namespace quillon
