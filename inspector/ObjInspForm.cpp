// The window's form resource: the page control with the two pages
// and the local popup menu. The selector and the grids are made in code.

#include "inspector/ObjInspForm.h"

#include "platform/controls/FormResources.h"

namespace {

// The font the window's layout was made for; where it is missing the
// platform picks the nearest installed one.
const char* const ObjectInspectorText = R"(object ObjectInspector: TObjectInspector
  Left = 206
  Top = 115
  Width = 217
  Height = 305
  BorderStyle = bsSizeToolWin
  Caption = 'Object Inspector'
  Font.Charset = GB2312_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = #23435#20307
  Font.Style = []
  PopupMenu = LocalPopupMenu
  ShowHint = True
  OnClose = FormClose
  OnCreate = FormCreate
  OnResize = FormResize
  object PropBook: TPageControl
    Left = 0
    Top = 0
    Width = 209
    Height = 278
    PopupMenu = LocalPopupMenu
    TabOrder = 0
    TabStop = False
    TabWidth = 68
    object PropSheet: TTabSheet
      Caption = 'Properties'
    end
    object MethodSheet: TTabSheet
      Caption = 'Events'
    end
  end
  object LocalPopupMenu: TPopupMenu
    HelpContext = 4735
    object Revert: TMenuItem
      Caption = '&Revert to inherited'
      Enabled = False
    end
    object Expand: TMenuItem
      Caption = 'E&xpand'
      Enabled = False
      HelpContext = 2378
    end
    object Collapse: TMenuItem
      Caption = '&Collapse'
      Enabled = False
      HelpContext = 2379
    end
    object miStayontop: TMenuItem
      Caption = '&Stay on top'
      HelpContext = 2375
      OnClick = miStayontopClick
    end
    object miHide: TMenuItem
      Caption = '&Hide'
      HelpContext = 2376
      OnClick = miHideClick
    end
    object Help1: TMenuItem
      Caption = 'H&elp'
      Enabled = False
      HelpContext = 2377
    end
  end
end
)";

}  // namespace

void RegisterObjectInspectorResource() { RegisterFormResource("TObjectInspector", ObjectInspectorText); }
void UnregisterObjectInspectorResource() { UnregisterFormResource("TObjectInspector"); }
