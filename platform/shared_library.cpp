#include "platform/shared_library.h"

#include <dlfcn.h>

namespace tarvelo {

bool SharedLibrary::Open(const char* soname, std::string& error) {
  soname_ = soname;
  // Never closed: code of the library may still run on a worker thread at exit.
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error = std::string("cannot load ") + soname + (why ? std::string(": ") + why : std::string());
    return false;
  }
  return true;
}

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
  if (handle_ == nullptr) {
    error = std::string("cannot look up ") + name + ": " + (soname_.empty() ? "no library" : soname_) + " is not loaded";
    return nullptr;
  }
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) error = soname_ + " has no " + name;
  return address;
}

}  // namespace tarvelo
