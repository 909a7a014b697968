#pragma once

#include <QString>

#include "comms/instrument.h"

namespace quillon {

/// What a transfer shows of its progress. Captions are English, and translated by the view.
class ProgressView {
public:
    virtual ~ProgressView() = default;

    /// Opens the box if it is not open.
    virtual void Show_box(const QString& caption) = 0;
    virtual void Close_box() = 0;

    /// While an instrument takes in a block there is nothing to measure, so the gauge is hidden.
    virtual void Hide_gauge_until_accepted() = 0;
    virtual void Show_block_accepted() = 0;

    virtual void Set_gauge_range(AddressRange range) = 0;
    virtual void Show_position(int address, double fraction) = 0;
};

/// What a transfer says to the user. Each call returns when the user has answered.
class TransferMessages {
public:
    virtual ~TransferMessages() = default;

    /// Title and text are shown as they stand.
    virtual void Show_prompt(const QString& title, const QString& text) = 0;
    virtual void Show_warning(const QString& english) = 0;
    /// Whether the addresses of the model's database may be sent to an instrument.
    virtual bool Confirm_addresses() = 0;
};

/// Runs the gauge from end to end: a block gives no sign of progress while it travels.
void Sweep_gauge(ProgressView& progress, Clock& clock, AddressRange range);

/// The addresses that a byte-by-byte transfer carries, each shown on the gauge and then handed to
/// `transfer`. The first and the last of the model's bounds are not among them.
void For_each_byte_address(const ImageBounds& bounds, ProgressView& progress,
                           const std::function<void(int address)>& transfer);

}  // namespace quillon
