#pragma once
// Names for components an editor adds to a designed form: the designer's
// when it gives one, else the first free "<base>N" of the form.

#include <string>

class TComponent;
class TFormDesigner;

std::string NewComponentName(TFormDesigner* designer, TComponent* form, const std::string& base);
