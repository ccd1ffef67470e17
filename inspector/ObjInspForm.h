#pragma once
// The form resource of TObjectInspector's window.

void RegisterObjectInspectorResource();
void UnregisterObjectInspectorResource();
