#pragma once
// TOrderListDialog: what the "Edit Tab Order" and "Creation Order" dialogs
// share: one layout (a framed list with up and down buttons beside it, OK,
// Cancel and Help below) and the rules of editing the order of the list's
// items, by the buttons or by dragging an item onto another place. Each
// item is "Name: ClassName" with its component as the item's object.
//
// Descendants name their list and their handlers in their own form
// resource (OrderListDialogText builds it) and publish the handlers below
// under those names.

#include <string>

#include "platform/controls/Forms.h"
#include "platform/controls/DragDrop.h"

class TBevel;
class TLabel;
class TListBox;
class TBitBtn;
class TButton;
class TComponent;

class TOrderListDialog : public TForm {
  MORVANE_CLASS(TOrderListDialog, TForm)

 public:
  explicit TOrderListDialog(TComponent* AOwner) : TForm(AOwner) {}

  TBevel* Bevel1 = nullptr;
  TLabel* Label1 = nullptr;
  TBitBtn* UpButton = nullptr;
  TBitBtn* DownButton = nullptr;
  TButton* OKButton = nullptr;
  TButton* CancelButton = nullptr;
  TButton* HelpButton = nullptr;

  // The list whose order is edited.
  virtual TListBox* OrderList() const = 0;
  // Adds the item of one component, at the end.
  void AddItem(TComponent* Component);
  // Whether the order was worked on, moved or not.
  bool Changed() const { return FChanged; }

  // Handlers bound by the form resource; a descendant publishes them with
  // PublishHandlers under the names its resource uses.
  void ListMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void ListDragOver(TObject* Sender, TObject* Source, int32_t X, int32_t Y, TDragState State,
                    bool& Accept);
  void ListDragDrop(TObject* Sender, TObject* Source, int32_t X, int32_t Y);
  void UpButtonClick(TObject* Sender);
  void DownButtonClick(TObject* Sender);

 protected:
  void Loaded() override;
  template <class T>
  static void PublishHandlers(TPublisher<T>& p, const std::string& ListName) {
    p.template Method<&T::ListMouseDown>((ListName + "MouseDown").c_str());
    p.template Method<&T::ListDragOver>((ListName + "DragOver").c_str());
    p.template Method<&T::ListDragDrop>((ListName + "DragDrop").c_str());
    p.template Method<&T::UpButtonClick>("UpButtonClick");
    p.template Method<&T::DownButtonClick>("DownButtonClick");
  }

 private:
  // Moves the item at From to To and selects it there.
  void MoveItem(int32_t From, int32_t To);
  bool FChanged = false;
};

// The form resource of a descendant: its class (the object is named after
// it without the T), its caption, the name of its list (the handlers are
// bound as <ListName>MouseDown, <ListName>DragOver and <ListName>DragDrop),
// the label's caption and the frame's height.
std::string OrderListDialogText(const std::string& ClassName, const std::string& Caption,
                                const std::string& ListName, const std::string& LabelCaption,
                                int32_t BevelHeight);
