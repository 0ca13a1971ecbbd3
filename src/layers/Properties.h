#pragma once
// Fields that scenes put on a layer beyond those of its class (a scene's flags, a
// number it counts): each kept with its own type, read back only as that type.

#include <any>
#include <map>
#include <string>
#include <utility>

class Properties {
  public:
    template <class T>
    void set(const std::string& name, T value) {
        values_[name] = std::move(value);
    }
    // The value of that name when it holds a T; null otherwise.
    template <class T>
    T* get(const std::string& name) {
        auto it = values_.find(name);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    T getOr(const std::string& name, T fallback) {
        T* value = get<T>(name);
        return value ? *value : fallback;
    }
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    void erase(const std::string& name) { values_.erase(name); }

  private:
    std::map<std::string, std::any> values_;
};
