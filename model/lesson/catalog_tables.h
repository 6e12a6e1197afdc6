// The tables that po/compile_catalogs.py writes from po/*.po at build time; only catalog.cpp
// reads them.
#pragma once

#include <cstddef>

struct CatalogEntry {
  const char* Context;       // "" when the text has none
  const char* Id;            // the English text (msgid)
  const char* const* Forms;  // msgstr, or msgstr[0] ... msgstr[n-1] for a plural
  unsigned FormCount;
};

struct CatalogTable {
  const char* Code;
  const char* Name;
  const CatalogEntry* Entries;  // ordered by (Context, Id) as bytes
  std::size_t EntryCount;
  unsigned long (*PluralIndex)(unsigned long n);
};

extern const CatalogTable CompiledCatalogs[];
extern const std::size_t CompiledCatalogCount;
