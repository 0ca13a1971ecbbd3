/*
 * Loaders are kept by name and variant, while selections and built tables are kept by name alone.
 * A load resolves the name through its selection to one loader, runs it and stores the table.
 * Selecting another variant after that has no effect on the name until unloadAll drops the tables.
 */
#include "core/ModuleRegistry.h"

namespace shell {

ModuleRegistry& ModuleRegistry::instance() {
    // Built on the first call, so static initializers in other files can register in any order.
    static ModuleRegistry registry;
    return registry;
}

bool ModuleRegistry::add(const std::string& name, ModuleLoader loader,
                         const ModuleOptions& options) {
    auto key = std::make_pair(name, options.variant);
    auto found = entries_.find(key);
    // An equal rank replaces too: after ranks 1, 0, 1 the third loader is in force.
    if (found == entries_.end() || found->second.rank <= options.rank) {
        entries_[key] = {std::move(loader), options.rank};
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> ModuleRegistry::registered() const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& entry : entries_) pairs.push_back(entry.first);
    return pairs;
}

void ModuleRegistry::select(const std::string& name, const std::string& variant) {
    selected_[name] = variant;
}

std::string ModuleRegistry::selected(const std::string& name) const {
    auto found = selected_.find(name);
    return found == selected_.end() ? std::string() : found->second;
}

const ModuleRegistry::Entry* ModuleRegistry::find(const std::string& name) const {
    auto found = entries_.find({name, selected(name)});
    return found == entries_.end() ? nullptr : &found->second;
}

bool ModuleRegistry::has(const std::string& name) const {
    return find(name) != nullptr;
}

void ModuleRegistry::load(const std::string& name) {
    if (isLoaded(name)) return;
    const Entry* entry = find(name);
    if (!entry || !entry->loader) {
        const std::string variant = selected(name);
        throw ModuleMissing(variant.empty() ? name : name + " (" + variant + ")");
    }
    // Nothing is recorded until the loader returns, so one that throws leaves the module unloaded
    // and a later load tries again.
    std::any table = entry->loader();
    tables_[name] = std::move(table);
    loadOrder_.push_back(name);
}

void ModuleRegistry::unloadAll() {
    // References handed out by table() dangle from here on.
    tables_.clear();
    loadOrder_.clear();
}

bool registerModule(const std::string& name, ModuleLoader loader, const ModuleOptions& options) {
    return ModuleRegistry::instance().add(name, std::move(loader), options);
}

}  // namespace shell
