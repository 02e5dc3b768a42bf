/*
 * Maps the type names and file names of catalog entries to row types and repositories. All
 * factories share one static set of bindings, which the first lookup fills through
 * MasterDataTables::RegisterAll. A lookup tries the type name given by the entry and falls back to
 * one derived from its file name, logging a warning at each miss. Create joins both lookups and
 * returns a new repository, or null when either fails.
 */
#include "masterdata/framework/RepositoryFactory.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace orvane {

namespace {

// Empty text counts as blank too, as all_of is true for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string FullName(std::string_view typeNamespace, std::string_view name) {
    // A blank namespace leaves the name as it is; otherwise "orvane" and "Rarity" give
    // "orvane.Rarity".
    if (IsBlank(typeNamespace)) return std::string(name);
    std::string full(typeNamespace);
    full += '.';
    full += name;
    return full;
}

// The file part of a name without its extension.
std::string BaseName(std::string_view fileName) {
    // The folders go first, so that a dot in a folder name is not taken for the extension:
    // "a.b/Rarity" gives "Rarity". Only the last extension is cut, so "Rarity.v2.bytes" gives
    // "Rarity.v2".
    if (const size_t slash = fileName.find_last_of("/\\"); slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    if (const size_t dot = fileName.rfind('.'); dot != std::string_view::npos) fileName = fileName.substr(0, dot);
    return std::string(fileName);
}

std::string WithoutMark(std::string text, std::string_view mark) {
    // The mark must not be empty, because find would then match at the same position forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
    return text;
}

}  // namespace

// Kept apart from Bound so that BindTable can write while Bound is still filling the maps; going
// through Bound there would re-enter its initialiser.
RepositoryFactory::Types& RepositoryFactory::Storage() {
    static Types types;
    return types;
}

const RepositoryFactory::Types& RepositoryFactory::Bound() {
    static const bool filled = [] {
        // This factory is only a means to call the bindings: they land in the static storage and
        // outlast it.
        RepositoryFactory factory;
        MasterDataTables::RegisterAll(factory);
        return true;
    }();
    (void)filled;
    return Storage();
}

void RepositoryFactory::BindTable(std::string_view table, const RowType& rowType,
                                  std::function<std::unique_ptr<ITableRepository>()> make) {
    if (!MasterDataTables::IsTable(table)) {
        throw std::logic_error("master data: '" + std::string(table) + "' is not a master-data table");
    }
    Types& bound = Storage();
    // Only the address is stored, so the row type must live as long as the bindings, which means
    // static lifetime in practice.
    bound.rows[rowType.FullName] = &rowType;
    std::string repository = rowType.FullName + std::string(RepositorySuffix);
    bound.repositories[repository] = RepositoryType{repository, std::move(make)};
}

const RowType* RepositoryFactory::ResolveRowType(std::string_view typeNamespace, std::string_view name) {
    const Types& bound = Bound();
    auto it = bound.rows.find(FullName(typeNamespace, name));
    return it == bound.rows.end() ? nullptr : it->second;
}

const RepositoryType* RepositoryFactory::ResolveRepositoryType(std::string_view typeNamespace, std::string_view name) {
    const Types& bound = Bound();
    // The name is passed without the suffix, which is added here to match the key made by
    // BindTable.
    auto it = bound.repositories.find(FullName(typeNamespace, name) + std::string(RepositorySuffix));
    return it == bound.repositories.end() ? nullptr : &it->second;
}

const RowType* RepositoryFactory::GetRowType(const MasterDataCatalog& catalog, const MasterDataEntry& entry) {
    // A name that is given but unknown is no failure yet: after the warning the file name gets its
    // chance, and a blank name goes there without a warning.
    if (!IsBlank(entry.RowTypeName)) {
        if (const RowType* type = ResolveRowType(catalog.TypeNamespace, entry.RowTypeName)) return type;
        engine::Debug::LogWarning("Master data: row type '" + entry.RowTypeName +
                                  "' not found; deriving it from the file name.");
    }
    // The mark is removed from the whole file name before the folders and the extension are cut
    // off.
    const std::string base = BaseName(WithoutMark(entry.FileName, FileNameMark));
    if (const RowType* type = ResolveRowType(catalog.TypeNamespace, base)) return type;
    engine::Debug::LogWarning("Master data: row type '" + base + "' not found; the entry is skipped.");
    return nullptr;
}

const RepositoryType* RepositoryFactory::GetRepositoryType(const MasterDataCatalog& catalog,
                                                           const MasterDataEntry& entry) {
    if (!IsBlank(entry.RepositoryTypeName)) {
        if (const RepositoryType* type = ResolveRepositoryType(catalog.TypeNamespace, entry.RepositoryTypeName)) {
            return type;
        }
        engine::Debug::LogWarning("Master data: repository type '" + entry.RepositoryTypeName +
                                  "' not found; deriving it from the file name.");
    }
    const std::string base = BaseName(entry.FileName);
    if (const RepositoryType* type = ResolveRepositoryType(catalog.TypeNamespace, base)) return type;
    engine::Debug::LogWarning("Master data: repository type '" + base + "' not found; no repository is made.");
    return nullptr;
}

std::unique_ptr<ITableRepository> RepositoryFactory::Create(const MasterDataCatalog& catalog,
                                                            const MasterDataEntry& entry, const RowType*& rowType) {
    // The row type is an output as well, and it stays set when no repository is found, so callers
    // must judge success by the returned pointer.
    rowType = GetRowType(catalog, entry);
    if (!rowType) {
        engine::Debug::LogWarning("Master data: no row type for '" + entry.FileName + "'; the entry is skipped.");
        return nullptr;
    }
    const RepositoryType* repository = GetRepositoryType(catalog, entry);
    if (!repository) {
        engine::Debug::LogWarning("Master data: no repository for '" + entry.FileName + "'; the entry is skipped.");
        return nullptr;
    }
    return repository->New();
}

}  // namespace orvane
