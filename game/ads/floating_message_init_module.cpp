/*
 * Turns an init.json entry into a module that later puts the floating message on screen. Reading
 * resolves the template name at once and keeps the template in the module; CreateComponent then
 * copies it and calls Init on the copy's FloatingMessage. A name that cannot be resolved is
 * reported while reading and leaves the template unset, which CreateComponent checks again.
 */
#include "game/ads/floating_message_init_module.h"

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "game/core/startup/initialiser.h"
#include "game/ui/floating_message.h"

namespace game {

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    if (!canvas.IsSet()) {
        engine::GetLog().Error("[Initialiser]: the floating message's canvas template is missing");
        return;
    }
    // The copy becomes a child of the start-up object, so the local scale, position and rotation
    // below are relative to that object.
    engine::Object* copy = canvas.Instantiate(&initialiser.GetObject());
    engine::Transform& transform = copy->GetTransform();
    transform.SetLocalScale(engine::Vec3(1.0f));
    transform.SetLocalPosition(engine::Vec3(0.0f));
    transform.SetLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* message = copy->GetComponent<FloatingMessage>()) message->Init();
}

engine::Template ReadTemplateName(const engine::ContentNode& entry, std::string_view key,
                                  std::string_view fallback) {
    const std::string name = entry.StringOr(key, fallback, engine::TextRule::NonEmpty);
    const engine::Templates& templates = engine::Context::Current().templates;
    // The name must already be registered at this point, because the template itself is returned
    // and not its name.
    if (templates.Has(name)) return templates.Get(name);
    // The error goes to the most exact place there is: the field when the entry has one, otherwise
    // the whole entry, since a fallback name has no field to point at.
    const engine::ContentNode field = entry.OptionalField(key);
    (field.Exists() ? field : entry).Error("no template named \"" + name + "\" is registered");
    return {};
}

std::shared_ptr<InitModule> ReadFloatingMessageInitModule(const engine::ContentNode& entry,
                                                          const std::filesystem::path& /*contentFolder*/,
                                                          std::vector<std::string>& /*namedFileErrors*/) {
    auto module = std::make_shared<FloatingMessageInitModule>();
    module->canvas = ReadTemplateName(entry, "canvas", FLOATING_MESSAGE_TEMPLATE);
    return module;
}

}  // namespace game
