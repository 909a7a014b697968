#include "instrument/pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QFileInfo>

#include "core/error.h"

namespace quillon {
namespace {

using namespace std::chrono_literals;

constexpr auto gap_between_pieces = 1ms;
constexpr auto longest_silence = 3s;  // Longer than the pause between a block's header and data.

}  // namespace

PseudoTerminal::PseudoTerminal(const QString& link_path)
    : link_path_(link_path), far_end_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (far_end_ >= 0 && grantpt(far_end_) == 0 && unlockpt(far_end_) == 0)
        near_end_ = open(ptsname(far_end_), O_RDWR | O_NOCTTY);

    if (QFileInfo(link_path).isSymLink())
        QFile::remove(link_path);
    if (near_end_ < 0 || !QFile::link(ptsname(far_end_), link_path)) {
        const QString reason = qt_error_string();
        close(near_end_);
        close(far_end_);
        throw File_error(link_path, "The port cannot be made: " + reason);
    }

    termios settings{};
    tcgetattr(near_end_, &settings);
    cfmakeraw(&settings);
    tcsetattr(near_end_, TCSANOW, &settings);
}

PseudoTerminal::~PseudoTerminal() {
    QFile::remove(link_path_);
    close(near_end_);
    close(far_end_);
}

InstrumentOnTerminal::InstrumentOnTerminal(SimulatedInstrument& instrument,
                                           const QString& link_path)
    : instrument_(instrument),
      terminal_(link_path),
      notifier_(terminal_.far_end(), QSocketNotifier::Read) {
    piece_timer_.setSingleShot(true);
    silence_timer_.setSingleShot(true);
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Read_from_line(); });
    piece_timer_.callOnTimeout([this] { Send_next_piece(); });
    silence_timer_.callOnTimeout([this] { instrument_.Forget_partial_request(); });
}

void InstrumentOnTerminal::Read_from_line() {
    char bytes[4096];
    const ssize_t count = read(terminal_.far_end(), bytes, sizeof bytes);
    if (count <= 0)
        return;
    silence_timer_.start(longest_silence);
    pieces_ += instrument_.Receive(QByteArray(bytes, count));
    Send_next_piece();
}

void InstrumentOnTerminal::Send_next_piece() {
    if (pieces_.isEmpty())
        return;
    const QByteArray piece = pieces_.takeFirst();
    if (write(terminal_.far_end(), piece.data(), piece.size()) < 0)
        pieces_.clear();
    if (!pieces_.isEmpty())
        piece_timer_.start(gap_between_pieces);
}

}  // namespace quillon
