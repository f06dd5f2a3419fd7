#pragma once

#include "pagerules/EntryOutcome.h"
#include "widgets/Notice.h"

// Shows the message of a refused entry with its icon.
inline void showRefusal(const EntryOutcome& outcome)
{
    switch (outcome.tone) {
    case EntryOutcome::Tone::Information:
        Notice::info(outcome.message);
        break;
    case EntryOutcome::Tone::Error:
        Notice::error(outcome.message);
        break;
    case EntryOutcome::Tone::Plain:
        Notice::plain(outcome.message);
        break;
    }
}
