#pragma once
// The stand-in class for a component whose class this program does not have,
// judged from the object about to be read: one with a size of its own
// (Width, Height, a client size or an alignment), read inline (a frame) or
// read inside a control was a control; one with at
// most a position on the design surface (Left, Top) was non-visual.

#include "platform/classes/Reader.h"

// Looks ahead at the property names of the object the reader stands in, and
// leaves the reader where it was.
const struct TClassInfo* PlaceholderClassFor(TReader& reader);
