#pragma once

#include "core/edit_context.h"
#include "core/files.h"
#include "store/configuration.h"

namespace quillon {

/// The instrument being edited: its configuration, and the file that it came from.
/// An operation that fails throws an Error and leaves all of it as it was.
class Workspace : public EditContext {
public:
    /// Starts with the model's standard configuration.
    Workspace(const Model& model, const Folders& folders, Translator& translator, Access access);

    const Model& model() const { return configuration_.model(); }
    const Folders& folders() const { return folders_; }

    Configuration& configuration() { return configuration_; }
    const Configuration& configuration() const { return configuration_; }
    SmallStore& small_store() const { return configuration_.small_store(); }
    RecorderStore& recorder_store() const { return configuration_.recorder_store(); }
    ControllerStore& controller_store() const { return configuration_.controller_store(); }

    /// Where Save writes; empty while the configuration has no file of its own.
    const QString& file_path() const { return file_path_; }
    /// The name of the file last opened or saved.
    const QString& file_title() const { return file_title_; }

    /// Set for the length of a transfer.
    bool comms_busy() const { return comms_busy_; }
    void Set_comms_busy(bool busy) { comms_busy_ = busy; }

    void New_configuration();
    void Open(const QString& path);
    void Save_as(const QString& path);

    /// The configuration as the instrument is to hold it, by way of the file "temp".
    MemoryImage Make_image();
    /// Takes an instrument's memory as the configuration, by way of the file "temp".
    /// It has no file of its own afterwards, so Save asks for a name.
    void Load_image(const MemoryImage& image, const QString& config_title);

    /// Fetches the option texts in the translator's language.
    void Follow_language();

private:
    /// Says whether holding the records to their limits afterwards has changed any. That must not
    /// pass for a saved state.
    bool Write_configuration(const QString& path);
    void Announce_load();

    Folders folders_;
    Configuration configuration_;
    QString file_path_;
    QString file_title_;
    bool comms_busy_ = false;
};

}  // namespace quillon
