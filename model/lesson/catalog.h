// Every text a user reads or hears, in the chosen language. The texts in the code are
// English message ids, marked for xgettext by the functions below; the catalogs po/xx.po
// are compiled into tables at build time (catalog_tables.cpp in the build folder), so a
// lookup never reads a file and cannot fail: a text missing from a catalog stays English.
//
// The markers and their xgettext keywords (scripts/update-catalog-template):
//   Tr("Close")                         Tr:1
//   TrIn("button", "Close")             TrIn:1c,2   one English word, two German ones
//   TrPlural("%1 row", "%1 rows", n)    TrPlural:1,2
//   TrMark("Angle")                     TrMark:1    marks a text kept in a table, Tr() later
// Placeholders are %1 ... %9 (FillIn below, QString::arg on the desktop).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

struct CatalogLanguage {
  const char* Code;  // "de", "en": the PO file's name
  const char* Name;  // the language named in itself: "Deutsch", "English"
};

// Every language compiled in, ordered by code.
std::span<const CatalogLanguage> CatalogLanguages();

// Adds a catalog that SetCurrentLanguage can choose but CatalogLanguages does not list, so no
// menu, option or address offers it: the tests' pseudo-language, whose table registers
// itself where the tests link it in (po/compile_catalogs.py --unlisted).
struct CatalogTable;
void RegisterUnlistedCatalog(const CatalogTable& table);

// The language the texts come in; German until a front end chooses.
std::string_view CurrentLanguage();
// Chooses a compiled-in language by its code; false (and no change) for any other.
bool SetCurrentLanguage(std::string_view code);
// Counts language changes, so a front end can tell whether its texts are stale.
unsigned LanguageGeneration();

// The first of the user's preferred languages ("en-GB", "de_AT.UTF-8", "fr") that is
// compiled in, by its primary subtag; German when none is, and for the C and POSIX locales.
std::string_view PreferredCatalogLanguage(std::span<const std::string> preferred);

const char* Tr(const char* english);
const char* TrIn(const char* context, const char* english);
// The plural form for the count in the current language (the catalog's Plural-Forms rule).
const char* TrPlural(const char* singular, const char* plural, unsigned long count);
constexpr const char* TrMark(const char* english) {
  return english;
}
constexpr const char* TrMarkIn(const char* /*context*/, const char* english) {
  return english;
}

// The same lookups in a named language, for texts that must not follow the user's choice.
const char* TrInLanguage(std::string_view language, const char* context, const char* english);

// "%1 of %2" with its arguments put in, %1 ... %9; any other "%" stays as it stands.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
