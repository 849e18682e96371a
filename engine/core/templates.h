#pragma once
/// Templates: named builders that make a fresh object hierarchy. "Copying a template" calls its builder
/// inside a world build, so the copy's behaviours get OnCreate/OnEnable only once the whole hierarchy
/// exists (and only if the copy is active).

#include <functional>
#include <map>
#include <string>

namespace engine {

class Object;

/// A builder returns the root it made; the engine parents that root afterwards.
using TemplateBuilder = std::function<Object*()>;

class Template {
public:
    Template() = default;
    Template(std::string name, TemplateBuilder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    bool IsSet() const { return static_cast<bool>(builder_); }
    /// Makes a copy under `parent` (nullptr: the scene root), keeping the builder's local placement.
    Object* Instantiate(Object* parent = nullptr) const;

private:
    std::string name_;
    TemplateBuilder builder_;
};

/// The context's registry of templates by name, so content can name them.
class Templates {
public:
    void Register(const std::string& name, TemplateBuilder builder);
    bool Has(const std::string& name) const { return templates_.contains(name); }
    /// The template of that name, or an unset one.
    const Template& Get(const std::string& name) const;

private:
    std::map<std::string, Template> templates_;
};

}  // namespace engine
