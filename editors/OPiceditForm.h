#pragma once
// The picture editor's form resource, registered at unit initialization.

void RegisterPictureEditorDlgResource();
