#include "store/memory_card.h"

#include "core/error.h"
#include "core/files.h"

namespace quillon {
namespace {

/// What follows the image in the file.
QByteArray Sum_bytes(const Model& model, const MemoryImage& image) {
    if (!model.Is(ModelIndex::tw420))
        return {};

    int sum = 0;
    for (const char byte : image)
        sum += static_cast<quint8>(byte);
    ByteWriter writer;
    writer.Write_number(sum, 2);
    return Reversed(writer.bytes());
}

}  // namespace

bool Takes_memory_card(const Model& model) {
    return model.Is(ModelIndex::bz630) || model.recorder_variant == RecorderVariant::a;
}

MemoryImage Read_memory_card(const Model& model, const QString& path) {
    const auto refusal = [&](const QString& reason) {
        return File_error(
            path, QString("This is not a %1 memory-card file: %2.").arg(model.designation, reason));
    };

    const QByteArray bytes = Read_file(path);
    const qsizetype image_size = model.bounds.image_bound + 1;
    MemoryImage image = bytes.left(image_size);
    const QByteArray sum = Sum_bytes(model, image);
    if (const auto size = image_size + sum.size(); bytes.size() != size)
        throw refusal(QString("it has %1 bytes instead of %2").arg(bytes.size()).arg(size));
    if (!bytes.endsWith(sum))
        throw refusal("its checksum is wrong");
    return image;
}

void Write_memory_card(const Model& model, const QString& path, const MemoryImage& image) {
    Write_file(path, image + Sum_bytes(model, image));
}

}  // namespace quillon
