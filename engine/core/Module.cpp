/*
 * Keeps registrations in a function-local static, built on first use, so modules can register
 * during static initialisation in any order.
 */
#include "engine/core/Module.h"

namespace engine {
namespace {
std::vector<ModuleRegistration>& Regs() {
  static std::vector<ModuleRegistration> r;
  return r;
}
}  // namespace

void ModuleRegistry::Register(ModuleRegistration r) { Regs().push_back(std::move(r)); }
const std::vector<ModuleRegistration>& ModuleRegistry::All() { return Regs(); }

}  // namespace engine
