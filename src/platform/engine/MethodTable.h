// MethodTable: a class's operations by name, for calls scheduled by name and for
// animation events. An operation takes nothing, an int, a float or a string.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace qm {

class Component;

using MethodArg = std::variant<std::monostate, int, float, std::string>;

class MethodTable {
 public:
  using Call = std::function<void(Component&, const MethodArg&)>;

  MethodTable() = default;
  // Starts from a base class's table, so derived classes add to it.
  explicit MethodTable(const MethodTable* base) {
    if (base) calls_ = base->calls_;
  }

  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)()) {
    calls_[std::move(name)] = [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); };
    return *this;
  }
  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)(int)) {
    calls_[std::move(name)] = [method](Component& c, const MethodArg& arg) {
      (static_cast<T&>(c).*method)(AsInt(arg));
    };
    return *this;
  }
  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)(float)) {
    calls_[std::move(name)] = [method](Component& c, const MethodArg& arg) {
      (static_cast<T&>(c).*method)(AsFloat(arg));
    };
    return *this;
  }
  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)(const std::string&)) {
    calls_[std::move(name)] = [method](Component& c, const MethodArg& arg) {
      (static_cast<T&>(c).*method)(AsString(arg));
    };
    return *this;
  }

  bool Has(std::string_view name) const { return calls_.find(std::string(name)) != calls_.end(); }
  // False when the class has no operation of that name.
  bool Invoke(Component& target, std::string_view name, const MethodArg& arg = {}) const;

  static int AsInt(const MethodArg& arg);
  static float AsFloat(const MethodArg& arg);
  static std::string AsString(const MethodArg& arg);

 private:
  std::unordered_map<std::string, Call> calls_;
};

}  // namespace qm
