#include "comms/download.h"

#include <QDir>
#include <QScopeGuard>

namespace quillon {
namespace {

using namespace std::chrono_literals;
using enum ModelIndex;

constexpr int block_attempts = 3;

bool Is_passed_over(const Model& model, int address) {
    return (address == 174 || address == 175) && !model.Is(bx630, bz630, to420);
}

void Write_bytes(const Transfer& transfer, const MemoryImage& image) {
    Instrument& instrument = transfer.instrument;
    // A byte write's reply is its request, which a line that echoes would give back too.
    instrument.Read_coil_of_an_instrument(Coil::byte_transfer);

    FailureCounts failures;
    For_each_byte_address(instrument.model().bounds, transfer.progress, [&](int address) {
        if (!Is_passed_over(instrument.model(), address))
            instrument.Write_image_byte(address, image[address], failures);
    });
    instrument.Write_end_mark();
}

void Send_block(Instrument& instrument, const MemoryImage& image, AddressRange range,
                Milliseconds time_to_take_it) {
    instrument.Send_block(range.first, image.sliced(range.first, range.size()));
    instrument.clock().Wait_milliseconds(time_to_take_it);
}

void Write_block(const Transfer& transfer, const MemoryImage& image, AddressRange range) {
    auto& [instrument, progress, messages] = transfer;
    progress.Hide_gauge_until_accepted();

    instrument.Read_coil(Coil::block_accepted);
    if (!instrument.Write_coil_on_off(Coil::block_accepted, false).Is(false)) {
        throw TransferError(
            "Download Stopped:  Instrument showing error - Check Comm Port and Connection");
    }

    for (int attempt = 1;; ++attempt) {
        Send_block(instrument, image, range, 500ms);
        progress.Show_box("Downloading");
        const Answer<bool> accepted = instrument.Read_coil(Coil::block_accepted);
        if (accepted.Is(true))
            break;
        if (attempt == block_attempts)
            throw TransferError(ReplyStatus::incomplete);
        if (!accepted.ok())
            throw TransferError(ReplyStatus::corrupted);
        progress.Show_box("Download failed - Retrying");
    }

    progress.Show_block_accepted();
    Sweep_gauge(progress, instrument.clock(), range);
    progress.Show_box("Download Complete");
    instrument.clock().Wait_milliseconds(2000ms);
}

void Download_tw420_image(const Transfer& transfer, const MemoryImage& image) {
    auto& [instrument, progress, messages] = transfer;
    const ImageBounds& bounds = instrument.model().bounds;
    const AddressRange first{bounds.image_first, bounds.image_last};
    const AddressRange second{bounds.image_second_first, bounds.image_second_last};

    Require_tw420_variant(instrument);
    instrument.Open_comm_port();
    progress.Show_box("Downloading");

    for (int attempt = 1; attempt <= block_attempts; ++attempt) {
        Sweep_gauge(progress, instrument.clock(), {first.first, first.last + second.size() - 1});
        Send_block(instrument, image, first, 2000ms);
        Send_block(instrument, image, second, 1000ms);
        const Answer<bool> accepted = instrument.Read_coil(Coil::block_accepted);
        if (accepted.Is(true))
            return;
        if (!accepted.ok()) {
            if (attempt < block_attempts)
                throw TransferError(accepted.status);
            messages.Show_warning(TransferError(accepted.status).message());
        }
    }
    throw TransferError(ReplyStatus::incomplete);
}

QString Download_prompt(const Workspace& workspace) {
    QStringList lines;
    const auto add = [&](const char* english) { lines << workspace.Translate_text(english); };

    add("Check that instrument and options fitted support the configuration selected.");
    if (workspace.model().family == Family::controller) {
        add("Failure to do so will result in corruption of the configuration and incorrect "
            "operation.");
        lines << "";
        add("Ensure that instrument is displaying the");
        lines << "\nLEV6\nAPPL\n\nframe before downloading.";
    } else if (workspace.model().Is(tw420)) {
        add("Ensure that instrument is in 'Basic Level Analog Inputs' frame before downloading.");
    } else if (workspace.model().Is(to420)) {
        add("Ensure that instrument is in 'LEVEL3' frame before downloading.");
    }
    return lines.join('\n');
}

QString Dump_file(const Folders& folders) {
    const QString name = "q420.cal";
    const QFileInfo drive("E:/");
    return QDir::drives().contains(drive) ? drive.filePath() + name : folders.Work_file(name);
}

}  // namespace

void Download_image(const Transfer& transfer, const MemoryImage& image) {
    Instrument& instrument = transfer.instrument;
    const Model& model = instrument.model();
    const AddressRange range{model.bounds.image_first, model.bounds.image_last};

    instrument.Set_transfer_running(true);
    transfer.Attempt([&] {
        if (model.Is(tw420))
            return Download_tw420_image(transfer, image);

        instrument.Open_comm_port();
        transfer.progress.Show_box("Preparing Data for Downloading");
        transfer.progress.Set_gauge_range(range);
        if (model.family == Family::controller)
            Write_block(transfer, image, range);
        else
            Write_bytes(transfer, image);
    });
    instrument.Set_transfer_running(false);
}

void Download_configuration(Workspace& workspace, const Transfer& transfer) {
    const CommsBusy busy(workspace);
    workspace.Commit_pending_edit();
    if (!workspace.full_access()) {
        transfer.messages.Show_warning("Downloading Illegal in read only mode");
        transfer.instrument.Set_transfer_running(false);
        return;
    }
    if (!transfer.messages.Confirm_addresses())
        return;
    transfer.messages.Show_prompt("Please check", Download_prompt(workspace));

    const auto close_box = qScopeGuard([&] { transfer.progress.Close_box(); });
    if (workspace.model().family == Family::controller) {
        transfer.progress.Show_box("Preparing data for Downloading");
        transfer.progress.Hide_gauge_until_accepted();
        transfer.instrument.clock().Handle_events();
    }
    Download_image(transfer, workspace.Make_image());
}

void Dump_image_to_file(Workspace& workspace) {
    const QByteArray bytes = workspace.Make_image().first(workspace.model().bounds.image_last + 1);
    const QString path = Dump_file(workspace.folders());
    Refuse_link(path);
    // A longer file keeps its end.
    const QByteArray rest = QFile::exists(path) ? Read_file(path).mid(bytes.size()) : QByteArray();
    Write_file(path, bytes + rest);
}

}  // namespace quillon
