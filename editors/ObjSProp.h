#pragma once
// ObjSProp: fills the platform's editor registries when the program starts.
// Outside a development environment the registries hold only what the
// running program puts there, so the library binds the platform's standard
// property editors to the types they serve, adds its own editors for
// pictures, graphics and string lists, and makes the picture dialog the
// component editor of images. Design packages loaded later may add more.

// Unit initialization: the registrations, once per program run however
// often it is called. Nothing is ever unregistered.
void InitializeObjSProp();
