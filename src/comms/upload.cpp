#include "comms/upload.h"

#include <cmath>

namespace quillon {
namespace {

using namespace std::chrono_literals;
using enum ModelIndex;

constexpr int input_board_codes = 3288;  // Four: 10 + the board's channels, or 0 for no board.
constexpr int module_codes = 3292;       // Three: the modules in positions E, F and G.
constexpr int memory_card_code = 3295;

struct ModuleCode {
    quint8 in_instrument;
    char in_image;
};
constexpr ModuleCode module_types[] = {{0, 0}, {17, 3}, {18, 1}, {19, 2}, {20, 5}, {21, 4}};

// The hardware rows lie just above the transferred memory. A code that means nothing to us leaves
// its row as it is.
void Read_option_codes(Instrument& instrument, MemoryImage& image, FailureCounts& failures) {
    const int image_last = instrument.model().bounds.image_last;

    int channels = 0;
    for (int board = 0; board < 4; ++board) {
        if (const int code = instrument.Read_image_byte(input_board_codes + board, failures))
            channels += code - 10;
    }
    const long channel_code = std::lround((channels == 0 ? 6 : channels) / 3.0 - 1);
    if (std::in_range<quint8>(channel_code))
        image[image_last + 2] = static_cast<char>(channel_code);

    for (int position = 0; position < 3; ++position) {
        const quint8 code = instrument.Read_image_byte(module_codes + position, failures);
        const auto* type = std::ranges::find(module_types, code, &ModuleCode::in_instrument);
        if (type != std::end(module_types))
            image[image_last + 3 + position] = type->in_image;
    }

    if (instrument.model().Is(bz630))
        image[image_last + 6] =
            static_cast<char>(instrument.Read_image_byte(memory_card_code, failures));
}

void Read_bytes(const Transfer& transfer, MemoryImage& image) {
    Instrument& instrument = transfer.instrument;
    instrument.Announce_read(Coil::byte_transfer);

    FailureCounts failures;
    For_each_byte_address(instrument.model().bounds, transfer.progress, [&](int address) {
        image[address] = static_cast<char>(instrument.Read_image_byte(address, failures));
    });
    if (Is_multi_channel(instrument.model()))
        Read_option_codes(instrument, image, failures);
}

std::vector<AddressRange> Blocks_to_read(const Model& model) {
    const ImageBounds& bounds = model.bounds;
    if (model.Is(q860))
        return {{bounds.image_first, bounds.image_last}};

    const int half = (bounds.image_last - bounds.image_first + 1) / 2;
    std::vector<AddressRange> blocks{{bounds.image_first, half}, {half + 1, bounds.image_last}};
    if (model.Is(tw420))
        blocks.push_back({bounds.image_second_first, bounds.image_second_last});
    return blocks;
}

void Read_blocks(const Transfer& transfer, MemoryImage& image) {
    Instrument& instrument = transfer.instrument;
    const ImageBounds& bounds = instrument.model().bounds;
    const std::vector<AddressRange> blocks = Blocks_to_read(instrument.model());

    // The TW420 is told once for all its blocks, a controller before each.
    const bool is_tw420 = instrument.model().Is(tw420);
    if (is_tw420) {
        instrument.Announce_read(Coil::block_accepted);
        std::fill(image.begin() + bounds.image_last + 1, image.begin() + bounds.image_second_first,
                  '0');
    }

    for (const AddressRange& block : blocks) {
        if (&block != &blocks.front()) {
            instrument.clock().Wait_milliseconds(1000ms);
            instrument.Close_comm_port();
            instrument.Open_comm_port();
        }
        const auto data = is_tw420 ? instrument.Request_block(block) : instrument.Read_block(block);
        image.replace(block.first, block.size(), data.Value_or_throw());
    }
    Sweep_gauge(transfer.progress, instrument.clock(), {bounds.image_first, blocks.back().last});
}

void Prompt_before_upload(const Workspace& workspace, TransferMessages& messages) {
    const auto prompt = [&](const char* english) {
        messages.Show_prompt("Please check", workspace.Translate_text(english));
    };
    const Model& model = workspace.model();
    if (model.family == Family::controller) {
        prompt("Ensure that instrument is displaying the LEV6 APPL frame before uploading.");
    } else if (model.Is(tw420)) {
        prompt("Ensure that instrument is in 'Basic Level Analog Inputs' frame before uploading.");
    } else if (model.Is(to420)) {
        prompt("Ensure that instrument is in 'LEVEL3' frame before uploading.");
    } else if (model.Is(q630)) {
        const QStringList lines{
            workspace.Translate_text(
                "The instrument's type and identification of any option board"),
            workspace.Translate_text(
                "fitted are not uploaded from the instrument. Please manually"),
            workspace.Translate_text(
                "enter this information in the hardware window after uploading")};
        messages.Show_prompt("Warning", lines.join('\n'));
    }
}

}  // namespace

std::optional<MemoryImage> Upload_image(const Transfer& transfer, MemoryImage image) {
    Instrument& instrument = transfer.instrument;
    const Model& model = instrument.model();

    instrument.Set_transfer_running(true);
    const bool read = transfer.Attempt([&] {
        // The variants lay out their memory differently.
        if (model.Is(tw420))
            Require_tw420_variant(instrument);
        instrument.Open_comm_port();
        transfer.progress.Show_box("Uploading");
        transfer.progress.Set_gauge_range({model.bounds.image_first, model.bounds.image_last});
        if (model.family == Family::controller || model.Is(tw420))
            Read_blocks(transfer, image);
        else
            Read_bytes(transfer, image);
    });
    if (!read)
        return std::nullopt;
    instrument.Set_transfer_running(false);
    return image;
}

void Upload_configuration(Workspace& workspace, const Transfer& transfer) {
    const CommsBusy busy(workspace);
    workspace.Commit_pending_edit();
    Prompt_before_upload(workspace, transfer.messages);

    // What the instrument does not tell keeps its present value. Make_image() is not used for
    // that, since it holds the records to their limits and a failed upload must change nothing.
    const Configuration& present = workspace.configuration();
    if (const auto image =
            Upload_image(transfer, present.Image_from_file_bytes(present.File_bytes())))
        workspace.Load_image(*image, workspace.Translate_text("Current Instrument"));
}

}  // namespace quillon
