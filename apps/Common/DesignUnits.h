#pragma once
// The units of the platform and of the designer library that a program built
// on Morvane starts before its own, in their order, and ends after its own
// in the reverse order. Each program calls these once, around its forms.

void InitializeDesignUnits();
void FinalizeDesignUnits();
