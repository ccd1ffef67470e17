#pragma once
// A designed form in its text form: what View as Text shows and applies, and
// what a form file in text holds. Form files come in two formats, told apart
// by their content: the binary component resource and the text form.

#include <string>

class TObjectEditor;

// The designed form's text.
std::string FormTextOf(TObjectEditor* Designer);
// Reads Text back into the designed form as one undo step. Text that does
// not parse raises EParserError naming the line, and text that cannot be
// read into the form raises too; in both cases the form is left as it was.
void ApplyFormText(TObjectEditor* Designer, const std::string& Text);

// True when the file's content is a form in text: its first word, after a
// byte-order mark and blanks, is object, inherited or inline.
bool IsFormTextContent(const std::string& Content);
// Loads a form file of either format into the designed form; answers
// whether it was text.
bool LoadFormFile(TObjectEditor* Designer, const std::string& FileName);
// Writes the designed form as a form file, in text or binary; the old file
// is only replaced by a complete new one.
void SaveFormFile(TObjectEditor* Designer, const std::string& FileName, bool Text);
