#pragma once
// Pictures and the clipboard object: what the platform writes as
// Clipboard.Assign(picture) and picture.Assign(Clipboard). The clipboard
// object lives below the graphics layer, so the graphics layer brings both
// directions.

class TClipboard;
class TPersistent;
class TPicture;

// Puts a picture's or a graphic's clipboard format on the clipboard,
// replacing what it held. A picture with nothing to copy, or a graphic the
// clipboard cannot hold, raises EInvalidGraphic and leaves the clipboard
// as it was; anything else raises EConvertError.
void AssignToClipboard(TClipboard* clipboard, TPersistent* source);

// Loads picture from the first clipboard format pictures know. When the
// clipboard holds none, raises EConvertError and the picture stays as it was.
void AssignFromClipboard(TPicture* picture, TClipboard* clipboard);
