#pragma once
// A designed form whose designer has a recording inspector, with helpers to
// select controls in a given order and to read what changed.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "DesignerTestSupport.h"

inline void PrintTo(const TRect& R, std::ostream* Out) {
  *Out << "(" << R.Left << "," << R.Top << ")-(" << R.Right << "," << R.Bottom << ")";
}

struct TCommandsFixture : ::testing::Test {
  TRecordingInspector Inspector;
  TDesignedForm Designed{400, 300};
  TForm* Form = Designed.Form;
  TObjectEditor* Designer = nullptr;

  TCommandsFixture() {
    ProcessEvents();
    Designer = CreateDesigner(Form, &Inspector);
    ProcessEvents();
  }
  ~TCommandsFixture() override {
    if (Designer) Designer->SetEditControl(nullptr);
  }

  // Selects the items in this order and starts counting from here.
  void Select(std::initializer_list<TControl*> Items) {
    Designer->UnselectAll();
    for (TControl* item : Items) Designer->AddToSelection(item, false);
    Designer->NotifySelection();
    Designer->ClearModified();
    Inspector.ClearCalls();
  }
  std::string Selected() const {
    std::string names;
    for (TControl* item : Designer->Selection) names += (names.empty() ? "" : ",") + item->Name();
    return names;
  }
  // How often the designer's Modified ran since Select.
  size_t ModifiedCalls() const { return Inspector.CallsOf("RefreshValues").size(); }
};
