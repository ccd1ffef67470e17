#pragma once
// Start-up of the image lists: registers their class with the class
// registry so that form files can name it. Programs call it once after
// InitializeControls (calling it again does no harm).

void InitializeImgList();
