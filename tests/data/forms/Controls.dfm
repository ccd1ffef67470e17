object ControlsForm: TControlsForm
  Left = 200
  Top = 120
  Width = 640
  Height = 480
  Caption = 'Every family of controls'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object TopPanel: TPanel
    Left = 0
    Top = 0
    Width = 632
    Height = 41
    Align = alTop
    BevelOuter = bvLowered
    Caption = 'Tools'
    TabOrder = 0
    object OpenButton: TSpeedButton
      Left = 4
      Top = 4
      Width = 25
      Height = 25
      Hint = 'Open a file'
      Flat = True
      ParentShowHint = False
      ShowHint = True
    end
    object Divider: TBevel
      Left = 36
      Top = 4
      Width = 2
      Height = 30
      Shape = bsLeftLine
    end
    object Zoom: TTrackBar
      Left = 48
      Top = 4
      Width = 150
      Height = 30
      Max = 20
      Min = 1
      Position = 10
      TabOrder = 0
    end
  end
  object SideBox: TScrollBox
    Left = 0
    Top = 41
    Width = 185
    Height = 373
    Align = alLeft
    TabOrder = 1
    object Marker: TShape
      Left = 8
      Top = 8
      Width = 65
      Height = 65
      Brush.Color = clYellow
      Pen.Width = 2
      Shape = stCircle
    end
    object Sketch: TPaintBox
      Left = 8
      Top = 88
      Width = 105
      Height = 105
    end
    object Logo: TImage
      Left = 8
      Top = 200
      Width = 32
      Height = 32
      Stretch = True
    end
  end
  object Splitter1: TSplitter
    Left = 185
    Top = 41
    Width = 4
    Height = 373
    Cursor = crHSplit
  end
  object Notes: TRichEdit
    Left = 189
    Top = 41
    Width = 443
    Height = 200
    Lines.Strings = (
      'Rich text notes')
    ScrollBars = ssVertical
    TabOrder = 2
    WordWrap = False
  end
  object Table: TStringGrid
    Left = 189
    Top = 248
    Width = 443
    Height = 120
    ColCount = 4
    DefaultRowHeight = 18
    FixedCols = 1
    RowCount = 6
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goEditing]
    TabOrder = 3
    ColWidths = (
      40
      120
      120
      120)
    RowHeights = (
      18
      18
      24
      18
      18
      18)
  end
  object Canvas: TDrawGrid
    Left = 189
    Top = 370
    Width = 200
    Height = 40
    ColCount = 8
    DefaultColWidth = 20
    FixedCols = 0
    FixedRows = 0
    RowCount = 2
    TabOrder = 4
  end
  object Progress: TProgressBar
    Left = 400
    Top = 380
    Width = 150
    Height = 16
    Max = 50
    Position = 20
    TabOrder = 5
  end
  object OKButton: TBitBtn
    Left = 552
    Top = 376
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 6
  end
  object Status: TStatusBar
    Left = 0
    Top = 414
    Width = 632
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 200
      end
      item
        Alignment = taCenter
        Width = 50
      end>
    SimplePanel = False
  end
  object Ticker: TTimer
    Interval = 500
    Left = 120
    Top = 8
  end
  object MainMenu1: TMainMenu
    Left = 152
    Top = 8
    object FileMenu: TMenuItem
      Caption = '&File'
      object OpenItem: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
      end
      object Separator1: TMenuItem
        Caption = '-'
      end
      object ExitItem: TMenuItem
        Caption = 'E&xit'
      end
    end
  end
  object GridMenu: TPopupMenu
    Left = 184
    Top = 8
    object CopyItem: TMenuItem
      Caption = '&Copy'
      Checked = True
    end
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text files (*.txt)|*.txt|All files (*.*)|*.*'
    Options = [ofHideReadOnly, ofFileMustExist]
    Left = 216
    Top = 8
  end
  object SaveDialog1: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Text files (*.txt)|*.txt'
    Left = 248
    Top = 8
  end
  object ColorDialog1: TColorDialog
    Color = clRed
    Left = 280
    Top = 8
  end
  object FontDialog1: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    MinFontSize = 0
    MaxFontSize = 0
    Left = 312
    Top = 8
  end
  object FindDialog1: TFindDialog
    Options = [frDown, frMatchCase]
    Left = 344
    Top = 8
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
    Left = 376
    Top = 8
  end
end
