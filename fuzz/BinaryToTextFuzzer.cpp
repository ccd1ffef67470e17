// Arbitrary bytes into ObjectBinaryToText (or ObjectResourceToText when they
// start like a form file). Refusal must be a platform exception. Text that
// is written must read back, and from there binary and text are fixed points:
// binary -> text -> binary gives the same bytes.

#include <cstddef>
#include <cstdint>

#include "FuzzConversions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string binary(reinterpret_cast<const char*>(data), size), text, binary2, text2, binary3;
  if (!TryBinaryToText(binary, text)) return 0;
  // What one direction writes, the other must read: a name or value the
  // text cannot carry is refused on the way out, not written.
  FUZZ_CHECK(TryTextToBinary(text, binary2));
  FUZZ_CHECK(TryBinaryToText(binary2, text2));
  FUZZ_CHECK(text2 == text);
  FUZZ_CHECK(TryTextToBinary(text2, binary3));
  FUZZ_CHECK(binary3 == binary2);
  return 0;
}
