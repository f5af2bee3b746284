// The system colours: GetSysColor and the table of the standard desktop
// scheme (platform/system/SystemColorTable.h), SetSysColors and one brush
// per colour that follows it.
#pragma once

#include <functional>

#include "platform/Types.h"
#include "platform/system/SystemColorTable.h"

namespace win {

// Sets `count` colours; FALSE (and nothing changed) when an argument or an
// index is bad. Calls the change hook after a change.
BOOL SetSysColors(int count, const INT* elements, const COLORREF* values);
// A brush of the colour that follows it when the colour changes; it cannot
// be deleted. 0 for an index that names no colour.
HBRUSH GetSysColorBrush(int index);

// Called after SetSysColors has changed the table (the window layer tells
// every window); an empty function removes the hook.
void SetSysColorsChangedHook(std::function<void()> hook);
// Back to the standard scheme, without calling the hook (tests).
void ResetSysColors();

}  // namespace win
