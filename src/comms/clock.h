#pragma once

#include <chrono>
#include <functional>

namespace quillon {

using Milliseconds = std::chrono::milliseconds;

/// Time, as the serial code sees it. Events are handled during every wait.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Milliseconds Now() const = 0;
    virtual void Wait_milliseconds(Milliseconds duration) = 0;
    /// Returns as soon as `done` holds, or else after `limit`.
    virtual void Wait_until(const std::function<bool()>& done, Milliseconds limit) = 0;
    virtual void Handle_events() = 0;
};

class SystemClock : public Clock {
public:
    Milliseconds Now() const override;
    void Wait_milliseconds(Milliseconds duration) override;
    void Wait_until(const std::function<bool()>& done, Milliseconds limit) override;
    void Handle_events() override;
};

}  // namespace quillon
