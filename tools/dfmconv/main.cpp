// dfmconv: converts form files between the text form and the binary form, so
// that forms can be kept in version control as text.
//
//   dfmconv text2bin IN OUT         text -> binary stream
//   dfmconv bin2text [--lfm] IN OUT binary stream or form file -> text
//   dfmconv text2res IN OUT         text -> form file (resource header + stream)
//
// --lfm writes the long-line layout of .lfm files instead of the classic one.
// OUT is written beside its final name and renamed into place, so a failed
// conversion never leaves a half-written file.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/classes/ObjectText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Streams.h"

namespace {

const char kUsage[] =
    "usage: dfmconv text2bin IN OUT | bin2text [--lfm] IN OUT | text2res IN OUT\n"
    "  text2bin  convert a text form to a binary component stream\n"
    "  bin2text  convert a binary stream or form file to a text form;\n"
    "            --lfm writes the long-line layout of .lfm files\n"
    "  text2res  convert a text form to a form file with a resource header\n";

// Text after the form's last `end` means the input is not one form.
void CheckAllRead(TStream& input) {
  if (input.Position() < input.Size())
    throw EParserError("Unexpected text after the end of the form at offset " + std::to_string(input.Position()), 0);
}

void Convert(const std::string& mode, TObjectTextStyle style, TMemoryStream& input, TMemoryStream& output) {
  if (mode == "text2bin") {
    ObjectTextToBinary(input, output);
    CheckAllRead(input);
  } else if (mode == "text2res") {
    ObjectTextToResource(input, output);
    CheckAllRead(input);
  } else {
    bool resource = input.Size() > 0 && static_cast<const uint8_t*>(input.Memory())[0] == 0xFF;
    if (resource) {
      ObjectResourceToText(input, output, style);
    } else {
      ObjectBinaryToText(input, output, style);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  TObjectTextStyle style = otsClassic;
  if (args.size() == 4 && args[0] == "bin2text" && args[1] == "--lfm") {
    style = otsLongLines;
    args.erase(args.begin() + 1);
  }
  // An option anywhere else is a mistake, not a file name.
  const bool strayOption = std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.rfind("--", 0) == 0; });
  if (args.size() != 3 || strayOption) {
    if (strayOption) std::fputs("dfmconv: --lfm goes with bin2text only, right after it\n", stderr);
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string mode = args[0], in = args[1], out = args[2];
  if (mode != "text2bin" && mode != "bin2text" && mode != "text2res") {
    std::fprintf(stderr, "dfmconv: unknown command '%s'\n%s", mode.c_str(), kUsage);
    return 2;
  }
  const std::string temporary = out + ".dfmconv-tmp";
  try {
    TMemoryStream input, output;
    input.LoadFromFile(in);
    Convert(mode, style, input, output);
    output.SaveToFile(temporary);
    if (std::rename(temporary.c_str(), out.c_str()) != 0) {
      std::string reason = std::strerror(errno);
      std::remove(temporary.c_str());
      std::fprintf(stderr, "dfmconv: cannot write %s: %s\n", out.c_str(), reason.c_str());
      return 1;
    }
  } catch (const Exception& e) {
    std::remove(temporary.c_str());
    std::fprintf(stderr, "dfmconv: %s: %s\n", in.c_str(), e.Message().c_str());
    return 1;
  }
  return 0;
}
