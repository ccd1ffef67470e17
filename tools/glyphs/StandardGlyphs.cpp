/*
 * Draws the standard palette's component glyphs on a GlyphCanvas, one function per component, and
 * lists them by class name in StandardGlyphs(). Helpers in the anonymous namespace draw recurring
 * parts such as text lines, arrows, ticks, radio circles, folders, disks, landscapes and grid
 * frames, so most drawings are short runs of canvas calls where a later call paints over an
 * earlier one. The list is built on the first call and returned by reference. The glyph writer
 * draws each entry on a fresh canvas, rejects any drawing that changes the bottom-left pixel from
 * the background colour, and saves the result under the entry's class name.
 */
#include "StandardGlyphs.h"

using namespace GlyphColors;

// The drawings share their parts: windows fields, buttons, text lines and
// arrows look the same wherever they appear.
namespace {

// A short run of "text" on a field: a line of pixels standing for words.
void TextLine(GlyphCanvas& c, int x1, int x2, int y, QRgb color = Black) { c.Fill(x1, y, x2, y, color); }

// A downward triangle three rows tall and five pixels wide at the top: row y spans x to x+4, row
// y+1 spans x+1 to x+3, and row y+2 is the single tip at x+2. ComboBox puts it at 14 and
// DateTimePicker at 17, which centres it in their buttons.
void DownArrow(GlyphCanvas& c, int x, int y, QRgb color = Black) {
  c.Fill(x, y, x + 4, y, color);
  c.Fill(x + 1, y + 1, x + 3, y + 1, color);
  c.Pixel(x + 2, y + 2, color);
}

// Only the raised box; callers draw the arrow on top afterwards, so the same call serves both the
// up/down and the left/right buttons.
void ArrowButton(GlyphCanvas& c, int x1, int y1, int x2, int y2) { c.Raised(x1, y1, x2, y2); }

// Each of the seven shape rows is recoloured by turning every '#' into the given sprite letter and
// every other cell into '.', then drawn as a one-row sprite at y+r. The tick is therefore 7 x 7,
// filling x to x+6 and y to y+6.
void Tick(GlyphCanvas& c, int x, int y, char color) {
  const char* shape[] = {"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."};
  for (int r = 0; r < 7; ++r) {
    std::string line = shape[r];
    for (char& p : line) p = p == '#' ? color : '.';
    c.Sprite(x, y + r, {line.c_str()});
  }
}

// The outer ring's box runs from x to x+9; a checked button adds a filled dot from x+3 to x+6,
// inside that ring.
void RadioCircle(GlyphCanvas& c, int x, int y, bool checked) {
  c.Ellipse(x, y, x + 9, y + 9, Dark, White);
  if (checked) c.Ellipse(x + 3, y + 3, x + 6, y + 6, Black, Black);
}

// A 4 x 4 version for the crowded radio group; the checked and unchecked sprites differ only in
// their centre 2 x 2 cells.
void SmallRadio(GlyphCanvas& c, int x, int y, bool checked) {
  if (checked) c.Sprite(x, y, {".dd.", "dkkd", "dkkd", ".dd."});
  else c.Sprite(x, y, {".dd.", "dwwd", "dwwd", ".dd."});
}

void OpenFolder(GlyphCanvas& c, int x, int y) {
  c.Sprite(x, y, {".kkkk.........",
                  "kyyyyk........",
                  "kyyyyykkkkkk..",
                  "kyyyyyyyyyyk..",
                  "kyyykkkkkkkkkk",
                  "kyykoooooooook",
                  "kyykooooooook.",
                  "kykoooooooook.",
                  "kykooooooook..",
                  "kkoooooooook..",
                  "kkkkkkkkkkk..."});
}

void Disk(GlyphCanvas& c, int x, int y) {
  c.Sprite(x, y, {"kkkkkkkkkkkkk.",
                  "knkwwwwwwwknkk",
                  "knkwwwwwwwknnk",
                  "knkwwwwwwwknnk",
                  "knkwwwwwwwknnk",
                  "knnkkkkkkknnnk",
                  "knnnnnnnnnnnnk",
                  "knnkkkkkkkknnk",
                  "knnkgggwwgknnk",
                  "knnkgggwwgknnk",
                  "knnkgggwwgknnk",
                  ".kkkkkkkkkkkkk"});
}

// A little landscape: sky, sun and a green hill, in a black frame.
void Landscape(GlyphCanvas& c, int x1, int y1, int x2, int y2) {
  // The sky fills the whole frame first, and the sun and hill are painted over it.
  c.Box(x1, y1, x2, y2, Black, Aqua);
  c.Fill(x2 - 4, y1 + 2, x2 - 3, y1 + 3, Yellow);
  // Two extra pixels widen the 2 x 2 sun, one on its left top row and one on its right bottom row.
  c.Pixel(x2 - 5, y1 + 2, Yellow), c.Pixel(x2 - 2, y1 + 3, Yellow);
  for (int x = x1 + 1; x < x2; ++x) {
    // The hill peaks one third of the way across the frame, and its top falls away with the square
    // of the distance from there.
    const int dx = x - (x1 + (x2 - x1) / 3);
    // This reduces to y2 - 5 + dx*dx/10. For Image (x1 1, x2 22, y2 20) the peak is at x 8 with
    // its top at row 15; at x 2 the top is 15 + 36/10 = 18, and at x 18 it is 25, which is below
    // the frame, so that column gets no pixels from the loop.
    const int top = (y2 - 3) + (dx * dx) / 10 - 2;
    // The clamp to y1 + 3 keeps the hill off the sun's rows, but it can only act in a frame fewer
    // than eight rows tall, since the top is never above y2 - 5.
    for (int y = std::max(top, y1 + 3); y < y2; ++y) c.Pixel(x, y, Green);
  }
  // Without this bottom row, columns where the curve falls below the frame would leave sky showing
  // along the base.
  c.Fill(x1 + 1, y2 - 1, x2 - 1, y2 - 1, Green);
}

void Binoculars(GlyphCanvas& c, int x, int y) {
  c.Sprite(x, y, {".kkkk......kkkk.",
                  ".kggk......kggk.",
                  "kkggkk....kkggkk",
                  "kgggdkkkkkkgggdk",
                  "kgggdkggdkkgggdk",
                  "kgggdkkkkkkgggdk",
                  "kgggdk....kgggdk",
                  "kkkkkk....kkkkkk",
                  "kaaaak....kaaaak",
                  "kawaak....kawaak",
                  "kaaaak....kaaaak",
                  ".kkkk......kkkk."});
}

// A window-like frame for the dialogs that pick a picture: the landscape
// in the corner of the folder or disk.
void PictureCorner(GlyphCanvas& c) { Landscape(c, 13, 12, 22, 21); }

// Draws a white grid with fixed cells along its top and left, shaded Face. Fixed rows run from 3
// to fixedBottom and fixed columns from 2 to fixedRight.
void GridLines(GlyphCanvas& c, int fixedRight, int fixedBottom) {
  c.Box(1, 2, 22, 21, Black, White);
  c.Fill(2, 3, 21, fixedBottom, Face);
  c.Fill(2, 3, fixedRight, 20, Face);
  // Shadow lines are drawn at the fixed edge and at column 14 and row 13. The line on the fixed
  // edge is then redrawn in black, so the order of these steps matters.
  for (int x : {fixedRight + 1, 14}) c.Fill(x, 3, x, 20, Shadow);
  for (int y : {fixedBottom + 1, 13}) c.Fill(2, y, 21, y, Shadow);
  // With fixedRight and fixedBottom of 6, the black lines fall on column 7 and row 7. That leaves
  // cells from columns 8 to 13 and 15 to 21, and rows 8 to 12 and 14 to 20, which is where
  // StringGrid and DrawGrid place their contents.
  c.Fill(fixedRight + 1, 3, fixedRight + 1, 20, Black);
  c.Fill(2, fixedBottom + 1, 21, fixedBottom + 1, Black);
}

// ---- Standard ---------------------------------------------------------

void MainMenu(GlyphCanvas& c) {
  // The menu bar. Its first item is highlighted in navy with white text, as if its menu were open.
  c.Box(1, 2, 22, 8, Black, Face);
  c.Fill(3, 3, 9, 7, Navy);
  TextLine(c, 4, 8, 5, White);
  TextLine(c, 11, 15, 5);
  TextLine(c, 17, 20, 5);
  // The open drop-down starts on the bar's bottom row, so the two frames share that line.
  c.Box(3, 8, 16, 20, Black, White);
  // A drop shadow one pixel right of and below the drop-down.
  c.Fill(16, 9, 17, 21, Shadow), c.Fill(4, 21, 17, 21, Shadow);
  // Three items, the middle one shorter, ending at 11 rather than 13.
  for (int y : {11, 14, 17}) TextLine(c, 5, y == 14 ? 11 : 13, y);
}

void PopupMenu(GlyphCanvas& c) {
  c.Box(6, 4, 20, 20, Black, White);
  c.Fill(21, 5, 21, 21, Shadow), c.Fill(7, 21, 21, 21, Shadow);
  // The highlighted item, rows 9 to 12, with a white text line on row 10 drawn after it.
  c.Fill(7, 9, 19, 12, Navy);
  for (int y : {7, 15, 18}) TextLine(c, 9, y == 15 ? 14 : 17, y);
  TextLine(c, 9, 16, 10, White);
  // The mouse pointer is drawn last, so it lies over the menu's top-left corner where they meet at
  // column 6. It starts at column 1 and leaves column 0 alone, which keeps the bottom-left
  // background pixel the writer checks.
  c.Sprite(1, 1, {"k.....",
                  "kk....",
                  "kwk...",
                  "kwwk..",
                  "kwwwk.",
                  "kwwwwk",
                  "kwwkkk",
                  "kkwk..",
                  "k.kwk.",
                  "..kk.."});
}

void Label(GlyphCanvas& c) {
  c.Sprite(5, 3, {"......nnn.....",
                  "......nnn.....",
                  ".....nnnnn....",
                  ".....nn.nn....",
                  "....nnn.nnn...",
                  "....nn...nn...",
                  "...nnn...nnn..",
                  "...nnnnnnnnn..",
                  "..nnnnnnnnnnn.",
                  "..nn.......nn.",
                  ".nnn.......nnn",
                  ".nn.........nn",
                  "nnnn.......nnnn"});
  // A shadow-coloured line under the sprite, nearly the full width.
  TextLine(c, 2, 21, 19, Shadow);
}

void Edit(GlyphCanvas& c) {
  c.Sunken(1, 6, 22, 17);
  c.Text(4, 9, "ab", Black);
  // An I-beam caret after the text: a stem on column 13 from row 8 to row 15, with one pixel on
  // each side at its two ends.
  c.Fill(13, 8, 13, 15, Black);
  c.Pixel(12, 8, Black), c.Pixel(14, 8, Black), c.Pixel(12, 15, Black), c.Pixel(14, 15, Black);
}

void Memo(GlyphCanvas& c) {
  c.Sunken(2, 1, 21, 22);
  // Row ends for the six lines at rows 5, 8, ... 20, giving a ragged right margin.
  const int ends[] = {17, 14, 18, 11, 16, 13};
  for (int i = 0; i < 6; ++i) TextLine(c, 5, ends[i], 5 + 3 * i);
}

void Button(GlyphCanvas& c) {
  c.Raised(1, 5, 22, 18);
  c.Text(8, 9, "OK", Black);
}

void CheckBox(GlyphCanvas& c) {
  // The 7 x 7 tick at (3, 8) fills columns 3 to 9 and rows 8 to 14, inside the box's edges at 1
  // and 11 and at 6 and 16.
  c.Sunken(1, 6, 11, 16);
  Tick(c, 3, 8, 'k');
  TextLine(c, 14, 22, 11);
}

void RadioButton(GlyphCanvas& c) {
  RadioCircle(c, 2, 7, true);
  TextLine(c, 13, 22, 11);
}

void ListBox(GlyphCanvas& c) {
  c.Sunken(1, 1, 22, 22);
  // Lines at rows 5 to 20, with even rows ending at 17 and odd ones at 14.
  for (int i = 0; i < 6; ++i) TextLine(c, 5, i % 2 ? 14 : 17, 5 + 3 * i);
  // The highlight is painted over the line already on row 11, and the white line redraws it so it
  // reads as the selected item.
  c.Fill(3, 9, 19, 13, Navy);
  TextLine(c, 5, 15, 11, White);
}

void ComboBox(GlyphCanvas& c) {
  c.Sunken(1, 2, 22, 12);
  TextLine(c, 5, 10, 7);
  // The button spans columns 12 to 20, so the five-wide arrow at 14 runs from 14 to 18, centred on
  // 16.
  ArrowButton(c, 12, 4, 20, 10);
  DownArrow(c, 14, 6);
  // The drop-down list starts on the field's bottom row 12, sharing that edge with it, and its
  // first entry is highlighted.
  c.Box(1, 12, 22, 21, Black, White);
  c.Fill(2, 13, 21, 16, Navy);
  TextLine(c, 5, 14, 14, White);
  TextLine(c, 5, 16, 18);
}

void ScrollBar(GlyphCanvas& c) {
  c.Box(1, 7, 22, 16, Black, White);
  // Starting each row at 2 + y % 2 and stepping by 2 offsets alternate rows by one pixel, giving a
  // checkerboard of Face on white for the track.
  for (int y = 8; y <= 15; ++y)
    for (int x = 2 + (y % 2); x <= 21; x += 2) c.Pixel(x, y, Face);
  ArrowButton(c, 1, 7, 8, 16);
  c.Sprite(3, 9, {"..k", ".kk", "kkk", ".kk", "..k"});
  // The thumb sits between the two arrow buttons.
  c.Raised(10, 7, 15, 16);
  ArrowButton(c, 15, 7, 22, 16);
  c.Sprite(18, 9, {"k..", "kk.", "kkk", "kk.", "k.."});
}

void GroupBox(GlyphCanvas& c) {
  c.Etched(1, 5, 22, 22);
  // The etched frame is drawn first, then this fill erases it where the caption goes, so the
  // caption seems to break the frame's top edge. Reversing the order would run the line through
  // the text.
  c.Fill(4, 4, 13, 7, Background);
  c.Text(5, 3, "ab", Black);
  TextLine(c, 5, 16, 13, Shadow);
}

void RadioGroup(GlyphCanvas& c) {
  c.Etched(1, 3, 22, 22);
  // Same gap-and-caption method as GroupBox, two rows higher.
  c.Fill(4, 2, 13, 5, Background);
  c.Text(5, 1, "ab", Black);
  for (int i = 0; i < 3; ++i) {
    // Radios sit at rows 7, 12 and 17, and only the middle one (i == 1) is checked. Each caption
    // line is one row lower than its radio, on the radio's middle rows.
    SmallRadio(c, 5, 7 + 5 * i, i == 1);
    TextLine(c, 11, 18, 8 + 5 * i);
  }
}

void Panel(GlyphCanvas& c) {
  c.Raised(1, 4, 22, 19);
  // An inner sunken bevel: a shadow frame, then a dark line just inside its top, then white bottom
  // and right edges painted over the frame.
  c.Frame(4, 7, 19, 16, Shadow);
  c.Fill(5, 8, 19, 8, Dark);
  c.Fill(4, 16, 19, 16, White), c.Fill(19, 7, 19, 16, White);
  TextLine(c, 8, 15, 12);
}

// ---- Additional -------------------------------------------------------

void BitBtn(GlyphCanvas& c) {
  c.Raised(1, 5, 22, 18);
  // The same tick as CheckBox but in the 'G' sprite letter, with the caption moved right to make
  // room.
  Tick(c, 3, 8, 'G');
  c.Text(12, 9, "OK", Black);
}

void SpeedButton(GlyphCanvas& c) {
  c.Raised(3, 3, 20, 20);
  c.Sprite(7, 7, {"....k...",
                  "....kk..",
                  "kkkkklk.",
                  "klllllllk",
                  "kGGGGGGk",
                  "kkkkkGk.",
                  "....kk..",
                  "....k..."});
}

void StringGrid(GlyphCanvas& c) {
  // Fixed row and column up to 6, so the letters go in the four cells at columns 9 and 17 and rows
  // 8 and 15.
  GridLines(c, 6, 6);
  c.Text(9, 8, "a", Black);
  c.Text(17, 8, "b", Black);
  c.Text(9, 15, "c", Black);
  c.Text(17, 15, "a", Black);
}

void DrawGrid(GlyphCanvas& c) {
  GridLines(c, 6, 6);
  // One shape per cell of the grid; each shape stays inside its cell's bounds, for example columns
  // 8 to 13 and rows 8 to 12 for the first.
  c.Box(9, 8, 12, 11, Black, Red);
  c.Ellipse(16, 8, 20, 12, Black, Yellow);
  c.Box(9, 15, 12, 19, Black, Lime);
  c.Box(16, 15, 20, 19, Black, Blue);
}

void Image(GlyphCanvas& c) { Landscape(c, 1, 3, 22, 20); }

void Shape(GlyphCanvas& c) {
  c.Box(1, 8, 13, 21, Black, Blue);
  // The ellipse is drawn second, so it covers the top-right part of the square where they overlap.
  c.Ellipse(8, 1, 22, 15, Black, Yellow);
}

void Bevel(GlyphCanvas& c) {
  // Two frames offset by one pixel, shadow then white, make an etched outline. The inner white top
  // and left edges and shadow bottom and right edges then raise the face inside it.
  c.Frame(2, 3, 21, 20, Shadow);
  c.Frame(3, 4, 22, 21, White);
  c.Fill(3, 4, 20, 4, White), c.Fill(3, 4, 3, 19, White);
  c.Fill(3, 19, 20, 19, Shadow), c.Fill(20, 4, 20, 19, Shadow);
}

// A box whose content runs on under its scroll bars.
void ScrollBox(GlyphCanvas& c) {
  // The content, a raised box out to column 18, is drawn before the vertical bar that starts at
  // column 16, so the bar covers its right end.
  c.Sunken(1, 1, 22, 22, Face);
  c.Raised(6, 6, 18, 13);
  TextLine(c, 9, 15, 9);
  // Vertical bar with its thumb from rows 5 to 10, then horizontal bar with its thumb from columns
  // 5 to 11.
  c.Box(16, 2, 21, 17, Black, White);
  c.Box(16, 5, 21, 10, Black, Face);
  c.Box(2, 16, 17, 21, Black, White);
  c.Box(5, 16, 11, 21, Black, Face);
  // The square where the two bars would meet is filled with Face as the corner.
  c.Fill(18, 18, 21, 21, Face);
}

void Splitter(GlyphCanvas& c) {
  c.Box(1, 3, 9, 20, Black, Face);
  c.Box(14, 3, 22, 20, Black, Face);
  // The split itself is the shadow gap from columns 10 to 13. The 14-wide sprite at column 4 spans
  // columns 4 to 17, so it straddles the gap.
  c.Fill(10, 3, 13, 20, Shadow);
  c.Sprite(4, 8, {"...k......k...",
                  "..kk.kkkk.kk..",
                  ".kwkkwkkwkkwk.",
                  "kwwwwwkkwwwwwk",
                  ".kwkkwkkwkkwk.",
                  "..kk.kkkk.kk..",
                  "...k......k..."});
}

// ---- Win32 ------------------------------------------------------------

// A row of three tabs, the first one selected and joined to the body below.
void Tabs(GlyphCanvas& c) {
  // The body starts at row 8, and every tab's bottom edge is on that row.
  c.Raised(1, 8, 22, 21);
  // The two back tabs, each seven pixels wide from x1 to x1 + 6, with a white top highlight.
  for (int x1 : {9, 15}) {
    c.Box(x1, 4, x1 + 6, 8, Black, Face);
    c.Fill(x1 + 1, 5, x1 + 5, 5, White);
    TextLine(c, x1 + 2, x1 + 4, 6);
  }
  // The selected tab is drawn after the back tabs and reaches two rows higher. Its right edge on
  // column 9 covers the first back tab's left edge.
  c.Box(1, 2, 9, 8, Black, Face);
  c.Fill(2, 3, 8, 3, White), c.Fill(2, 3, 2, 9, White);
  // Filling rows 8 to 9 under the tab wipes out the body's top edge there, which joins the tab to
  // the body.
  c.Fill(3, 8, 8, 9, Face);
  TextLine(c, 4, 7, 5);
}

// The tab control glyph is just the tab row and body.
void TabControl(GlyphCanvas& c) { Tabs(c); }

void PageControl(GlyphCanvas& c) {
  Tabs(c);
  // The page control adds a sunken field on the page.
  c.Sunken(4, 12, 19, 18);
  TextLine(c, 6, 15, 15);
}

void RichEdit(GlyphCanvas& c) {
  c.Sunken(2, 1, 21, 22);
  // A red sprite letter, then text lines in several colours.
  c.Sprite(5, 4, {"rrrr.", "r...r", "rrrr.", "r..r.", "r...r"});
  TextLine(c, 11, 17, 8, Navy);
  TextLine(c, 5, 18, 11, Blue);
  TextLine(c, 5, 13, 14, Green);
  TextLine(c, 15, 18, 14, Red);
  TextLine(c, 5, 16, 17, Black);
}

void TrackBar(GlyphCanvas& c) {
  c.Sunken(2, 7, 21, 10, White);
  // Tick marks every three pixels, at columns 3, 6, ... 21 (seven marks), on rows 19 to 21.
  for (int x = 3; x <= 21; x += 3) c.Fill(x, 19, x, 21, Black);
  // The thumb sprite covers columns 7 to 12 and rows 3 to 12, over the channel.
  c.Sprite(7, 3, {"wwwwwk",
                  "wffffk",
                  "wffgfk",
                  "wffgfk",
                  "wffgfk",
                  "wffgfk",
                  "wffgfk",
                  "wffgfk",
                  ".wfgk.",
                  "..wk.."});
  // Repaints columns 8 to 10, rows 4 to 11, of the thumb with Face, over the sprite's own cells.
  c.Fill(8, 4, 10, 11, Face);
}

void ProgressBar(GlyphCanvas& c) {
  c.Sunken(1, 7, 22, 16, Face);
  // Blocks three pixels wide start at columns 3, 7 and 11. A fourth at 15 is excluded by the <= 14
  // bound, so the bar looks partly full.
  for (int x = 3; x <= 14; x += 4) c.Fill(x, 9, x + 2, 14, Navy);
}

void StatusBar(GlyphCanvas& c) {
  // A window with a navy title bar and, at its foot, a status bar from rows 15 to 20.
  c.Box(1, 2, 22, 21, Black, White);
  c.Fill(2, 3, 21, 5, Navy);
  c.Fill(2, 15, 21, 20, Face);
  c.Fill(2, 15, 21, 15, Shadow);
  // Two sunken panels, columns 3 to 10 and 12 to 17. Each is a shadow frame whose bottom and right
  // edges are then painted white.
  for (int x1 : {3, 12}) {
    const int x2 = x1 == 3 ? 10 : 17;
    c.Frame(x1, 16, x2, 19, Shadow);
    c.Fill(x1 + 1, 19, x2, 19, White), c.Fill(x2, 17, x2, 19, White);
  }
  // A size grip of three diagonals ending at the corner: (19,20) to (21,18), (20,20) to (21,19),
  // and a single point at (21,20).
  for (int i = 0; i < 3; ++i) c.Line(19 + i, 20, 21, 18 + i, Shadow);
}

// ---- System -----------------------------------------------------------

void Timer(GlyphCanvas& c) {
  // The crown and stem above the face.
  c.Fill(10, 1, 13, 2, Black);
  c.Fill(11, 3, 12, 3, Black);
  c.Ellipse(3, 4, 20, 21, Black, White);
  // A second, smaller ring in Shadow just inside the black one.
  c.Ellipse(4, 5, 19, 20, Shadow, White);
  // Hour marks at 12, 6, 9 and 3. The vertical pair are 2 x 2; for the side pair the y bound
  // reduces to y, so they are 2 x 1.
  for (auto [x, y] : {std::pair{11, 6}, {11, 19}, {5, 12}, {18, 12}}) c.Fill(x, y, x + 1, y + 1 - (y == 6 || y == 19 ? 0 : 1), Black);
  c.Fill(11, 8, 12, 13, Black);
  // Two red lines on rows 12 and 13 form a thick minute hand going right from the hub.
  c.Line(12, 13, 16, 13, Red);
  c.Line(12, 12, 16, 12, Red);
}

void PaintBox(GlyphCanvas& c) {
  c.Box(1, 1, 22, 22, Black, White);
  // White pixels on even positions of all four edges turn the black border into a dashed one.
  for (int i = 2; i <= 21; i += 2) c.Pixel(i, 1, White), c.Pixel(i, 22, White), c.Pixel(1, i, White), c.Pixel(22, i, White);
  c.Line(3, 18, 6, 14, Red), c.Line(6, 14, 9, 17, Red), c.Line(9, 17, 11, 13, Red);
  // The same zigzag one row lower, making the stroke two pixels thick.
  c.Line(3, 19, 6, 15, Red), c.Line(6, 15, 9, 18, Red), c.Line(9, 18, 11, 14, Red);
  c.Sprite(10, 3, {".........kk",
                   "........kmk",
                   ".......kmk.",
                   "......kmk..",
                   ".....kmk...",
                   "....kgk....",
                   "...kgwk....",
                   "..kbbk.....",
                   ".kbbbk.....",
                   "kbbbk......",
                   "kbk........"});
}

// ---- Dialogs ----------------------------------------------------------

void OpenDialog(GlyphCanvas& c) { OpenFolder(c, 5, 7); }

void SaveDialog(GlyphCanvas& c) { Disk(c, 5, 6); }

void OpenPictureDialog(GlyphCanvas& c) {
  // The folder and disk are drawn first so that the landscape corner lies over their bottom right.
  OpenFolder(c, 1, 3);
  PictureCorner(c);
}

void SavePictureDialog(GlyphCanvas& c) {
  Disk(c, 1, 2);
  PictureCorner(c);
}

void FontDialog(GlyphCanvas& c) {
  c.Sprite(3, 3, {"kkkkkkkkkk",
                  ".kkk....kk",
                  ".kkk.....k",
                  ".kkk..k...",
                  ".kkk.kk...",
                  ".kkkkkk...",
                  ".kkk.kk...",
                  ".kkk..k...",
                  ".kkk......",
                  ".kkk......",
                  "kkkkk....."});
  c.Text(15, 14, "A", Red);
  c.Fill(14, 20, 19, 20, Red);
}

void ColorDialog(GlyphCanvas& c) {
  // The 16 colours fill the 4 x 4 grid, one per swatch.
  const QRgb colors[] = {Red, Yellow, Lime, Aqua, Blue, Purple, Maroon, Olive, Green, Teal, Navy, Black, White, Face, Shadow, Dark};
  for (int i = 0; i < 16; ++i) {
    // Column i % 4 and row i / 4, stepping 5, with each swatch 5 x 5. For i = 5 this gives (7,7)
    // to (11,11); the last, i = 15, ends at (21,21).
    const int x = 2 + (i % 4) * 5, y = 2 + (i / 4) * 5;
    c.Box(x, y, x + 4, y + 4, Black, colors[i]);
  }
}

void PrinterSetupDialog(GlyphCanvas& c) {
  c.Box(6, 2, 17, 10, Black, White);
  TextLine(c, 8, 15, 5), TextLine(c, 8, 13, 7);
  // The printer body is drawn after the paper, so it covers the paper's bottom rows 9 and 10, and
  // the paper seems to stand in the printer.
  c.Box(2, 9, 21, 18, Black, Face);
  c.Fill(3, 10, 20, 10, White);
  c.Fill(3, 17, 20, 17, Shadow);
  // A lime indicator on the body; the tray below starts at row 17, on the body's bottom shadow
  // line.
  c.Fill(16, 12, 18, 13, Lime);
  c.Box(5, 17, 18, 21, Black, Shadow);
  c.Fill(6, 18, 17, 18, Dark);
}

void FindDialog(GlyphCanvas& c) {
  Binoculars(c, 4, 6);
}

void ReplaceDialog(GlyphCanvas& c) {
  // The binoculars move to the corner to leave room for the replacement below: "a", an arrow, then
  // "b" in red.
  Binoculars(c, 1, 1);
  c.Text(3, 16, "a", Black);
  c.Sprite(8, 16, {"....k.", "kkkkkk", "kkkkkkk", "kkkkkk", "....k."});
  c.Text(16, 16, "b", Red);
}

// ---- Common controls, samples and actions ------------------------------

// Two small arrow buttons one above the other, as up-downs and spin edits end.
void ArrowPair(GlyphCanvas& c, int x1, int y1, int x2, int y2) {
  // The buttons split at the middle row: the top one is y1 to middle and the bottom one middle + 1
  // to y2.
  const int middle = (y1 + y2) / 2;
  c.Raised(x1, y1, x2, middle);
  c.Raised(x1, middle + 1, x2, y2);
  const int cx = (x1 + x2) / 2;
  // Buttons with x2 - x1 below 9 get 3 x 2 arrows; wider ones get 5 x 3 arrows, set one row higher
  // so they stay centred.
  if (x2 - x1 < 9) {  // narrow buttons take small arrows
    c.Sprite(cx - 1, (y1 + middle) / 2, {".k.", "kkk"});
    c.Sprite(cx - 1, (middle + 1 + y2) / 2, {"kkk", ".k."});
    return;
  }
  // For UpDown (7,1,16,22) the width difference is 9, so these large arrows are used. The middle
  // is 11 and cx is 11, so the top arrow covers columns 9 to 13 and rows 5 to 7.
  c.Sprite(cx - 2, (y1 + middle) / 2 - 1, {"..k..", ".kkk.", "kkkkk"});
  c.Sprite(cx - 2, (middle + 1 + y2) / 2 - 1, {"kkkkk", ".kkk.", "..k.."});
}

// A tall up-down alone, with large arrows.
void UpDown(GlyphCanvas& c) { ArrowPair(c, 7, 1, 16, 22); }

void SpinEdit(GlyphCanvas& c) {
  c.Sunken(1, 5, 22, 18);
  c.Sprite(3, 9, {".k..kkk.", "kk....k.", ".k..kkk.", ".k..k...", "kkk.kkk."});
  // Here x2 - x1 is 7, so small arrows are used. The middle is 11 and cx is 16, which puts the
  // arrows at rows 9 to 10 and 14 to 15, starting at column 15.
  ArrowPair(c, 13, 7, 20, 16);
}

// Wide enough (13) for the large arrows.
void SpinButton(GlyphCanvas& c) { ArrowPair(c, 5, 3, 18, 20); }

void MaskEdit(GlyphCanvas& c) {
  c.Sunken(1, 6, 22, 17);
  // "12/__": two digits typed, a literal slash, two places still blank.
  c.Sprite(3, 8, {".k.", "kk.", ".k.", ".k.", "kkk"});
  c.Sprite(7, 8, {"kk.", "..k", ".k.", "k..", "kkk"});
  c.Sprite(11, 7, {"...k", "...k", "..k.", ".k..", "k...", "k..."});
  // Two navy two-pixel lines stand for the two blank places of the mask.
  TextLine(c, 16, 17, 13, Navy);
  TextLine(c, 19, 20, 13, Navy);
}

void MonthCalendar(GlyphCanvas& c) {
  c.Box(1, 1, 22, 22, Black, White);
  c.Fill(2, 2, 21, 6, Navy);
  // Arrows to change the month, at either end of the navy header.
  c.Sprite(3, 3, {"..w", ".ww", "..w"});
  c.Sprite(18, 3, {"w..", "ww.", "w.."});
  TextLine(c, 8, 15, 4, White);
  // Day dashes in six columns (4, 7, ... 19) and four rows (9, 12, 15, 18).
  for (int y = 9; y <= 20; y += 3)
    for (int x = 4; x <= 19; x += 3) c.Fill(x, y, x + 1, y, Black);
  // The ring around the marked day is white inside, so it erases the dashes at columns 10 and 13
  // on row 15. The next line redraws only the one at column 10.
  c.Ellipse(9, 13, 15, 17, Red, White);
  c.Fill(10, 15, 11, 15, Black);
}

void HeaderControl(GlyphCanvas& c) {
  c.Sunken(1, 3, 22, 21);
  c.Raised(2, 4, 9, 10);
  c.Raised(10, 4, 17, 10);
  // The third section, columns 18 to 21, is cut off by the control's edge and gets no caption.
  c.Raised(18, 4, 21, 10);
  TextLine(c, 4, 7, 7);
  TextLine(c, 12, 14, 7);
  for (int y = 13; y <= 19; y += 3) {
    TextLine(c, 4, 8, y, Navy);
    TextLine(c, 12, 15, y, Navy);
  }
}

void Notebook(GlyphCanvas& c) {
  // Pages stacked one behind the other, the front one written on.
  c.Box(7, 1, 22, 16, Black, White);
  // The boxes are drawn back to front, so each nearer page covers the one behind it.
  c.Box(4, 3, 19, 19, Black, White);
  c.Box(1, 5, 16, 22, Black, White);
  // A folded corner on the front page: a Face patch on row 6 and a black diagonal from (12,5) to
  // (16,9).
  c.Fill(12, 6, 15, 6, Face);
  c.Line(12, 5, 16, 9, Black);
  // Lines on rows 10, 13, 16 and 19, the last one short.
  for (int y = 10; y <= 19; y += 3) TextLine(c, 4, y == 19 ? 9 : 13, y);
}

void TabSet(GlyphCanvas& c) {
  // Tabs hanging from the foot of a page, the first one picked.
  c.Fill(1, 3, 22, 7, Face);
  // The black line on row 8 is the page's bottom edge, and the tabs hang from it.
  c.Fill(1, 8, 22, 8, Black);
  c.Box(10, 8, 16, 15, Black, White);
  c.Box(16, 8, 22, 15, Black, White);
  // The picked tab is drawn last, is two rows deeper, and has Face inside. The next fill removes
  // the page edge above it so the tab joins the page.
  c.Box(1, 8, 10, 17, Black, Face);
  c.Fill(2, 8, 9, 8, Face);
  TextLine(c, 3, 7, 12);
  TextLine(c, 12, 14, 11, Shadow);
  TextLine(c, 18, 20, 11, Shadow);
}

void CheckListBox(GlyphCanvas& c) {
  c.Sunken(1, 1, 22, 22);
  for (int row = 0; row < 3; ++row) {
    const int y = 4 + row * 6;
    // Boxes at rows 4, 10 and 16. Every row but the middle one gets a check, and the captions
    // shorten row by row (ends at 19, 17, 15).
    c.Box(4, y, 8, y + 4, Dark, White);
    if (row != 1) c.Sprite(5, y + 1, {"..k", "k.k", ".k."});
    TextLine(c, 11, 19 - row * 2, y + 2);
  }
}

void StaticText(GlyphCanvas& c) {
  // The Face fill inside the sunken border sets it apart from the white Edit field.
  c.Sunken(1, 6, 22, 17, Face);
  c.Text(4, 9, "Abc", Black);
}

void DateTimePicker(GlyphCanvas& c) {
  c.Sunken(1, 3, 22, 10);
  c.Raised(16, 4, 21, 9);
  // The button spans 16 to 21, so the arrow at 17 covers columns 17 to 21.
  DownArrow(c, 17, 6);
  // The calendar that drops down: a header and days.
  c.Box(3, 11, 20, 22, Black, White);
  c.Fill(4, 12, 19, 13, Navy);
  for (int y = 15; y <= 21; y += 2)
    for (int x = 5; x <= 18; x += 3) c.Pixel(x, y, Black);
  // A red block over the dots marks the chosen day.
  c.Fill(10, 16, 12, 18, Red);
}

void ImageList(GlyphCanvas& c) {
  // Three small pictures fanned out, one behind the other.
  c.Box(10, 1, 22, 11, Black, Yellow);
  c.Box(6, 6, 18, 16, Black, Lime);
  Landscape(c, 1, 11, 14, 22);
}

void TreeView(GlyphCanvas& c) {
  c.Sunken(1, 1, 22, 22);
  // Dotted lines from a root to its children, with +/- boxes.
  for (int y = 7; y <= 17; y += 2) c.Pixel(6, y, Shadow);
  // Dots on columns 7 and 9 of rows 11 and 17 lead from the vertical line to the two children.
  for (int x = 7; x <= 9; x += 2) c.Pixel(x, 11, Shadow), c.Pixel(x, 17, Shadow);
  // The root's expand box, with a single horizontal bar (a minus).
  c.Box(4, 3, 8, 7, Shadow, White);
  c.Fill(5, 5, 7, 5, Black);
  // The root's caption in navy, its children's in teal.
  c.Fill(10, 4, 18, 6, Navy);
  c.Fill(11, 10, 19, 12, Teal);
  c.Fill(11, 16, 17, 18, Teal);
}

void ListView(GlyphCanvas& c) {
  c.Sunken(1, 1, 22, 22);
  // Four items as icons with their captions below.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column) {
      // Icons nine pixels apart. Those where row equals column, at the top left and bottom right,
      // are yellow and the other two aqua; each caption is six rows below its icon's top.
      const int x = 4 + column * 9, y = 3 + row * 9;
      c.Box(x + 1, y, x + 5, y + 4, Black, row == column ? Yellow : Aqua);
      TextLine(c, x, x + 6, y + 6, Navy);
    }
}

void ToolBar(GlyphCanvas& c) {
  c.Box(1, 5, 22, 18, Shadow, Face);
  c.Fill(2, 6, 21, 6, White);
  c.Raised(3, 8, 9, 15);
  c.Fill(5, 10, 7, 13, Navy);
  c.Raised(11, 8, 17, 15);
  c.Fill(13, 10, 15, 13, Red);
  // A separator after the two buttons: a shadow column with a white column beside it.
  c.Fill(19, 8, 19, 15, Shadow);
  c.Fill(20, 8, 20, 15, White);
}

void ActionList(GlyphCanvas& c) {
  c.Box(2, 2, 21, 21, Black, White);
  for (int y : {5, 10, 15}) {
    // Three pointer-shaped markers, at rows 5, 10 and 15, each with a navy caption line.
    c.Sprite(4, y, {"kk..", "kkk.", "kkkk", "kkk.", "kk.."});
    TextLine(c, 10, 19, y + 2, Navy);
  }
}

}  // namespace

const std::vector<GlyphDrawing>& StandardGlyphs() {
  // Built on the first call and then kept. Each name becomes the output file name, so a duplicate
  // would write the same file twice, with the later drawing's output remaining. The writer saves
  // the files in this list's order.
  static const std::vector<GlyphDrawing> drawings = {
      {"TMainMenu", MainMenu},
      {"TPopupMenu", PopupMenu},
      {"TLabel", Label},
      {"TEdit", Edit},
      {"TMemo", Memo},
      {"TButton", Button},
      {"TCheckBox", CheckBox},
      {"TRadioButton", RadioButton},
      {"TListBox", ListBox},
      {"TComboBox", ComboBox},
      {"TScrollBar", ScrollBar},
      {"TGroupBox", GroupBox},
      {"TRadioGroup", RadioGroup},
      {"TPanel", Panel},
      {"TBitBtn", BitBtn},
      {"TSpeedButton", SpeedButton},
      {"TStringGrid", StringGrid},
      {"TDrawGrid", DrawGrid},
      {"TImage", Image},
      {"TShape", Shape},
      {"TBevel", Bevel},
      {"TScrollBox", ScrollBox},
      {"TSplitter", Splitter},
      {"TTabControl", TabControl},
      {"TPageControl", PageControl},
      {"TRichEdit", RichEdit},
      {"TTrackBar", TrackBar},
      {"TProgressBar", ProgressBar},
      {"TStatusBar", StatusBar},
      {"TUpDown", UpDown},
      {"TImageList", ImageList},
      {"TTreeView", TreeView},
      {"TListView", ListView},
      {"TToolBar", ToolBar},
      {"TDateTimePicker", DateTimePicker},
      {"TTimer", Timer},
      {"TPaintBox", PaintBox},
      {"TActionList", ActionList},
      {"TStaticText", StaticText},
      {"TCheckListBox", CheckListBox},
      {"TSpinEdit", SpinEdit},
      {"TSpinButton", SpinButton},
      {"TMonthCalendar", MonthCalendar},
      {"TMaskEdit", MaskEdit},
      {"THeaderControl", HeaderControl},
      {"TNotebook", Notebook},
      {"TTabSet", TabSet},
      {"TOpenDialog", OpenDialog},
      {"TSaveDialog", SaveDialog},
      {"TOpenPictureDialog", OpenPictureDialog},
      {"TSavePictureDialog", SavePictureDialog},
      {"TFontDialog", FontDialog},
      {"TColorDialog", ColorDialog},
      {"TPrinterSetupDialog", PrinterSetupDialog},
      {"TFindDialog", FindDialog},
      {"TReplaceDialog", ReplaceDialog},
  };
  return drawings;
}
