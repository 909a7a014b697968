#include "store/workspace.h"

#include <QFileInfo>

namespace quillon {
namespace {

constexpr auto temp_file = "temp";

ModelDatabase Database_of(const Model& model, const Folders& folders,
                          const Translator& translator) {
    return Read_model_database(folders.Data_file(model.Database_file()), model,
                               translator.language());
}

// The program's own file, so a link planted under its name is refused rather than written through.
QString Temp_file(const Folders& folders) {
    QString path = folders.Work_file(temp_file);
    Refuse_link(path);
    return path;
}

}  // namespace

Workspace::Workspace(const Model& model, const Folders& folders, Translator& translator,
                     Access access)
    : EditContext(translator, access),
      folders_(folders),
      configuration_(model, Database_of(model, folders, translator)) {
    New_configuration();
}

void Workspace::New_configuration() {
    Commit_pending_edit();
    Load_configuration(configuration_, folders_.Data_file(model().Standard_file()));
    file_path_.clear();
    file_title_ = model().Standard_file();
    Announce_load();
}

void Workspace::Open(const QString& path) {
    Commit_pending_edit();
    Load_configuration(configuration_, path);
    file_path_ = path;
    file_title_ = QFileInfo(path).fileName();
    Announce_load();
}

void Workspace::Save_as(const QString& path) {
    Commit_pending_edit();
    const bool records_differ = Write_configuration(path);
    file_path_ = path;
    file_title_ = QFileInfo(path).fileName();
    Q_EMIT records_changed();
    Set_changes_made(records_differ);
}

MemoryImage Workspace::Make_image() {
    Commit_pending_edit();
    const QString temp = Temp_file(folders_);
    if (Write_configuration(temp))
        Set_changes_made();
    Q_EMIT records_changed();
    return configuration_.Image_from_file_bytes(Read_file(temp));
}

void Workspace::Load_image(const MemoryImage& image, const QString& config_title) {
    Commit_pending_edit();
    const QString temp = Temp_file(folders_);
    Write_file(temp, configuration_.File_bytes_from_image(image));
    Load_configuration(configuration_, temp);
    configuration_.trailer().config_title = config_title;
    file_path_.clear();
    Announce_load();
}

void Workspace::Follow_language() {
    configuration_.Use_option_lists(Database_of(model(), folders_, translator()).option_lists);
}

bool Workspace::Write_configuration(const QString& path) {
    const QByteArray written = configuration_.File_bytes();
    Save_configuration(configuration_, path);
    return configuration_.File_bytes() != written;
}

void Workspace::Announce_load() {
    Q_EMIT configuration_loaded();
    Q_EMIT records_changed();
    Set_changes_made(false);
}

}  // namespace quillon
