#pragma once
// A shared library opened when a feature is first used rather than at exec, so that the
// start of the program does not pay for libraries (and everything they pull in) that only
// a later click needs. The library stays loaded until the process ends.

#include <string>

namespace tarvelo {

class SharedLibrary {
 public:
  // Opens `soname` (e.g. "libespeak-ng.so.1"); false with the reason in `error` when it
  // cannot be loaded. Opening a library again finds the one already loaded.
  bool Open(const char* soname, std::string& error);
  bool IsOpen() const { return handle_ != nullptr; }

  // The address of `name` in the open library, or nullptr with the reason in `error`.
  void* Symbol(const char* name, std::string& error) const;

  // Fills `function` with the symbol of the same name; false (and `error`) when missing.
  template <typename F>
  bool Bind(F*& function, const char* name, std::string& error) const {
    function = reinterpret_cast<F*>(Symbol(name, error));
    return function != nullptr;
  }

 private:
  void* handle_ = nullptr;
  std::string soname_;
};

}  // namespace tarvelo
