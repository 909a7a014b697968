#include "instrument/simulated_instrument.h"

#include <QtEndian>

namespace quillon {
namespace {

enum Function : char {
    read_coil = 1,
    read_register = 3,
    write_coil = 5,
    read_byte = 65,
    write_byte = 66,
    read_block = 67,
    write_block = 68,
};

constexpr char own_address = 1;
constexpr int block_coil = 7;
constexpr int type_register = 4031;
constexpr int first_option_code = 3288;
constexpr int last_option_code = 3295;
constexpr int block_header_size = 8;

constexpr auto crc_table = [] {
    std::array<quint16, 256> table{};
    for (quint16 index = 0; quint16 & entry : table) {
        entry = index++;
        for (int shift = 0; shift < 8; ++shift)
            entry = (entry / 2) ^ (entry % 2 * 0xA001);
    }
    return table;
}();

// Over a frame that ends in its own CRC, this is 0.
quint16 Crc(const QByteArray& bytes) {
    quint16 crc = 0xFFFF;
    for (const char byte : bytes)
        crc = (crc >> 8) ^ crc_table[static_cast<quint8>(crc ^ byte)];
    return crc;
}

QByteArray Sealed(QByteArray bytes) {
    const quint16 crc = Crc(bytes);
    return bytes.append(static_cast<char>(crc % 256)).append(static_cast<char>(crc / 256));
}

int Word_at(const QByteArray& frame, int position) {
    return qFromBigEndian<quint16>(frame.data() + position);
}

// 0 for a function that there is not.
int Request_size(char function) {
    switch (function) {
        case read_byte:
            return 6;
        case write_byte:
            return 7;
        case read_coil:
        case read_register:
        case write_coil:
        case read_block:
        case write_block:
            return 8;
        default:
            return 0;
    }
}

// A block write has no reply of its own to spoil, so these spoil the block.
bool Spoils_a_block(Fault fault) {
    using enum Fault;
    return fault == silence || fault == bad_crc || fault == short_reply || fault == block_refused;
}

QByteArrayList As_sent(QByteArray reply, char function, Fault fault) {
    if (reply.isEmpty())
        return {};
    switch (fault) {
        case Fault::reply_in_pieces:
            return {reply.first(1), reply.sliced(1).chopped(1), reply.last(1)};
        case Fault::short_reply:
            reply.chop(1);
            break;
        case Fault::bad_crc:  // Spoils the data, so that a reader who trusts them is found out.
            reply[reply.size() - 3] = static_cast<char>(~reply[reply.size() - 3]);
            break;
        case Fault::other_slave:
        case Fault::other_function:
            if (function == read_block)  // Block data name neither.
                break;
            if (fault == Fault::other_slave)
                reply[0] = own_address + 1;
            else
                reply[1] = reply[1] == read_coil ? read_register : read_coil;
            return {Sealed(reply.chopped(2))};
        default:
            break;
    }
    return {reply};
}

}  // namespace

SimulatedInstrument::SimulatedInstrument(const Model& model) : model_(model) {
    const int last_address =
        std::max(model.bounds.image_bound, Has_option_codes() ? last_option_code : 0);
    memory.fill('\0', last_address + 1);
    if (model.Is(ModelIndex::tw420))
        registers[type_register] = model.recorder_variant == RecorderVariant::a ? 13 : 14;
}

bool SimulatedInstrument::Has_option_codes() const {
    return model_.Is(ModelIndex::bx630, ModelIndex::bz630);
}

void SimulatedInstrument::Fit_hardware_of(const QByteArray& image) {
    if (!Has_option_codes())
        return;
    const QByteArray hardware = image.mid(model_.bounds.image_last + 2, 5);
    QByteArray codes;

    for (int channels = 3 * (hardware[0] + 1); codes.size() < 4; channels -= 6)
        codes += static_cast<char>(channels > 0 ? 10 + std::min(channels, 6) : 0);

    const QList<char> code_of_module{0, 18, 19, 17, 21, 20};
    for (const char type : hardware.sliced(1, 3))
        codes += code_of_module.value(type);

    codes += hardware[4];
    memory.replace(first_option_code, codes.size(), codes);
}

QByteArrayList SimulatedInstrument::Receive(const QByteArray& bytes) {
    input_ += bytes;
    QByteArrayList pieces;
    for (QByteArray request; !(request = Take_request()).isEmpty();) {
        const Fault fault = fault_at(exchanges_++);
        if (fault == Fault::echo) {
            pieces += request;
        } else if (fault == Fault::reply_held_back) {
            held_back_ += Carry_out(request, fault);
            one_reply_has_passed_ = false;
        } else if (fault != Fault::silence || request[1] == write_block) {
            pieces +=
                Sent_with_what_was_held_back(As_sent(Carry_out(request, fault), request[1], fault));
        }
    }
    return pieces;
}

QByteArrayList SimulatedInstrument::Sent_with_what_was_held_back(QByteArrayList pieces) {
    if (pieces.isEmpty() || held_back_.isEmpty())
        return pieces;
    if (std::exchange(one_reply_has_passed_, true))
        pieces.first().prepend(std::exchange(held_back_, {}));
    return pieces;
}

// The next whole request, a block write's data included. What cannot begin one is noise.
QByteArray SimulatedInstrument::Take_request() {
    for (; input_.size() >= 2; input_.remove(0, 1)) {
        int size = Request_size(input_[1]);
        if (input_[0] != own_address || size == 0)
            continue;
        if (input_.size() < size)
            break;
        if (Crc(input_.first(size)) != 0)
            continue;
        if (input_[1] == write_block)
            size += Word_at(input_, 4) + 2;
        if (input_.size() < size)
            break;

        QByteArray request = input_.first(size);
        input_.remove(0, size);
        return request;
    }
    return {};
}

QByteArray SimulatedInstrument::Carry_out(const QByteArray& request, Fault fault) {
    const int address = Word_at(request, 2);
    const QByteArray head = request.first(2);
    const QByteArray illegal_address =
        Sealed(QByteArray(1, own_address).append(static_cast<char>(request[1] | 0x80)).append(2));

    switch (request[1]) {
        case read_coil:
            if (address == block_coil)
                block_refused_ = false;
            return Sealed(head + '\1' + (coils[address] ? '\1' : '\0'));
        case read_register:
            return Sealed(head + '\2' + static_cast<char>(registers[address] / 256) +
                          static_cast<char>(registers[address] % 256));
        case write_coil:
            coils[address] = Word_at(request, 4) == 0xFF00;
            return request;
        case read_byte:
            return address < memory.size() ? Sealed(request.first(4) + memory.at(address))
                                           : illegal_address;
        case write_byte:
            return Write_memory(address, request.sliced(4, 1)) ? request : illegal_address;
        case read_block: {
            const int count = Word_at(request, 4);
            return count > 0 && address + count <= memory.size()
                       ? Sealed(memory.sliced(address, count))
                       : illegal_address;
        }
        default: {
            const QByteArray data = request.sliced(block_header_size);
            const bool intact = Crc(data) == 0 && !Spoils_a_block(fault);
            if (!intact || !Write_memory(address, data.chopped(2)))
                block_refused_ = true;
            coils[block_coil] = !block_refused_;
            return {};
        }
    }
}

bool SimulatedInstrument::Write_memory(int address, const QByteArray& bytes) {
    if (address + bytes.size() > memory.size())
        return false;
    for (const char byte : bytes) {
        if (!Has_option_codes() || address < first_option_code || address > last_option_code)
            memory[address] = byte;
        ++address;
    }
    return true;
}

}  // namespace quillon
