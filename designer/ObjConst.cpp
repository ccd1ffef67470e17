/*
 * Registers the designer's popup-menu, string-editor and environment-name texts in the program's
 * string table under the identifiers declared in ObjConst.h, so that LoadStr finds them.
 */
#include "designer/ObjConst.h"

#include "platform/windows/Modules.h"

void InitializeObjConst() {
  static const struct {
    int32_t Ident;
    const char* Text;
  } Strings[] = {
      {sAlignToGrid, "Align To &Grid"},
      {sBringToFront, "Bring To &Front"},
      {sSendToBack, "Send To &Back"},
      {sRevertToInherited, "Revert to &inherited"},
      {sAlignMenu, "&Align..."},
      {sSizeMenu, "&Size..."},
      {sScaleMenu, "Scal&e..."},
      {sTabOrderMenu, "Tab &Order..."},
      {sCreationOrderMenu, "&Creation Order..."},
      {sLine, "Line"},
      {sLines, "Lines"},
      {sEnvironmentName, "Studio"},
  };
  // Registration follows table order, and each identifier appears once in the table.
  for (const auto& s : Strings) RegisterStringResource(s.Ident, s.Text);
}
