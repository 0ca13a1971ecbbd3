#pragma once
// The game's modules by name. A module registers itself from a static initializer
// with a loader that builds its table; loading the module runs the loader once (the
// table may read the data module and the canvas, so it is built only when the
// start-up, or the first module that needs it, asks for it).
//
// Variants of a module (the alternative scenes that play never reaches) register
// under the live module's name with a variant name of their own and take its place
// only when selected. Of two registrations of the same name and variant, the one of
// higher rank is in force: a stand-in registers with a low rank until the real module
// arrives.

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {

using ModuleLoader = std::function<std::any()>;

class ModuleMissing : public std::runtime_error {
  public:
    explicit ModuleMissing(const std::string& name)
        : std::runtime_error("module not found: " + name) {}
};

struct ModuleOptions {
    std::string variant;  // "" for the live module
    int rank = 0;
};

class ModuleRegistry {
  public:
    static ModuleRegistry& instance();

    // Returns true, for use in a static initializer.
    bool add(const std::string& name, ModuleLoader loader, const ModuleOptions& options = {});
    // Puts a variant ("" for the live module) in place for the loads that follow.
    void select(const std::string& name, const std::string& variant);
    void clearSelections() { selected_.clear(); }
    // The variant in force for a name.
    std::string selected(const std::string& name) const;

    bool has(const std::string& name) const;
    // Every registered (name, variant) pair, in name order ("" is the live module).
    std::vector<std::pair<std::string, std::string>> registered() const;
    // Loads the module once; throws ModuleMissing when nothing is registered under the
    // name (with the selected variant).
    void load(const std::string& name);
    bool isLoaded(const std::string& name) const { return tables_.count(name) > 0; }
    // The module's table, loading the module first when needed. Throws when the table
    // is of another kind.
    template <class T>
    const T& table(const std::string& name) {
        load(name);
        const T* table = std::any_cast<T>(&tables_.at(name));
        if (!table) throw std::runtime_error("module " + name + " has a table of another kind");
        return *table;
    }
    // Names in the order they were loaded since the last fresh start.
    const std::vector<std::string>& loadOrder() const { return loadOrder_; }
    // Forgets every loaded table: the next start loads every module again.
    void unloadAll();

  private:
    struct Entry {
        ModuleLoader loader;
        int rank = 0;
    };
    const Entry* find(const std::string& name) const;

    std::map<std::pair<std::string, std::string>, Entry> entries_;  // (name, variant)
    std::map<std::string, std::string> selected_;
    std::map<std::string, std::any> tables_;
    std::vector<std::string> loadOrder_;
};

// Shorthand for a module's static initializer.
bool registerModule(const std::string& name, ModuleLoader loader,
                    const ModuleOptions& options = {});

}  // namespace shell
