// The gallery: one form showing every kind of control the platform offers,
// built the way programs build theirs (a form resource in text). The tool
// bar is a control painted here, to show how a program writes its own.
//   gallery [--page N] [--screenshot FILE.png]

#include <QApplication>
#include <QPainter>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/actions/ActionsUnit.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/ListView.h"
#include "platform/controls/comctrls/TreeView.h"
#include "platform/controls/dialogs/DialogsUnit.h"
#include "platform/controls/imglist/ImageList.h"
#include "platform/controls/imglist/ImgListUnit.h"
#include "platform/controls/extctrls/ExtCtrlsUnit.h"
#include "platform/controls/grids/GridsUnit.h"
#include "platform/controls/menus/MenusUnit.h"
#include "platform/controls/spin/SpinUnit.h"
#include "platform/controls/stdctrls/CheckListBox.h"
#include "platform/controls/stdctrls/Edit.h"
#include "platform/core/SysUtils.h"
#include "platform/controls/stdctrls/StdCtrlsUnit.h"
#include "platform/controls/tabs/Notebook.h"
#include "platform/controls/tabs/PageControl.h"
#include "platform/controls/tabs/TabSet.h"
#include "platform/controls/tabs/TabsUnit.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawFunctions.h"
#include "platform/windows/QtWindows.h"
#include "platform/windows/Windows.h"

namespace {

// The tool bar's pictures, drawn here as a program draws its own: a page,
// text aligned left, centred and right, and a star.
void FillImages(TCustomImageList* images) {
  // Five 16 x 16 pictures sit side by side in one 80 x 16 strip, so picture n covers x from 16n to
  // 16n + 15. Every drawing below is offset by 16 times its index, and the strip is handed to the
  // image list in one AddMasked call at the end.
  QImage strip(16 * 5, 16, QImage::Format_RGB32);
  // This background must be the colour passed to AddMasked below. Any pixel drawn in exactly this
  // colour would turn see-through as well, so the pictures avoid it.
  strip.fill(QColor(128, 128, 0));  // see-through
  QPainter p(&strip);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // Picture 0 is a page with its top-right corner cut off: the outline runs from (3,1) to (10,1),
  // slants to (13,4) and down to (13,14).
  p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
  // These two strokes draw the fold under the cut corner, an L from (10,1) down to (10,4) and
  // across to (13,4).
  p.drawLine(10, 1, 10, 4), p.drawLine(10, 4, 13, 4);
  // Pictures 1 to 3 are text aligned left, centred and right. Each one has five one-pixel lines
  // that differ only in their left edge.
  for (int image = 1; image <= 3; ++image)
    for (int line = 0; line < 5; ++line) {
      int length = line % 2 ? 8 : 12, y = 3 + line * 2 + line / 2;
      // Left alignment starts every line at x 2. Centring gives (16 - 12) / 2 = 2 for a long line
      // and 4 for a short one. Right alignment uses 14 - length, so every line ends at x 14 (2 +
      // 12 or 6 + 8).
      int left = image == 1 ? 2 : image == 2 ? (16 - length) / 2 : 14 - length;
      // The 16 * image shift places the line inside its own picture, so picture 3's short line
      // starts at 48 + 6 = 54.
      p.fillRect(16 * image + left, y, length, 1, Qt::black);
    }
  // Picture 4, the star, fills its ten points from the brush set here. The points are centred near
  // x 72, the middle of the fifth picture (64 to 79).
  p.setBrush(QColor(255, 200, 0));
  p.drawPolygon(QPolygon({QPoint(72, 1), QPoint(74, 6), QPoint(79, 6), QPoint(75, 9), QPoint(77, 14), QPoint(72, 11),
                          QPoint(67, 14), QPoint(69, 9), QPoint(65, 6), QPoint(70, 6)}));
  // The painter is ended before the strip is copied into the bitmap, so every stroke is already in
  // the image when it is handed over.
  p.end();
  TBitmap bitmap;
  bitmap.SetImage(strip);
  // The pictures land in the list in strip order, so image indexes 0 to 4 are page, left, centre,
  // right and star. The ImageIndex values in the form text and in FillTree and FillList depend on
  // that order.
  images->AddMasked(&bitmap, clOlive);
}

// A tree of documents, as a program fills its own.
void FillTree(TTreeNodes* items) {
  // A null parent makes a top-level node. Index 0 shows the page picture made in FillImages.
  TTreeNode* documents = items->AddChild(nullptr, "Documents");
  documents->SetImageIndex(0);
  // The three child documents all use index 1, the left-aligned text picture.
  for (const char* name : {"Letters", "Reports", "Notes"}) items->AddChild(documents, name)->SetImageIndex(1);
  // The second root uses the star (index 4), and its one child uses the centred text picture
  // (index 2).
  TTreeNode* starred = items->AddChild(nullptr, "Starred");
  starred->SetImageIndex(4);
  items->AddChild(starred, "Plans")->SetImageIndex(2);
  // Documents is opened last, after its children exist. Starred is not expanded, so Plans shows
  // only when the user opens it.
  documents->Expand(false);
}

// The list view in the form text is in report style with Name and Size columns. The caption fills
// the first column and the one sub item fills the second.
void FillList(TListItems* items) {
  // Each entry is a pair of C strings unpacked into name and size. For example, the second row
  // shows Reports and 240 KB.
  for (auto [name, size] : {std::pair{"Letters", "12 KB"}, {"Reports", "240 KB"}, {"Notes", "3 KB"}}) {
    TListItem* item = items->Add();
    item->SetCaption(name);
    // Index 1 refers to the list view's SmallImages, which the form text sets to ImageList1.
    item->SetImageIndex(1);
    item->SubItems()->Add(size);
  }
}

// A raised panel with a centred caption, like the platform's panels.
class TGalleryPanel : public TCustomControl {
  MORVANE_CLASS(TGalleryPanel, TCustomControl)

 public:
  // csAcceptsControls lets other controls be placed inside the panel. The 185 x 41 bounds apply
  // only until the form text sets its own; the ToolBar object sets 632 x 33 and aligns to the top.
  explicit TGalleryPanel(TComponent* owner) : TCustomControl(owner) {
    FControlStyle.Include(csAcceptsControls);
    SetBounds(0, 0, 185, 41);
  }
  // The ToolBar object in the form text sets Align, Caption, TabOrder and OnClick, and each of
  // these is among the properties listed here.
  static void Publish(TPublisher<TGalleryPanel>& p) {
    PublishAlign(p);
    PublishCaption(p);
    PublishColor(p);
    PublishFont(p);
    PublishParentColor(p);
    PublishParentFont(p);
    PublishTabOrder(p);
    PublishOnClick(p);
  }

 protected:
  // The panel draws a one-pixel raised frame, highlight on the top and left and shadow on the
  // bottom and right, then writes its caption over the face.
  void Paint() override {
    TRect r = ClientRect();
    Frame3D(Canvas(), r, clBtnHighlight, clBtnShadow, 1);
    // A clear brush keeps DrawText from filling the box behind the letters, so the face colour
    // shows through.
    Canvas()->Brush()->SetStyle(bsClear);
    // The text box is taken fresh from the full client area rather than reusing the rectangle
    // given to Frame3D.
    RECT text = ClientRect();
    // The caption is held in a local so the pointer from c_str stays valid for the whole DrawText
    // call.
    std::string caption = Caption();
    // DT_VCENTER takes effect only together with DT_SINGLELINE, which is why both flags are given.
    DrawText(Canvas()->Handle(), caption.c_str(), static_cast<int>(caption.size()), &text,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

// The form's handler methods are published by name, and the form text refers to them by those
// names in its OnClick, OnExecute, OnUpClick and OnDownClick lines.
class TGalleryForm : public TForm {
  MORVANE_CLASS(TGalleryForm, TForm)

 public:
  using TForm::TForm;
  void ToolBarClick(TObject*) { ShowMessage("The tool bar was pressed."); }
  void NewExecute(TObject*) { ShowMessage("The New action ran."); }
  // The spin button steps the number in the edit beside it.
  void SpinButtonStep(int32_t by) {
    // The edit is looked up by name on each step. If no component has that name, or it is not a
    // TEdit, the cast gives null and the step does nothing.
    auto* edit = dynamic_cast<TEdit*>(FindComponent("SpinButtonEdit"));
    if (!edit) return;
    int32_t value = 0;
    // The result of TryStrToInt is not checked, so non-numeric text is stepped from whatever value
    // holds afterwards. value starts at 0 for that reason.
    TryStrToInt(edit->Text(), value);
    // With the text '7' from the form, an up click writes 8 and a down click writes 6.
    edit->SetText(IntToStr(value + by));
  }
  // These are bound through the spin button's OnUpClick and OnDownClick in the form text.
  void SpinButtonUp(TObject*) { SpinButtonStep(1); }
  void SpinButtonDown(TObject*) { SpinButtonStep(-1); }
  // The tab set and the notebook are matched by position. The tabs Summary and Details are listed
  // in the same order as the two TPage objects, so tab index 1 shows the Details page.
  void TabSetClick(TObject*) {
    auto* tabs = dynamic_cast<TTabSet*>(FindComponent("TabSet1"));
    auto* book = dynamic_cast<TNotebook*>(FindComponent("Notebook1"));
    // The page changes only when both components are found under these names with the expected
    // types.
    if (tabs && book) book->SetPageIndex(tabs->TabIndex());
  }
  // Each quoted name must match the handler name written in the form text exactly, since the text
  // names methods by these strings.
  static void Publish(TPublisher<TGalleryForm>& p) {
    p.Method<&TGalleryForm::ToolBarClick>("ToolBarClick");
    p.Method<&TGalleryForm::NewExecute>("NewExecute");
    p.Method<&TGalleryForm::SpinButtonUp>("SpinButtonUp");
    p.Method<&TGalleryForm::SpinButtonDown>("SpinButtonDown");
    p.Method<&TGalleryForm::TabSetClick>("TabSetClick");
  }
};

// The root object's class must be the name given to RegisterFormResource in main. Several
// component names here (ImageList1, CheckListBox1, TreeView1, ListView1, Pages, SpinButtonEdit,
// Notebook1, TabSet1) are looked up by FindComponent, and a lookup with no match skips its step.
// ImageList1 is empty in the text and is filled at run time by FillImages.
const char* const GalleryFormText = R"(object GalleryForm: TGalleryForm
  Left = 200
  Top = 120
  Width = 640
  Height = 460
  Caption = 'Morvane control gallery'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object ToolBar: TGalleryPanel
    Left = 0
    Top = 0
    Width = 632
    Height = 33
    Align = alTop
    Caption = 'Aligned to the top: a panel painted by its own control'
    TabOrder = 0
    OnClick = ToolBarClick
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 387
    Width = 632
    Height = 19
    Panels = <
      item
        Text = 'Status panel one'
        Width = 200
      end
      item
        Text = 'Status panel two'
        Width = 200
      end>
    SimplePanel = False
  end
  object Pages: TPageControl
    Left = 0
    Top = 33
    Width = 632
    Height = 354
    ActivePage = StandardPage
    Align = alClient
    TabOrder = 1
    object StandardPage: TTabSheet
      Caption = 'Standard'
      object Label1: TLabel
        Left = 12
        Top = 12
        Width = 120
        Height = 13
        Caption = 'A label over an edit:'
      end
      object Edit1: TEdit
        Left = 12
        Top = 30
        Width = 180
        Height = 21
        TabOrder = 0
        Text = 'Edit1'
      end
      object Memo1: TMemo
        Left = 12
        Top = 62
        Width = 180
        Height = 89
        Lines.Strings = (
          'A memo with'
          'three lines'
          'of text')
        ScrollBars = ssVertical
        TabOrder = 1
      end
      object Button1: TButton
        Left = 12
        Top = 162
        Width = 75
        Height = 25
        Caption = 'Button1'
        TabOrder = 2
      end
      object CheckBox1: TCheckBox
        Left = 12
        Top = 198
        Width = 120
        Height = 17
        Caption = 'CheckBox1'
        Checked = True
        State = cbChecked
        TabOrder = 3
      end
      object RadioButton1: TRadioButton
        Left = 12
        Top = 222
        Width = 120
        Height = 17
        Caption = 'RadioButton1'
        Checked = True
        TabOrder = 4
        TabStop = True
      end
      object ScrollBar1: TScrollBar
        Left = 12
        Top = 250
        Width = 180
        Height = 17
        PageSize = 0
        Position = 40
        TabOrder = 5
      end
      object ListBox1: TListBox
        Left = 210
        Top = 12
        Width = 150
        Height = 97
        ItemHeight = 13
        Items.Strings = (
          'First item'
          'Second item'
          'Third item'
          'Fourth item')
        TabOrder = 6
      end
      object ComboBox1: TComboBox
        Left = 210
        Top = 120
        Width = 150
        Height = 21
        ItemHeight = 13
        TabOrder = 7
        Text = 'ComboBox1'
        Items.Strings = (
          'One'
          'Two'
          'Three')
      end
      object GroupBox1: TGroupBox
        Left = 210
        Top = 152
        Width = 150
        Height = 115
        Caption = 'GroupBox1'
        TabOrder = 8
        object Panel1: TPanel
          Left = 12
          Top = 24
          Width = 126
          Height = 77
          Caption = 'Panel1'
          TabOrder = 0
        end
      end
      object RadioGroup1: TRadioGroup
        Left = 380
        Top = 12
        Width = 150
        Height = 97
        Caption = 'RadioGroup1'
        ItemIndex = 1
        Items.Strings = (
          'Small'
          'Medium'
          'Large')
        TabOrder = 9
      end
    end
    object AdditionalPage: TTabSheet
      Caption = 'Additional'
      ImageIndex = 1
      object BitBtn1: TBitBtn
        Left = 12
        Top = 12
        Width = 75
        Height = 25
        TabOrder = 0
        Kind = bkOK
      end
      object BitBtn2: TBitBtn
        Left = 96
        Top = 12
        Width = 75
        Height = 25
        TabOrder = 1
        Kind = bkCancel
      end
      object SpeedButton1: TSpeedButton
        Left = 184
        Top = 12
        Width = 25
        Height = 25
        GroupIndex = 1
        Down = True
        Caption = 'B'
      end
      object SpeedButton2: TSpeedButton
        Left = 210
        Top = 12
        Width = 25
        Height = 25
        GroupIndex = 1
        Caption = 'I'
      end
      object StringGrid1: TStringGrid
        Left = 12
        Top = 48
        Width = 300
        Height = 120
        ColCount = 4
        DefaultColWidth = 70
        DefaultRowHeight = 20
        RowCount = 5
        TabOrder = 2
      end
      object Shape1: TShape
        Left = 330
        Top = 12
        Width = 65
        Height = 65
        Brush.Color = clYellow
        Shape = stEllipse
      end
      object Shape2: TShape
        Left = 410
        Top = 12
        Width = 65
        Height = 65
        Brush.Color = clSkyBlue
        Shape = stRoundRect
      end
      object Bevel1: TBevel
        Left = 330
        Top = 90
        Width = 145
        Height = 78
      end
      object ScrollBox1: TScrollBox
        Left = 12
        Top = 180
        Width = 300
        Height = 120
        TabOrder = 3
        object InnerPanel: TPanel
          Left = 8
          Top = 8
          Width = 180
          Height = 60
          Caption = 'A panel in a scroll box'
          TabOrder = 0
        end
      end
      object DrawGrid1: TDrawGrid
        Left = 330
        Top = 180
        Width = 145
        Height = 120
        ColCount = 3
        DefaultColWidth = 40
        DefaultRowHeight = 18
        TabOrder = 4
      end
    end
    object Win32Page: TTabSheet
      Caption = 'Win32'
      ImageIndex = 2
      object TabControl1: TTabControl
        Left = 12
        Top = 12
        Width = 290
        Height = 110
        TabOrder = 0
        Tabs.Strings = (
          'First'
          'Second'
          'Third')
        TabIndex = 0
        object TabLabel: TLabel
          Left = 12
          Top = 40
          Width = 200
          Height = 13
          Caption = 'A label on a tab control'
        end
      end
      object RichEdit1: TRichEdit
        Left = 320
        Top = 12
        Width = 200
        Height = 110
        Lines.Strings = (
          'A rich edit with plain text')
        TabOrder = 1
      end
      object TrackBar1: TTrackBar
        Left = 12
        Top = 140
        Width = 290
        Height = 45
        Position = 4
        TabOrder = 2
      end
      object ProgressBar1: TProgressBar
        Left = 12
        Top = 200
        Width = 290
        Height = 16
        Position = 60
        TabOrder = 3
      end
      object ToolBar1: TToolBar
        Left = 320
        Top = 140
        Width = 280
        Height = 28
        Align = alNone
        AutoSize = True
        EdgeBorders = [ebTop, ebBottom]
        Images = ImageList1
        TabOrder = 4
        object NewButton: TToolButton
          Left = 0
          Top = 2
          Action = actNew
        end
        object Separator1: TToolButton
          Left = 23
          Top = 2
          Width = 8
          Style = tbsSeparator
        end
        object LeftButton: TToolButton
          Left = 31
          Top = 2
          Caption = 'L'
          ImageIndex = 1
          Down = True
          Grouped = True
          Style = tbsCheck
        end
        object CenterButton: TToolButton
          Left = 54
          Top = 2
          Caption = 'C'
          ImageIndex = 2
          Grouped = True
          Style = tbsCheck
        end
        object RightButton: TToolButton
          Left = 77
          Top = 2
          Caption = 'R'
          ImageIndex = 3
          Grouped = True
          Style = tbsCheck
        end
        object MoreButton: TToolButton
          Left = 100
          Top = 2
          Caption = 'M'
          ImageIndex = 4
          DropdownMenu = PopupMenu1
          Style = tbsDropDown
        end
      end
      object CountLabel: TLabel
        Left = 320
        Top = 186
        Width = 40
        Height = 13
        Caption = 'Count:'
      end
      object CountEdit: TEdit
        Left = 370
        Top = 182
        Width = 60
        Height = 21
        TabOrder = 5
        Text = '3'
      end
      object CountUpDown: TUpDown
        Left = 430
        Top = 182
        Width = 16
        Height = 21
        Associate = CountEdit
        Max = 10
        Position = 3
        TabOrder = 6
      end
      object StaticText1: TStaticText
        Left = 320
        Top = 220
        Width = 150
        Height = 17
        BorderStyle = sbsSunken
        Caption = 'A static text, sunken'
        TabOrder = 7
      end
      object DatePicker1: TDateTimePicker
        Left = 12
        Top = 240
        Width = 130
        Height = 22
        Date = 45360.500000000000000000
        Time = 45360.500000000000000000
        TabOrder = 8
      end
      object TimePicker1: TDateTimePicker
        Left = 160
        Top = 240
        Width = 100
        Height = 22
        Date = 45360.500000000000000000
        Time = 45360.500000000000000000
        Kind = dtkTime
        TabOrder = 9
      end
    end
    object SamplesPage: TTabSheet
      Caption = 'Samples'
      ImageIndex = 3
      object SpinLabel: TLabel
        Left = 12
        Top = 16
        Width = 60
        Height = 13
        Caption = 'Spin edit:'
      end
      object SpinEdit1: TSpinEdit
        Left = 80
        Top = 12
        Width = 80
        Height = 22
        MaxValue = 100
        MinValue = 0
        TabOrder = 0
        Value = 42
      end
      object CheckListBox1: TCheckListBox
        Left = 12
        Top = 50
        Width = 150
        Height = 97
        ItemHeight = 16
        Items.Strings = (
          'Bread'
          'Butter'
          'Jam')
        TabOrder = 1
      end
      object TreeView1: TTreeView
        Left = 180
        Top = 12
        Width = 200
        Height = 200
        Images = ImageList1
        TabOrder = 2
      end
      object ListView1: TListView
        Left = 400
        Top = 12
        Width = 210
        Height = 200
        Columns = <
          item
            Caption = 'Name'
            Width = 100
          end
          item
            Alignment = taRightJustify
            Caption = 'Size'
            Width = 80
          end>
        RowSelect = True
        SmallImages = ImageList1
        TabOrder = 3
        ViewStyle = vsReport
      end
    end
    object MorePage: TTabSheet
      Caption = 'More'
      ImageIndex = 4
      object MaskLabel: TLabel
        Left = 12
        Top = 16
        Width = 100
        Height = 13
        Caption = 'Mask edit (a date):'
      end
      object MaskEdit1: TMaskEdit
        Left = 124
        Top = 12
        Width = 90
        Height = 21
        EditMask = '!99/99/0000;1;_'
        TabOrder = 0
        Text = '24/12/2026'
      end
      object SpinButtonLabel: TLabel
        Left = 12
        Top = 48
        Width = 100
        Height = 13
        Caption = 'Spin button:'
      end
      object SpinButtonEdit: TEdit
        Left = 124
        Top = 44
        Width = 70
        Height = 21
        TabOrder = 1
        Text = '7'
      end
      object SpinButton1: TSpinButton
        Left = 194
        Top = 44
        Width = 20
        Height = 21
        FocusControl = SpinButtonEdit
        TabOrder = 2
        OnDownClick = SpinButtonDown
        OnUpClick = SpinButtonUp
      end
      object HeaderControl1: THeaderControl
        Left = 12
        Top = 80
        Width = 290
        Height = 17
        Align = alNone
        Sections = <
          item
            ImageIndex = -1
            Text = 'Name'
            Width = 120
          end
          item
            Alignment = taRightJustify
            ImageIndex = -1
            Text = 'Size'
            Width = 70
          end
          item
            ImageIndex = -1
            Text = 'Modified'
            Width = 100
          end>
      end
      object Notebook1: TNotebook
        Left = 12
        Top = 108
        Width = 290
        Height = 150
        TabOrder = 3
        object TPage
          Left = 0
          Top = 0
          Caption = 'Summary'
          object SummaryLabel: TLabel
            Left = 12
            Top = 12
            Width = 250
            Height = 13
            Caption = 'A notebook page, turned by the tab set below'
          end
          object SummaryCheck: TCheckBox
            Left = 12
            Top = 40
            Width = 160
            Height = 17
            Caption = 'Keep a summary'
            Checked = True
            State = cbChecked
            TabOrder = 0
          end
        end
        object TPage
          Left = 0
          Top = 0
          Caption = 'Details'
          object DetailsMemo: TMemo
            Left = 12
            Top = 12
            Width = 260
            Height = 120
            Lines.Strings = (
              'The second page of the notebook')
            TabOrder = 0
          end
        end
      end
      object TabSet1: TTabSet
        Left = 12
        Top = 258
        Width = 290
        Height = 21
        Tabs.Strings = (
          'Summary'
          'Details')
        TabIndex = 0
        OnClick = TabSetClick
      end
      object MonthCalendar1: TMonthCalendar
        Left = 320
        Top = 12
        Width = 290
        Height = 200
        Date = 46380d
        TabOrder = 5
      end
    end
  end
  object MainMenu: TMainMenu
    Left = 560
    Top = 40
    object FileMenu: TMenuItem
      Caption = '&File'
      object NewItem: TMenuItem
        Action = actNew
      end
      object Separator: TMenuItem
        Caption = '-'
      end
      object ExitItem: TMenuItem
        Caption = 'E&xit'
      end
    end
    object ViewMenu: TMenuItem
      Caption = '&View'
      object LargeItem: TMenuItem
        AutoCheck = True
        Caption = '&Large'
        Checked = True
        GroupIndex = 1
        RadioItem = True
      end
      object SmallItem: TMenuItem
        AutoCheck = True
        Caption = '&Small'
        GroupIndex = 1
        RadioItem = True
      end
    end
  end
  object PopupMenu1: TPopupMenu
    Left = 560
    Top = 80
    object CutItem: TMenuItem
      Caption = 'Cu&t'
      Default = True
    end
  end
  object ImageList1: TImageList
    Left = 480
    Top = 40
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 520
    Top = 40
    object actNew: TAction
      Caption = '&New'
      Hint = 'New|Start a new document'
      ImageIndex = 0
      ShortCut = 16462
      OnExecute = NewExecute
    end
  end
  object Timer1: TTimer
    Enabled = False
    Left = 560
    Top = 120
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text (*.txt)|*.txt|All|*.*'
    Left = 560
    Top = 160
  end
  object ColorDialog1: TColorDialog
    Left = 560
    Top = 200
  end
end
)";

}  // namespace

int main(int argc, char** argv) {
  // The QApplication is created before any control or image, since all painting and widgets below
  // need it.
  QApplication app(argc, argv);
  // Every unit whose classes the form text names is initialized before CreateForm reads the text.
  InitializeControls();
  InitializeStdCtrls();
  InitializeExtCtrls();
  InitializeTabs();
  InitializeGrids();
  InitializeMenus();
  InitializeDialogs();
  InitializeImgList();
  InitializeActions();
  InitializeComCtrls();
  InitializeSpin();
  const char* screenshot = nullptr;
  int page = 0;
  // The loop stops one short of the end, so an option given last without a value is ignored.
  // Unknown words are skipped, and a repeated option keeps its last value. For example, '--page 3
  // --screenshot out.png' sets page 3 and the file name.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) screenshot = argv[i + 1];
    // atoi gives 0 for text that is not a number, so a bad page number falls back to the first
    // page.
    if (std::strcmp(argv[i], "--page") == 0) page = std::atoi(argv[i + 1]);
  }
  // The two classes written in this file are registered so that reading the form text can find
  // them by the names it uses.
  RegisterClasses({TGalleryPanel::StaticClass(), TGalleryForm::StaticClass()});
  // The text is filed under the form's class name, the key used when CreateForm builds a
  // TGalleryForm.
  RegisterFormResource("TGalleryForm", GalleryFormText);
  int result = 0;
  try {
    // CreateForm fills this pointer with the new form, and the lines below rely on that.
    TGalleryForm* form = nullptr;
    Application->SetTitle("Gallery");
    Application->CreateForm(form);
    // The images are added after the form is built, because the image list in the text has no
    // pictures. Until then, the ImageIndex values in the text point at nothing.
    if (auto* images = dynamic_cast<TCustomImageList*>(form->FindComponent("ImageList1"))) FillImages(images);
    // Index 1 is the second item, so Butter is checked while Bread and Jam stay clear.
    if (auto* checks = dynamic_cast<TCheckListBox*>(form->FindComponent("CheckListBox1"))) checks->SetChecked(1, true);
    if (auto* tree = dynamic_cast<TTreeView*>(form->FindComponent("TreeView1"))) FillTree(tree->Items());
    if (auto* list = dynamic_cast<TListView*>(form->FindComponent("ListView1"))) FillList(list->Items());
    // The page control has five sheets (0 to 4). An out-of-range --page value leaves the
    // ActivePage from the text, the Standard sheet.
    if (auto* pages = dynamic_cast<TPageControl*>(form->FindComponent("Pages")))
      if (page >= 0 && page < pages->PageCount()) pages->SetActivePageIndex(page);
    if (screenshot) {
      // The form is shown and pending messages are handled before the grab, so the window has been
      // laid out and painted when it is copied.
      form->Show();
      Application->ProcessMessages();
      QImage image = WindowWidget(form->Handle())->grab().toImage();
      // Qt picks the file format from the name's suffix. A failed save gives exit code 1 but still
      // runs the cleanup below.
      if (!image.save(screenshot)) {
        std::cerr << "Cannot write " << screenshot << "\n";
        result = 1;
      }
    } else {
      // Without --screenshot, the program runs the event loop until the user closes the form.
      Application->Run();
    }
  } catch (const Exception& e) {
    // Only the platform's Exception type is caught here. Its class name and message are printed,
    // and the exit code becomes 1.
    std::cerr << e.ClassName() << ": " << e.Message() << "\n";
    result = 1;
  }
  // Cleanup runs on every path that reaches here: after the event loop, after a screenshot, or
  // after a caught exception.
  FinalizeControls();
  return result;
}
