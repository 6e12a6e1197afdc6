/*
 * Turns the English texts in the code into the chosen language by binary search in tables compiled
 * into the program. A lookup goes from the current table through Find to the entry's text, and
 * falls back to the English id when the table, the entry or its translation is missing. The chosen
 * table and the change counter are shared by the whole program, and German stands in until a
 * language is set.
 */
#include "model/lesson/catalog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/lesson/catalog_tables.h"

namespace {

// Read by po/compile_catalogs.py as each catalog's name for itself.
// TRANSLATORS: the name of your language, written in it ("Deutsch", "Français"); the
// language menu lists every language by this name.
[[maybe_unused]] constexpr const char* LanguageNameText = TrMarkIn("language name", "English");

const CatalogTable* current = nullptr;
unsigned generation = 0;

// A static inside a function exists from the first call on, so a table can register itself during
// static initialisation, whatever order the source files are initialised in.
std::vector<const CatalogTable*>& UnlistedTables() {
  static std::vector<const CatalogTable*> tables;
  return tables;
}

const CatalogTable* FindListed(std::string_view code) {
  for (std::size_t i = 0; i < CompiledCatalogCount; ++i) {
    if (code == CompiledCatalogs[i].Code) return &CompiledCatalogs[i];
  }
  return nullptr;
}

const CatalogTable* FindTable(std::string_view code) {
  if (const CatalogTable* listed = FindListed(code)) return listed;
  for (const CatalogTable* table : UnlistedTables()) {
    if (code == table->Code) return table;
  }
  return nullptr;
}

const CatalogTable* Current() {
  if (current == nullptr) current = FindTable("de");
  return current;
}

// This must be the order the tables are sorted in, context first and then id, both as bytes;
// otherwise the binary search misses entries.
bool Before(const CatalogEntry& entry, const char* context, const char* id) {
  const int byContext = std::strcmp(entry.Context, context);
  return byContext != 0 ? byContext < 0 : std::strcmp(entry.Id, id) < 0;
}

const CatalogEntry* Find(const CatalogTable* table, const char* context, const char* id) {
  if (table == nullptr) return nullptr;
  const CatalogEntry* end = table->Entries + table->EntryCount;
  // The key is captured by the lambda, so the 0 is only a placeholder. lower_bound gives the first
  // entry not before the key, which may be a different text; hence the comparison afterwards.
  const CatalogEntry* found =
      std::lower_bound(table->Entries, end, 0,
                       [&](const CatalogEntry& entry, int) { return Before(entry, context, id); });
  if (found == end || std::strcmp(found->Context, context) != 0 ||
      std::strcmp(found->Id, id) != 0) {
    return nullptr;
  }
  return found;
}

const char* Lookup(const CatalogTable* table, const char* context, const char* english) {
  const CatalogEntry* entry = Find(table, context, english);
  return entry != nullptr && entry->Forms[0][0] != '\0' ? entry->Forms[0] : english;
}

// "de_AT.UTF-8" gives "de" and "C.UTF-8" gives "c". Only ASCII letters are lowered, independent of
// the process locale.
std::string PrimarySubtag(std::string_view tag) {
  std::string primary;
  for (char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    primary += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return primary;
}

}  // namespace

std::span<const CatalogLanguage> CatalogLanguages() {
  static const std::vector<CatalogLanguage> languages = [] {
    std::vector<CatalogLanguage> list;
    for (std::size_t i = 0; i < CompiledCatalogCount; ++i) {
      list.push_back({CompiledCatalogs[i].Code, CompiledCatalogs[i].Name});
    }
    return list;
  }();
  return languages;
}

// Only the address is kept, so the table must live as long as lookups run. A listed catalog with
// the same code is found first.
void RegisterUnlistedCatalog(const CatalogTable& table) {
  UnlistedTables().push_back(&table);
}

std::string_view CurrentLanguage() {
  return Current() != nullptr ? Current()->Code : "de";
}

bool SetCurrentLanguage(std::string_view code) {
  const CatalogTable* table = FindTable(code);
  if (table == nullptr) return false;
  // Comparing with Current(), not the raw pointer, means that choosing "de" at the start counts as
  // no change.
  if (table != Current()) {
    current = table;
    ++generation;
  }
  return true;
}

unsigned LanguageGeneration() {
  return generation;
}

std::string_view PreferredCatalogLanguage(std::span<const std::string> preferred) {
  for (const std::string& tag : preferred) {
    const std::string primary = PrimarySubtag(tag);
    // The C and POSIX locales are the system's default, not a choice of English.
    if (primary == "c" || primary == "posix") break;
    // FindListed leaves out the unlisted tables, so a user's preferences cannot select one.
    if (const CatalogTable* table = FindListed(primary)) return table->Code;
  }
  return "de";
}

const char* Tr(const char* english) {
  return Lookup(Current(), "", english);
}

const char* TrIn(const char* context, const char* english) {
  return Lookup(Current(), context, english);
}

const char* TrInLanguage(std::string_view language, const char* context, const char* english) {
  return Lookup(FindTable(language), context, english);
}

const char* TrPlural(const char* singular, const char* plural, unsigned long count) {
  const CatalogTable* table = Current();
  const CatalogEntry* entry = Find(table, "", singular);
  // Without plural forms the English rule applies: 1 takes the singular, 0 and 2 the plural.
  if (entry == nullptr || entry->FormCount < 2) return count == 1 ? singular : plural;
  const unsigned long index = table->PluralIndex(count);
  // An index past the last form is held to the last one, so the catalog's rule cannot read beyond
  // Forms.
  const char* form = entry->Forms[index < entry->FormCount ? index : entry->FormCount - 1];
  return form[0] != '\0' ? form : (count == 1 ? singular : plural);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size() + 16 * arguments.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t number = static_cast<std::size_t>(next - '0');
    // One digit is read, so "%10" is argument 1 followed by "0". "%3" with two arguments stays as
    // text, and inserted arguments are not scanned again.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
      out += arguments.begin()[number - 1];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
