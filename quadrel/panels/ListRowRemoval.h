#pragma once

class ConditionList;

// The delete rule of the advanced windows' lists: with no row clicked the last row goes and
// becomes the remembered row; otherwise the remembered row goes, and nothing when it no
// longer exists (so a second delete without a click removes nothing).
namespace ListRowRemoval {
bool removeCurrent(ConditionList& list);
}
