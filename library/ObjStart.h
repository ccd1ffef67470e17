#pragma once
// ObjStart: the start of the design environment. At unit start-up it points
// the platform's registration procedures at the component registry, so that
// every registration from then on, by the program or by a design package,
// reaches it. A host then calls InitDesignEnvironment once, before loading
// any design package.

#include "platform/rtti/Object.h"

// Makes the shared inspector (when InspectorClass is given) and the three
// service objects that packages reach through ToolServices, CompLib and
// StudioIDE, and binds OnSelectionChanged and OnDesignModified to the
// library service. Every argument may be null; a null service class means
// this library's own (TObjToolServices, TObjLibrary, TObjIDE). A class that
// is not of the expected kind raises EInvalidCast and nothing is made.
void InitDesignEnvironment(TClass InspectorClass, TClass ADesignerClass,
                           TClass ToolServicesClass, TClass LibraryClass, TClass IDEClass);

// Unit start-up installs the registration handlers (they stay for the life
// of the program); shut-down releases the service objects and frees the
// shared inspector.
void InitializeObjStart();
void FinalizeObjStart();
