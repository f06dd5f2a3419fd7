#pragma once

#include <QString>
#include <optional>

// Tells the player once per outage that a feed cannot be read: the first failure after the
// start or after a success asks for a box, the later failures of the same outage go to the log
// only. A player offline for an hour would otherwise close a box at every poll.
class FeedOutage
{
public:
    enum class Kind
    {
        AddressNotSet, // no address, or still the shipped placeholder: nothing is fetched
        ReadFailed     // the feed could not be fetched or read
    };

    // The box for an address that is not set.
    static QString addressNotSetText();

    // True when this failure starts an outage (a new one, or one of another kind): show the box.
    bool failed(Kind kind);
    // The feed was read: the next failure starts a new outage.
    void succeeded() { m_current.reset(); }
    bool isOngoing() const { return m_current.has_value(); }

private:
    std::optional<Kind> m_current;
};
