#pragma once
/// Pool descriptions read from content, for the pools the scene's pool manager is configured with:
///
///     {"name": "Coin", "singlePoolTemplate": "Coin", "size": 30, "autoSizeIncrement": true}
///     {"name": "Props", "type": "Multi", "size": 5,
///      "multiPoolTemplatesList": [{"template": "Cup", "weight": 60}, {"template": "Box", "weight": 40,
///                                  "isWeightLocked": true}]}
///
/// "type" ("Single" or "Multi") defaults to Single, "size" to 10, "autoSizeIncrement" to true,
/// "isWeightLocked" to false. Templates are named by their registry name and must be registered before the
/// file is read. The objects container is a scene object, so scene assembly sets it, not content.
/// Problems go to the file's error list (see engine/content/content_reader.h); reading goes on.

#include <vector>

#include "engine/content/content_reader.h"
#include "game/core/pool/settings.h"

namespace game {

/// Whether template names are checked against the context's templates: not when the content the templates
/// are made from did not load, whose own lines say why (every name would be reported unknown).
enum class TemplateCheck { Registered, Skipped };

/// One pool description from a content object.
PoolSettings ReadPoolSettings(const engine::ContentNode& node, TemplateCheck check = TemplateCheck::Registered);
/// Every description of a content array; a name used twice is reported (the pool manager needs them unique).
std::vector<PoolSettings> ReadPoolSettingsList(const engine::ContentNode& array,
                                               TemplateCheck check = TemplateCheck::Registered);

}  // namespace game
