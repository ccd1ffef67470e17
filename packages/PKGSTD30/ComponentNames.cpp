/*
 * Takes the designer's unique name for base. When there is none, or the form already has that
 * name, it tries base1, base2, and so on until one is free.
 */
#include "ComponentNames.h"

#include "platform/classes/Component.h"
#include "platform/design/FormDesigner.h"

std::string NewComponentName(TFormDesigner* designer, TComponent* form, const std::string& base) {
  std::string name = designer ? designer->UniqueName(base) : std::string();
  for (int i = 1; name.empty() || (form && form->FindComponent(name)); ++i) name = base + std::to_string(i);
  return name;
}
