/*
 * Holds the picture dialog's form resource as text and registers it under the dialog's class name.
 * Creating a TPictureEditorDlg then builds its components and binds their handlers from this text.
 */
#include "editors/OPiceditForm.h"

#include "platform/controls/FormResources.h"

// The picture dialogs' stored filter is replaced before they are shown, by
// the formats of the class of graphic being edited.
namespace {
// The component names must match the lookups in Loaded, and the On... values must match the names
// published in Publish. Shape1 only marks the preview area, and FormPaint reads its bounds. OK and
// Cancel take their behaviour from their Kind, and Execute tests the OK result. The two file
// dialogs are non-visual, so their Left and Top are design positions only. The Filter strings here
// only act as a starting value.
const char* const PictureEditorDlgText = R"(object PictureEditorDlg: TPictureEditorDlg
  Left = 220
  Top = 160
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Picture'
  ClientHeight = 226
  ClientWidth = 281
  Color = clBtnFace
  Font.Charset = GB2312_CHARSET
  Font.Color = clBlack
  Font.Height = -12
  Font.Name = #23435#20307
  Font.Style = []
  Position = poScreenCenter
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnPaint = FormPaint
  PixelsPerInch = 96
  object Shape1: TShape
    Left = 9
    Top = 13
    Width = 172
    Height = 169
    Brush.Style = bsClear
  end
  object Load: TButton
    Left = 192
    Top = 12
    Width = 77
    Height = 25
    Caption = 'Open...'
    TabOrder = 0
    OnClick = LoadClick
  end
  object Save: TButton
    Left = 192
    Top = 45
    Width = 77
    Height = 25
    Caption = 'Save'
    TabOrder = 1
    OnClick = SaveClick
  end
  object btnCopy: TButton
    Left = 193
    Top = 77
    Width = 77
    Height = 25
    Caption = 'Copy'
    TabOrder = 2
    OnClick = btnCopyClick
  end
  object Button2: TButton
    Left = 193
    Top = 110
    Width = 77
    Height = 25
    Caption = 'Paste'
    TabOrder = 3
    OnClick = Button2Click
  end
  object Clear: TButton
    Left = 192
    Top = 156
    Width = 77
    Height = 25
    Caption = 'Clear'
    TabOrder = 4
    OnClick = ClearClick
  end
  object OK: TBitBtn
    Left = 10
    Top = 192
    Width = 77
    Height = 25
    TabOrder = 5
    Kind = bkOK
  end
  object Cancel: TBitBtn
    Left = 101
    Top = 192
    Width = 77
    Height = 25
    TabOrder = 6
    Kind = bkCancel
  end
  object HelpBtn: TBitBtn
    Left = 192
    Top = 192
    Width = 77
    Height = 25
    Caption = 'Help'
    TabOrder = 7
    Kind = bkHelp
  end
  object OpenDialog: TOpenPictureDialog
    Filter = 'All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf'
    Left = 200
    Top = 8
  end
  object SaveDialog: TSavePictureDialog
    Filter = 'All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf'
    Left = 232
    Top = 8
  end
end)";
}  // namespace

// The key is the dialog's class name, which is the same string the resource is looked up by when
// the form is made.
void RegisterPictureEditorDlgResource() {
  RegisterFormResource("TPictureEditorDlg", PictureEditorDlgText);
}
