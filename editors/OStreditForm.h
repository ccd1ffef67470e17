#pragma once
// The string list editor's form resource, registered at unit initialization.

void RegisterStrEditDlgResource();
