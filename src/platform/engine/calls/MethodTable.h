// MethodTable: a class's operations by name, for scheduled calls, widgets' calls and
// animation events. An operation takes nothing, an int, a float or a string. Code names an
// operation by its member (see NamedMember); NameOf gives the name the member is listed under.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qm {

class Component;

using MethodArg = std::variant<std::monostate, int, float, std::string>;

class MethodTable {
 public:
  using Call = std::function<void(Component&, const MethodArg&)>;

  MethodTable() = default;
  // Starts from a base class's table, so derived classes add to it.
  explicit MethodTable(const MethodTable* base) {
    if (base) {
      calls_ = base->calls_;
      members_ = base->members_;
    }
  }

  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)()) {
    return Bind(std::move(name), method, [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); });
  }
  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)(int)) {
    return Bind(std::move(name), method,
                [method](Component& c, const MethodArg& arg) { (static_cast<T&>(c).*method)(AsInt(arg)); });
  }
  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)(float)) {
    return Bind(std::move(name), method,
                [method](Component& c, const MethodArg& arg) { (static_cast<T&>(c).*method)(AsFloat(arg)); });
  }
  template <typename T>
  MethodTable& Add(std::string name, void (T::*method)(const std::string&)) {
    return Bind(std::move(name), method,
                [method](Component& c, const MethodArg& arg) { (static_cast<T&>(c).*method)(AsString(arg)); });
  }

  bool Has(std::string_view name) const { return calls_.find(std::string(name)) != calls_.end(); }
  // The name `member` was added under, the latest if more than one; null when it was never
  // added. A derived class may since have bound that name to a member of its own: calls go by
  // name, so they reach that one.
  template <typename Member>
  const std::string* NameOf(Member member) const {
    for (auto at = members_.rbegin(); at != members_.rend(); ++at)
      if (const Member* added = std::any_cast<Member>(&at->member); added && *added == member) return &at->name;
    return nullptr;
  }
  // Every name the table answers, in no particular order.
  std::vector<std::string_view> Names() const;
  // False when the class has no operation of that name.
  bool Invoke(Component& target, std::string_view name, const MethodArg& arg = {}) const;

  static int AsInt(const MethodArg& arg);
  static float AsFloat(const MethodArg& arg);
  static std::string AsString(const MethodArg& arg);

 private:
  struct AddedMember {
    std::string name;
    std::any member;  // the pointer to member, as added
  };

  template <typename Member>
  MethodTable& Bind(std::string name, Member member, Call call) {
    members_.push_back({name, member});
    calls_[std::move(name)] = std::move(call);
    return *this;
  }

  std::unordered_map<std::string, Call> calls_;
  std::vector<AddedMember> members_;
};

}  // namespace qm
