object ValuesForm: TValuesForm
  Left = 0
  Top = -1
  Width = 127
  Height = -128
  ClientWidth = 128
  ClientHeight = 32767
  Tag = -32768
  HelpContext = 32768
  MaxValue = 2147483647
  MinValue = -2147483648
  BigValue = 9223372036854775807
  SmallValue = -9223372036854775808
  Ratio = 1.500000000000000000
  Tenth = 0.100000000000000000
  Negative = -273.150000000000000000
  Huge = 1.5E300
  Tiny = 1.5E-300
  Zero = 0.000000000000000000
  Pi = 3.1415926535897932385E0
  Scale = 0.75s
  Price = 1234500c
  Debt = -50000c
  Created = 36526.9391921296d
  Enabled = True
  Visible = False
  Parent = nil
  Align = alClient
  BorderIcons = [biSystemMenu, biMinimize, biMaximize]
  Anchors = []
  Bits = [0, 3, 15]
  Caption = 'Every kind of value'
  Empty = ''
  Quoted = 'It'#39's quoted'
  Lines = 'one'#13#10'two'#9'tabbed'
  LongText = 
    'A string longer than sixty-four characters is cut into pieces th' +
    'at continue on the next line'
  Latin1 = 'Gr'#246#223'e '#224' la fran'#231'aise'
  Wide = 'Stra'#223'e '#1087#1088#1080#1074#1077#1090' '#26085#26412
  Emoji = #55357#56832
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold, fsItalic]
  Points = (
    1
    -2
    3.500000000000000000
    'text'
    ident
    (
      4
      5)
    ())
  Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3F
    FF}
  NoData = {}
  Columns = <
    item
      Caption = 'First'
      Width = 64
    end
    item
      Caption = 'Second'
      Alignment = taRightJustify
    end>
  Numbered = <
    item [3]
      Value = 1
    end>
  NoItems = <>
  Memo.Lines.Strings = (
    'The first line'
    ''
    'A line with '#39'quotes'#39)
  object Panel1: TPanel
    Left = 8
    Top = 8
    object Label1: TLabel
      Caption = 'Nested'
    end
    object Panel2: TPanel
      object Button1: TButton
        Caption = 'Deep'
      end
    end
  end
  object Edit1: TEdit [2]
    Text = 'Placed second'
  end
  inline Frame1: TFrame1
    Left = 16
    inherited Button2: TButton
      Caption = 'Changed'
    end
  end
end
