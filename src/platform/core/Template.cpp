/*
 * Holds templates on the heap by name, and the map's transparent comparison lets Find search by
 * string_view without building a string.
 */
#include "platform/core/Template.h"

namespace engine {

Template& TemplateRegistry::Register(std::string name, Template::Builder builder) {
    // Replace in place: references handed out earlier stay valid.
    if (auto it = templates_.find(name); it != templates_.end()) {
        *it->second = Template(name, std::move(builder));
        return *it->second;
    }
    // The name is copied here because it is needed again as the key.
    auto t = std::make_unique<Template>(name, std::move(builder));
    Template& ref = *t;
    // ref names the heap object, which the move of its owner leaves in place.
    templates_.emplace(std::move(name), std::move(t));
    return ref;
}

const Template* TemplateRegistry::Find(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

}  // namespace engine
