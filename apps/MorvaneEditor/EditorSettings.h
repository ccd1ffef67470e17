#pragma once
// Where the editor's settings come from: a settings file beside the program
// ("MorvaneEditor.INI"), read once at start and never written, and the
// development environment's list of known design packages in the registry,
// used when the settings file names no package.

#include <string>

class TStrings;

// The program file's name with the extension ".INI".
std::string SettingsFileName();
// Tests start the editor with a settings file of their own; an empty name
// goes back to the one beside the program.
void SetSettingsFileName(std::string fileName);

// The value names of the registry key of known packages, in store order;
// nothing when the key does not exist (it is never created).
void ReadKnownPackages(TStrings* packages);
extern const char* const KnownPackagesKey;
