/*
 * Holds the string list dialog's form resource as text and registers it under TStrEditDlg. Each
 * CreateForm therefore builds the framed rich edit, its counting label, the button row and the two
 * file dialogs, and binds FileOpen, FileSave and UpdateStatus by name.
 */
#include "editors/OStreditForm.h"

#include "platform/controls/FormResources.h"

// OkBtn's glyph is a program resource loaded when the form is read, so the
// text carries only its glyph count.
namespace {
// Memo's OnChange runs UpdateStatus, so the stored '0 lines' caption shows only until the first
// count. OkBtn is Default and closes the dialog through its ModalResult instead of a Kind, which
// lets it keep its own caption. Every button has TabStop False, so Tab stays in the memo. The open
// dialog requires an existing file, and the save dialog asks before overwriting. Both start with
// the same filter list.
const char* const StrEditDlgText = R"(object StrEditDlg: TStrEditDlg
  Left = 200
  Top = 150
  BorderStyle = bsDialog
  Caption = 'String list editor'
  ClientHeight = 278
  ClientWidth = 430
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = #23435#20307
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  object Bevel1: TBevel
    Left = 8
    Top = 8
    Width = 413
    Height = 229
    Shape = bsFrame
  end
  object LineCount: TLabel
    Left = 16
    Top = 15
    Width = 169
    Height = 14
    AutoSize = False
    Caption = '0 lines'
  end
  object Memo: TRichEdit
    Left = 15
    Top = 32
    Width = 397
    Height = 197
    ScrollBars = ssBoth
    TabOrder = 0
    WordWrap = False
    OnChange = UpdateStatus
  end
  object LoadBtn: TBitBtn
    Left = 8
    Top = 244
    Width = 77
    Height = 25
    Caption = '&Load...'
    TabOrder = 1
    TabStop = False
    OnClick = FileOpen
  end
  object SaveBtn: TBitBtn
    Left = 92
    Top = 244
    Width = 77
    Height = 25
    Caption = '&Save...'
    TabOrder = 2
    TabStop = False
    OnClick = FileSave
  end
  object OkBtn: TBitBtn
    Left = 176
    Top = 244
    Width = 77
    Height = 25
    Caption = '&OK'
    Default = True
    ModalResult = 1
    TabOrder = 3
    TabStop = False
    NumGlyphs = 2
  end
  object CancelBtn: TBitBtn
    Left = 260
    Top = 244
    Width = 77
    Height = 25
    Caption = '&Cancel'
    TabOrder = 4
    TabStop = False
    Kind = bkCancel
  end
  object HelpBtn: TBitBtn
    Left = 344
    Top = 244
    Width = 77
    Height = 25
    TabOrder = 5
    TabStop = False
    Kind = bkHelp
  end
  object OpenDialog: TOpenDialog
    DefaultExt = 'TXT'
    Filter = 'Text files (*.TXT)|*.TXT|Config files (*.SYS;*.INI)|*.SYS;*.INI|Batch files (*.BAT)|*.BAT|All files (*.*)|*.*'
    Options = [ofHideReadOnly, ofShowHelp, ofPathMustExist, ofFileMustExist]
    Title = 'Load string list'
    Left = 200
    Top = 240
  end
  object SaveDialog: TSaveDialog
    Filter = 'Text files (*.TXT)|*.TXT|Config files (*.SYS;*.INI)|*.SYS;*.INI|Batch files (*.BAT)|*.BAT|All files (*.*)|*.*'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofShowHelp, ofPathMustExist]
    Title = 'Save string list'
    Left = 232
    Top = 240
  end
end)";
}  // namespace

// The key is the dialog's class name, by which the resource is looked up when the form is made.
void RegisterStrEditDlgResource() { RegisterFormResource("TStrEditDlg", StrEditDlgText); }
