#include "store/configuration.h"

#include <QBitArray>

#include "core/error.h"
#include "core/files.h"
#include "store/controller_store.h"
#include "store/recorder_store.h"
#include "store/small_store.h"

namespace quillon {
namespace {

template <typename Store>
Store& Existing(const std::unique_ptr<Store>& store) {
    if (!store)
        throw Error("This model has no such parameters.");
    return *store;
}

// Such a row is kept in files only.
bool Stays_out_of_image(const TemplateRow& row) {
    return row.extlo == "dummy";
}

void Claim_addresses(QBitArray& taken, const TemplateRow& row) {
    if (row.modaddr < 0 || row.modaddr > taken.size() - row.numbytes)
        throw Error("lies outside the instrument's memory");
    if (Stays_out_of_image(row))
        return;
    for (int address = row.modaddr; address < row.modaddr + row.numbytes; ++address) {
        if (taken.toggleBit(address))
            throw Error("overlaps another row");
    }
}

}  // namespace

struct Configuration::Stores {
    std::unique_ptr<SmallStore> small;
    std::unique_ptr<RecorderStore> recorder;
    std::unique_ptr<ControllerStore> controller;
};

Configuration::Configuration(const Model& model, ModelDatabase database)
    : model_(model), database_(std::move(database)), stores_(std::make_unique<Stores>()) {
    switch (model.family) {
        case Family::small:
            stores_->small = std::make_unique<SmallStore>();
            Bind_small_params(bindings_, small_store(), model);
            break;
        case Family::recorder:
            stores_->recorder = std::make_unique<RecorderStore>();
            Bind_recorder_params(bindings_, recorder_store(), model);
            break;
        case Family::controller:
            stores_->controller = std::make_unique<ControllerStore>();
            Bind_controller_params(bindings_, controller_store(), model);
            break;
    }
    Bind_rows();
    trailer_.group_include.fill(true, database_.group_names.size());
}

Configuration::~Configuration() = default;

// A row without a record would be downloaded as zeros, so it is refused rather than passed over.
void Configuration::Bind_rows() {
    QBitArray taken(model_.bounds.image_bound + 1);
    for (const TemplateRow& row : database_.rows) {
        try {
            const auto binding = bindings_.Binding_for(row.name);
            if (!binding)
                throw Error(QString("is not a parameter of the %1").arg(model_.designation));
            parameters_.emplace_back(row, *binding).Describe(database_);
            Claim_addresses(taken, row);
        } catch (const Error& problem) {
            throw File_error(database_.path, QString("The database is inconsistent: \"%1\" %2.")
                                                 .arg(row.name, problem.message()));
        }
    }
    if (parameters_.empty())
        throw File_error(database_.path, "The database has no parameters.");

    std::ranges::stable_partition(parameters_, [](const Parameter& parameter) {
        return parameter.carriage() != Carriage::second_pass;
    });
}

SmallStore& Configuration::small_store() const {
    return Existing(stores_->small);
}

RecorderStore& Configuration::recorder_store() const {
    return Existing(stores_->recorder);
}

ControllerStore& Configuration::controller_store() const {
    return Existing(stores_->controller);
}

void Configuration::Use_option_lists(QHash<int, OptionList> option_lists) {
    database_.option_lists = std::move(option_lists);
    for (const Parameter& parameter : parameters_)
        parameter.Describe(database_);
}

QByteArray Configuration::File_bytes() const {
    ByteWriter writer;
    for (const Parameter& parameter : parameters_)
        parameter.Write(writer);
    Write_trailer(writer, trailer_);
    return writer.bytes();
}

void Configuration::Load_file_bytes(const QByteArray& bytes) {
    trailer_ = Checked_trailer(bytes);
    ByteReader reader(bytes);
    for (const Parameter& parameter : parameters_)
        parameter.Read(reader);
}

// Any bytes make a valid body, so a file is sound when a whole trailer, and no more, follows it.
Trailer Configuration::Checked_trailer(const QByteArray& bytes) const {
    try {
        ByteReader reader(bytes);
        for (const Parameter& parameter : parameters_)
            reader.Read_bytes(parameter.row().numbytes);
        Trailer trailer = Read_trailer(reader, database_.group_names.size());
        if (!reader.At_end())
            throw Error("it is too long");
        return trailer;
    } catch (const Error& problem) {
        throw Error(QString("This is not a %1 configuration file: %2.")
                        .arg(model_.designation, problem.message()));
    }
}

MemoryImage Configuration::Image_from_file_bytes(const QByteArray& bytes) const {
    Checked_trailer(bytes);
    MemoryImage image(model_.bounds.image_bound + 1, '\0');
    ByteReader reader(bytes);
    for (const Parameter& parameter : parameters_) {
        const TemplateRow& row = parameter.row();
        const QByteArray value = Reversed(reader.Read_bytes(row.numbytes));
        if (!Stays_out_of_image(row))
            image.replace(row.modaddr, row.numbytes, value);
    }
    return image;
}

QByteArray Configuration::File_bytes_from_image(const MemoryImage& image) const {
    if (image.size() <= model_.bounds.image_bound)
        throw Error("The memory image is too short.");

    ByteWriter writer;
    for (const Parameter& parameter : parameters_)
        writer.Write_bytes(
            Reversed(image.sliced(parameter.row().modaddr, parameter.row().numbytes)));
    Write_trailer(writer, trailer_);
    return writer.bytes();
}

void Load_configuration(Configuration& configuration, const QString& path) {
    const QByteArray bytes = Read_file(path);
    try {
        configuration.Load_file_bytes(bytes);
    } catch (const Error& problem) {
        throw File_error(path, problem.message());
    }
}

void Save_configuration(Configuration& configuration, const QString& path) {
    Write_file(path, configuration.File_bytes());
    // Numbers are held to their limits after the write; an option is held only when it is read.
    for (const Parameter& parameter : configuration.parameters()) {
        if (!parameter.option_list())
            parameter.Clamp();
    }
}

}  // namespace quillon
