/*
 * Tests the list view control through its Qt widget. A form text holding a checkbox report list
 * with two columns is read, three items are added, and the form is shown. Each test then drives
 * the widget with synthetic mouse events at rows found through the view's model. It checks the
 * control's selection, check state, events and streamed text. Blocks of real form files from a
 * corpus are also loaded and streamed back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <filesystem>

#include "ControlsTestSupport.h"
#include "CorpusBlocks.h"
#include "platform/classes/ComponentStreams.h"
#include "platform/classes/Strings.h"
#include "platform/controls/comctrls/ComCtrlsUnit.h"
#include "platform/controls/comctrls/ListView.h"

namespace {

// SortType stText orders the items by caption. The items are added as readme.txt, archive.zip,
// notes.md and show as archive.zip, notes.md, readme.txt in rows 0 to 2, and the tests rely on
// that order. The second column carries no Width, and the streaming test expects it to stay
// absent.
const char* const ListViewFormText = R"(object ListForm: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object List1: TListView
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    Checkboxes = True
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Alignment = taRightJustify
        Caption = 'Size'
      end>
    ColumnClick = False
    RowSelect = True
    SortType = stText
    TabOrder = 0
    ViewStyle = vsReport
  end
end
)";

struct TListShown {
  TListShown() {
    // Runs before the form text naming TListView is read.
    InitializeComCtrls();
    Form = new TForm(nullptr);
    TextToComponent(ListViewFormText, Form);
    List = ObjectAs<TListView>(Form->FindComponent("List1"));
    for (auto [name, size] : {std::pair{"readme.txt", "2 KB"}, {"archive.zip", "40 KB"}, {"notes.md", "1 KB"}}) {
      TListItem* item = List->Items()->Add();
      item->SetCaption(name);
      item->SubItems()->Add(size);
    }
    Form->Show();
    // Lets the shown form lay out before tests ask visualRect for row rectangles.
    QApplication::processEvents();
  }
  ~TListShown() { Form->Free(); }
  // A press and release at a point of the view's viewport, where Qt takes it.
  void ClickAt(QPoint at) const {
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(List));
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The release carries NoButton as its buttons state, since the left button is up by then.
      // The global position is mapped from the viewport so both positions name one point.
      QMouseEvent event(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &event);
    }
  }
  // Column defaults to 0, where a row's check box is drawn. Clicks on a row's text aim at column 1
  // instead, and RowSelect lets a click there select the row.
  QRect RowRect(int row, int column = 0) const {
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(List));
    return view->visualRect(view->model()->index(row, column));
  }
  TForm* Form;
  TListView* List;
};

TEST(ListView, AReportShowsColumnsSortedItemsAndTakesClicksAndChecks) {
  TListShown shown;
  auto* view = qobject_cast<QTreeView*>(WidgetOf(shown.List));
  ASSERT_NE(view, nullptr);
  QAbstractItemModel* model = view->model();
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Size");
  EXPECT_EQ(view->columnWidth(0), 120);
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_EQ(model->index(0, 0).data().toString(), "archive.zip");  // stText
  EXPECT_EQ(model->index(0, 1).data().toString(), "40 KB");

  std::vector<std::string> log;
  shown.List->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
    log.push_back((selected ? "+" : "-") + item->Caption());
  };
  shown.List->OnItemChecked = [&](TObject*, TListItem* item) { log.push_back("checked " + item->Caption()); };
  // Row 1 is notes.md after sorting.
  shown.ClickAt(shown.RowRect(1, 1).center());
  EXPECT_EQ(shown.List->Selected()->Caption(), "notes.md");
  // Moving to row 2 first deselects notes.md and then selects readme.txt, which gives the
  // "-notes.md" and then the "+readme.txt" entries in the log.
  shown.ClickAt(shown.RowRect(2, 1).center());
  EXPECT_EQ(shown.List->Selected()->Caption(), "readme.txt");

  // The check indicator's rect is asked of the style for row 0 with the check indicator feature
  // set, so the click lands on archive.zip's box whatever the style's metrics.
  QStyleOptionViewItem option;
  option.initFrom(view->viewport());
  option.rect = shown.RowRect(0);
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  shown.ClickAt(view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center());
  EXPECT_TRUE(shown.List->Items()->Item(0)->Checked());
  // The check box turns its item without selecting it.
  EXPECT_EQ(log, (std::vector<std::string>{"+notes.md", "-notes.md", "+readme.txt", "checked archive.zip"}));
}

TEST(ListView, OnChangingMayRefuseASelectionChange) {
  TListShown shown;
  std::vector<std::string> asked;
  bool allow = true;
  // change is ctState for selection moves, and allowChange hands back the test's current allow
  // flag.
  shown.List->OnChanging = [&](TObject*, TListItem* item, TItemChange change, bool& allowChange) {
    asked.push_back(item->Caption() + (change == ctState ? " state" : " other"));
    allowChange = allow;
  };
  shown.ClickAt(shown.RowRect(1, 1).center());
  EXPECT_EQ(shown.List->Selected()->Caption(), "notes.md");
  // With nothing selected before, only the item gaining the selection is asked.
  EXPECT_EQ(asked, std::vector<std::string>{"notes.md state"});

  // Refused: the click moves nothing, by mouse or by program.
  allow = false;
  asked.clear();
  shown.ClickAt(shown.RowRect(2, 1).center());
  EXPECT_EQ(shown.List->Selected()->Caption(), "notes.md");
  auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(shown.List));
  // The Qt selection model agrees with the control: row 1, notes.md, remains the one selected row,
  // so the refusal reached the widget too.
  ASSERT_EQ(view->selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(view->selectionModel()->selectedRows().front().row(), 1);
  EXPECT_EQ(asked.front(), "notes.md state") << "the item losing the selection is asked too";
  asked.clear();
  // Clearing the selection from code also goes through OnChanging, for the item that would lose
  // it.
  shown.List->SetSelected(nullptr);
  EXPECT_EQ(shown.List->Selected()->Caption(), "notes.md");
  EXPECT_EQ(asked, std::vector<std::string>{"notes.md state"}) << "asked once";

  allow = true;
  // With allow back on, code can move the selection to row 0.
  shown.List->SetSelected(shown.List->Items()->Item(0));
  EXPECT_EQ(shown.List->Selected()->Caption(), "archive.zip");
}

TEST(ListView, TheFourViewStylesShowTheSameItems) {
  TListShown shown;
  // The widget is looked up again on each pass, since report style gives a widget that is no
  // QListView while the other styles give one that is.
  for (TViewStyle style : {vsIcon, vsSmallIcon, vsList, vsReport}) {
    shown.List->SetViewStyle(style);
    QApplication::processEvents();
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(shown.List));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 3) << style;
    EXPECT_EQ(view->model()->index(2, 0).data().toString(), "readme.txt") << style;
    auto* list = qobject_cast<QListView*>(view);
    // Only vsReport shows as a tree view. vsIcon uses IconMode, and vsSmallIcon and vsList both
    // use ListMode.
    EXPECT_EQ(list != nullptr, style != vsReport);
    if (list) {
      EXPECT_EQ(list->viewMode(), style == vsIcon ? QListView::IconMode : QListView::ListMode);
    }
  }
  // The loop ends on vsReport, so the streamed form must name it.
  EXPECT_EQ(ComponentToText(shown.Form).find("ViewStyle = vsReport") != std::string::npos, true);
}

TEST(ListView, ColumnsStreamThroughTextUnchanged) {
  TListShown shown;
  // The Columns block must stream back exactly as read, with the second column still carrying no
  // Width.
  std::string text = ComponentToText(shown.Form);
  EXPECT_NE(text.find(R"(    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Alignment = taRightJustify
        Caption = 'Size'
      end>
)"),
            std::string::npos)
      << text;
  auto* copy = new TForm(nullptr);
  // Reading the written text into a fresh form and writing it again must give the same text.
  TextToComponent(text, copy);
  EXPECT_EQ(ComponentToText(copy), text);
  copy->Free();
}

TEST(ComCtrlsCorpus, EveryListViewInRealFormFilesLoadsShowsAndStreamsBack) {
  // Skips rather than fails when the corpus directory is absent.
  if (!std::filesystem::is_directory(MORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus at " << MORVANE_CORPUS_DIR;
  InitializeComCtrls();
  std::set<std::string> family = {"TListView"};
  // The check returns a set of class names, which must equal the family asked for.
  EXPECT_EQ(CheckCorpusBlocksStreamBack(CorpusBlocks(MORVANE_CORPUS_DIR, family)), family);
}

}  // namespace
