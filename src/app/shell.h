#pragma once

#include <QObject>
#include <memory>

#include "app/settings.h"
#include "comms/ports.h"
#include "comms/serial_link.h"
#include "core/edit_context.h"
#include "core/model.h"

namespace quillon {

class MainWindow;
class StartWindow;

/// The life of the program: picture screen, password, main window, and round again.
class Shell : public QObject {
    Q_OBJECT

public:
    /// Throws if the settings or the translations cannot be read.
    explicit Shell(const Folders& folders);
    ~Shell() override;

    void Start();

Q_SIGNALS:
    void finished();

private:
    void Show_picture_screen();
    void Open_model(const Model& model);
    void Leave_model(bool select_new_instrument);
    void Finish();

    Folders folders_;
    Settings settings_;
    Translator translator_;
    SerialLink link_{folders_};
    SystemClock clock_;
    Ports ports_{link_, clock_};
    std::unique_ptr<StartWindow> start_window_;
    std::unique_ptr<MainWindow> main_window_;
};

}  // namespace quillon
