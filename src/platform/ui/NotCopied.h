// NotCopied: a component's runtime state that a template copy must not inherit; the
// copy starts from a fresh value, as components' copies keep only their tunables.
#pragma once

namespace qm {

template <typename T>
struct NotCopied {
  T value{};

  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) {
    value = T{};
    return *this;
  }
};

}  // namespace qm
