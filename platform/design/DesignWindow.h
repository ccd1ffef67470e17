#pragma once
// TDesignWindow: a tool window of a design package that follows the
// designer, such as a menu or collection editor. Registered with the
// component library (TILibrary::RegisterWindow), it hears of every change of
// the designer's selection and of every modification of the designed form.

#include "platform/controls/Forms.h"

class TComponentList;

class TDesignWindow : public TForm {
  MORVANE_CLASS(TDesignWindow, TForm)

 public:
  explicit TDesignWindow(TComponent* AOwner) : TForm(AOwner) {}

  // The new selection; the list stays its sender's.
  virtual void SelectionChanged(TComponentList*) {}
  // Something of the designed form changed.
  virtual void FormModified() {}
};
