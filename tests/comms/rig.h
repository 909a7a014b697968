#pragma once

#include <sys/resource.h>
#include <QDir>
#include <random>

#include "support/bench.h"
#include "support/lines.h"

namespace quillon {

inline const QString corrupted = "Corrupted signals";
inline const QString showing_error = "Instrument showing error";
inline const QString no_response =
    "No response from instrument - check correct Comm port is selected";

inline QByteArray Random_bytes(qsizetype count, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(count, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

/// A model's transfers over the line in this process.
struct Rig {
    explicit Rig(const QString& designation) : model(Model_named(designation)) {}

    /// One fault for each of the exchanges from `first` on.
    void Inject(int first, const QList<Fault>& faults) {
        line.device.fault_at = [=](int exchange) { return faults.value(exchange - first); };
    }
    void Fail_from(int first, Fault fault) {
        line.device.fault_at = [=](int exchange) { return exchange < first ? Fault::none : fault; };
    }

    MemoryImage Image(char filler) const { return {model.bounds.image_bound + 1, filler}; }
    /// The log as one text, for comparing.
    QString Log() const { return line.log.join(", "); }
    bool Is_at_rest() const { return !line.open_port && !view.box_open; }

    const Model& model;
    SimulatedLine line{model};
    NotingView view;
    Instrument instrument{model, 1, line, line};
    Transfer transfer{instrument, view, view};
};

/// Runs `transfer` while "temp" cannot be written: once with a folder in its place, once with a
/// configuration of the model's left in it on a disk that has no room for its successor. Then
/// `check` gets what the transfer threw, and how the file was kept from being written.
inline void Whenever_temp_cannot_be_written(
    const Bench& bench, const std::function<void()>& transfer,
    const std::function<void(const std::string& error, const char* way)>& check) {
    const QString temp = bench.folders.Work_file("temp");
    QDir().mkdir(temp);
    std::string error = Error_from(transfer);
    QDir(temp).removeRecursively();
    check(error, "a folder in its place");

    Bench earlier(bench.workspace.model().designation);
    Fill_at_random(earlier.workspace.configuration(), 12);
    Write_file(temp, earlier.File_bytes());
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit no_room{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &no_room);
    error = Error_from(transfer);
    setrlimit(RLIMIT_FSIZE, &usual);
    QFile::remove(temp);
    check(error, "an earlier one left in it");
}

/// The log of a coil read that succeeds on an open port.
inline QString Coil_read(int coil) {
    return QString("wait 100, 01 01 00 0%1 00 01, wait 200").arg(coil);
}

}  // namespace quillon
