// Looking up the component types that documents name. A program holds only the types of the
// libraries it links, so in a test a type that is not found is either a typo in content or a
// template of a library above the test's own; either way the document is refused. The handler lets
// tests fail on it even while the log is muted (the Release model mutes it).
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct TypeInfo;

// TypeRegistry::Find for a document (`where` names it): a miss goes to the unknown-type handler
// before the caller refuses the document.
const TypeInfo* RequireType(std::string_view name, std::string_view where);

using UnknownTypeHandler = std::function<void(const std::string& type, const std::string& where)>;
// Installs a handler (an empty one: none, the default) and returns the one it replaced.
UnknownTypeHandler SetUnknownTypeHandler(UnknownTypeHandler handler);

}  // namespace engine
