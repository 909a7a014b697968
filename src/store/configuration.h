#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/model.h"
#include "core/model_database.h"
#include "store/parameter.h"
#include "store/trailer.h"

namespace quillon {

struct ControllerStore;
struct RecorderStore;
struct SmallStore;

/// One byte for each instrument address from 0 to the model's `image_bound`.
/// Numbers lie most significant byte first, texts first character first.
using MemoryImage = QByteArray;

/// One instrument's configuration: the store of its family, bound to its database, and the trailer.
/// Records never move, so pages may hold references to them.
class Configuration {
public:
    /// Throws an Error that names the database if its rows do not suit the model.
    Configuration(const Model& model, ModelDatabase database);
    ~Configuration();
    Q_DISABLE_COPY_MOVE(Configuration)

    const Model& model() const { return model_; }
    const ModelDatabase& database() const { return database_; }

    /// Every row with its record, in file order.
    std::span<const Parameter> parameters() const { return parameters_; }

    /// Only the store of the model's family exists; asking for another throws.
    SmallStore& small_store() const;
    RecorderStore& recorder_store() const;
    ControllerStore& controller_store() const;

    Trailer& trailer() { return trailer_; }
    const Trailer& trailer() const { return trailer_; }

    /// After a change of language.
    void Use_option_lists(QHash<int, OptionList> option_lists);

    QByteArray File_bytes() const;
    /// All or nothing: bytes that are not a whole file of this model throw, and change no record.
    void Load_file_bytes(const QByteArray& bytes);

    MemoryImage Image_from_file_bytes(const QByteArray& bytes) const;
    /// The file of the image's values, with the present trailer.
    QByteArray File_bytes_from_image(const MemoryImage& image) const;

private:
    struct Stores;

    void Bind_rows();
    Trailer Checked_trailer(const QByteArray& bytes) const;

    const Model& model_;
    ModelDatabase database_;
    std::unique_ptr<Stores> stores_;
    Bindings bindings_;
    std::vector<Parameter> parameters_;
    Trailer trailer_;
};

/// A file that is missing or malformed throws an Error that names it, and changes no record.
void Load_configuration(Configuration& configuration, const QString& path);

/// Replaces the file atomically. The file gets the values as they stand; afterwards the records
/// are held to their limits.
void Save_configuration(Configuration& configuration, const QString& path);

}  // namespace quillon
