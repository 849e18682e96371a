#pragma once
/// Start-up modules: each knows how to create and configure one service, and the ordered list of them
/// that the start-up object runs once per process (see initialiser.h).
///
/// Modules are content assets: they are read from the start-up content (initialiser_content.h) and live as
/// long as the list that holds them. A module kind overrides CreateComponent, and StartInit when it has
/// work to do on the start-up object's first frame.

#include <memory>
#include <string>
#include <vector>

namespace game {

class Initialiser;

class InitModule {
public:
    InitModule() = default;
    explicit InitModule(std::string name) : moduleName(std::move(name)) {}
    virtual ~InitModule() = default;
    InitModule(const InitModule&) = delete;
    InitModule& operator=(const InitModule&) = delete;

    /// Creates and configures the module's service; runs while the start-up object is created.
    virtual void CreateComponent(Initialiser& initialiser) = 0;
    /// Runs on the start-up object's first frame; nothing unless a module kind has work there.
    virtual void StartInit(Initialiser& /*initialiser*/) {}

    /// A label for people reading the module list; nothing at run time depends on it.
    std::string moduleName = "Default Module";
};

/// The ordered module list of the project.
class ProjectInitSettings {
public:
    /// Modules in run order; no entry is empty.
    std::vector<std::shared_ptr<InitModule>> initModules;

    const std::vector<std::shared_ptr<InitModule>>& InitModules() const { return initModules; }

    /// CreateComponent on every module, first to last.
    void Init(Initialiser& initialiser);
    /// StartInit on every module, first to last.
    void StartInit(Initialiser& initialiser);
};

}  // namespace game
