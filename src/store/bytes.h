#pragma once

#include <QByteArray>
#include <QString>

#include "core/params.h"

namespace quillon {

/// The values that a whole number of `size` bytes can hold.
Limits Range_of_bytes(int size, bool is_signed);

/// Appends the items of a configuration file: numbers with the least significant byte first.
class ByteWriter {
public:
    void Write_number(int value, int size);
    void Write_text(const QString& text);
    void Write_bytes(const QByteArray& bytes) { bytes_ += bytes; }

    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

/// Reads what ByteWriter wrote, and throws rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    int Read_number(int size, bool is_signed = true);
    QString Read_text();
    QByteArray Read_bytes(qsizetype count);

    bool At_end() const { return position_ == bytes_.size(); }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

QByteArray Reversed(QByteArray bytes);

}  // namespace quillon
