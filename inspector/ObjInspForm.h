#pragma once
// The form resource of the inspector window (class TObjectInspector).

void RegisterObjectInspectorResource();
void UnregisterObjectInspectorResource();
