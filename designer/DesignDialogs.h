#pragma once
// The dialogs that the design popup menu opens. They live in the editors
// library, which builds on the designer, so the designer reaches them
// through these entries, which that library's units set when they start and
// clear when they end. An entry that is not set answers like a dialog the
// user cancelled.

#include <cstdint>
#include <functional>

class TComponent;
class TWinControl;

// Writes the chosen horizontal (1 to 5) and vertical (6 to 10) alignment
// codes; leaves both as they are on cancel. The caller zeroes them first.
using TShowAlignDialogProc = std::function<void(uint8_t& HorzCode, uint8_t& VertCode)>;
// Writes the chosen width and height codes and, for the absolute code, the
// typed value; leaves everything as it is on cancel.
using TShowSizeDialogProc =
    std::function<void(uint8_t& WidthCode, uint8_t& HeightCode, int32_t& Width, int32_t& Height)>;
// Answer whether a new order was applied.
using TEditTabOrderProc = std::function<bool(TWinControl* Parent)>;
using TEditCreationOrderProc = std::function<bool(TComponent* Root)>;

extern TShowAlignDialogProc ShowAlignDialogProc;
extern TShowSizeDialogProc ShowSizeDialogProc;
extern TEditTabOrderProc EditTabOrderProc;
extern TEditCreationOrderProc EditCreationOrderProc;
