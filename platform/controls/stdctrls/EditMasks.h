#pragma once
// Edit masks as form files carry them ("!99/99/00;1;_"): the mask, then
// whether the text keeps the mask's literal characters ('0' drops them),
// then the character that stands for a place not yet typed. The mask's
// characters: L A C 0 must be typed (a letter, a letter or digit, any
// character, a digit), l a c 9 may be; # a digit or sign; > and < switch to
// upper and lower case, <> back to none; \ makes the next character a
// literal; _ is a space; ! (trailing blanks) changes nothing here.

#include <string>
#include <vector>

struct TEditMaskParts {
  std::string Mask;
  bool SaveLiterals = true;
  char Blank = '_';
};

TEditMaskParts SplitEditMask(const std::string& editMask);
// The same mask in the terms of Qt's line edits, with its blank ("" for none).
std::string EditMaskToQtInputMask(const std::string& editMask);
// Each place the mask shows: a literal of the mask, or a place to type of
// the kind its mask character says.
struct TEditMaskPlace {
  bool Literal;
  char Kind;  // the literal itself, or the mask character (L l A a C c 0 9 #)
};
std::vector<TEditMaskPlace> EditMaskPlaces(const std::string& editMask);
// Whether a place to type of that kind takes the character.
bool EditMaskPlaceAccepts(char kind, char32_t character);
