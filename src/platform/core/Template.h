#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
class Transform;

// An object template: a named builder that makes a fresh object hierarchy each time it is
// instantiated (Engine::Instantiate). Builders create objects in the scene they are given,
// under the parent they are given, add components and wire references; the creation hooks
// run after the builder returns.
class Template {
public:
    using Builder = std::function<GameObject*(Scene& scene, Transform* parent)>;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
    const std::string& Name() const { return name_; }
    GameObject* Build(Scene& scene, Transform* parent) const { return builder_(scene, parent); }

private:
    std::string name_;
    Builder builder_;
};

// All templates by name, registered by the content layer at start-up.
class TemplateRegistry {
public:
    // Registering a name again replaces the builder.
    Template& Register(std::string name, Template::Builder builder);
    const Template* Find(std::string_view name) const;
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const auto& [name, t] : templates_) fn(*t);
    }

private:
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
};

}  // namespace engine
