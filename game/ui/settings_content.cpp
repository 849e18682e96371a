/*
 * Turns the settings JSON into a SettingsContent: the animation first, then the layout, then the
 * links. The helpers record problems on the node they read and carry on, so one pass can report
 * several mistakes. ReadSettingsContent decides at the end whether the result may be used.
 */
#include "game/ui/settings_content.h"

#include <array>
#include <string_view>

#include "engine/platform/system_browser.h"
#include "game/ui/menu_icons.h"

namespace game {

namespace {

using E = Ease::Type;

// The strings are the spellings content files use, so renaming one breaks files that hold it. The
// array is sized by TYPE_COUNT: a surplus row does not compile, while a missing one leaves a blank
// row at the end, so a new easing needs its row here.
constexpr std::array<engine::ContentName<E>, Ease::TYPE_COUNT> EASE_NAMES{{
    {"Linear", E::Linear},         {"QuadIn", E::QuadIn},           {"QuadOut", E::QuadOut},
    {"QuadOutIn", E::QuadOutIn},   {"CubicIn", E::CubicIn},         {"CubicOut", E::CubicOut},
    {"CubicInOut", E::CubicInOut}, {"QuartIn", E::QuartIn},         {"QuartOut", E::QuartOut},
    {"QuartInOut", E::QuartInOut}, {"QuintIn", E::QuintIn},         {"QuintOut", E::QuintOut},
    {"QuintInOut", E::QuintInOut}, {"SineIn", E::SineIn},           {"SineOut", E::SineOut},
    {"SineInOut", E::SineInOut},   {"CircIn", E::CircIn},           {"CircOut", E::CircOut},
    {"CircInOut", E::CircInOut},   {"ExpoIn", E::ExpoIn},           {"ExpoOut", E::ExpoOut},
    {"ExpoInOut", E::ExpoInOut},   {"ElasticIn", E::ElasticIn},     {"ElasticOut", E::ElasticOut},
    {"ElastinInOut", E::ElastinInOut}, {"BackIn", E::BackIn},       {"BackOut", E::BackOut},
    {"BackInOut", E::BackInOut},   {"BounceIn", E::BounceIn},       {"BounceOut", E::BounceOut},
    {"BounceInOut", E::BounceInOut},
}};

enum class Kind { Fade, Position, Scale };
constexpr std::array<engine::ContentName<Kind>, 3> KIND_NAMES{{
    {"fade", Kind::Fade}, {"position", Kind::Position}, {"scale", Kind::Scale}}};

constexpr engine::FloatRange SECONDS{0.0, 10.0};
constexpr engine::FloatRange CANVAS_UNITS{-4000.0, 4000.0};

// Builds the subclass for `kind` with its own fields, then fills in the timing and easing shared
// by the three kinds. The switch has no default, so a new Kind needs a case that sets `animation`,
// or the shared part below would dereference a null pointer.
std::shared_ptr<SettingsAnimation> MakeAnimation(const engine::ContentNode& node) {
    std::shared_ptr<SettingsAnimation> animation;
    switch (node.Enum<Kind>("kind", KIND_NAMES, Kind::Scale)) {
        case Kind::Fade: {
            auto fade = std::make_shared<SettingsFadeAnimation>();
            fade->elementFadeDuration = node.Float("elementFadeDuration", SECONDS);
            animation = fade;
            break;
        }
        case Kind::Position: {
            auto slide = std::make_shared<SettingsPositionAnimation>();
            slide->elementMovementDuration = node.Float("elementMovementDuration", SECONDS);
            slide->offsetPosition = node.Float("offsetPosition", CANVAS_UNITS);
            animation = slide;
            break;
        }
        case Kind::Scale: {
            auto grow = std::make_shared<SettingsScaleAnimation>();
            grow->elementMovementDuration = node.Float("elementMovementDuration", SECONDS);
            animation = grow;
            break;
        }
    }
    animation->initialDelay = node.FloatOr("initialDelay", 0.0f, SECONDS);
    animation->elementDelay = node.FloatOr("elementDelay", 0.0f, SECONDS);
    animation->showEasing = node.Enum<E>("showEasing", EASE_NAMES, E::Linear);
    animation->hideEasing = node.Enum<E>("hideEasing", EASE_NAMES, E::Linear);
    return animation;
}

SettingsContent::Link ReadLink(const engine::ContentNode& node) {
    SettingsContent::Link link;
    const engine::ContentNode icon = node.Field("icon");
    const std::string name = icon.AsString();
    link.icon = menu_icons::LinkIcon(name);
    // LinkIcon gives null for an unknown name. An empty name is left out of this check, as an
    // empty address is below.
    if (!name.empty() && !link.icon) icon.Error("no link icon named \"" + name + "\" (document, star, globe)");
    const engine::ContentNode url = node.Field("url");
    link.url = url.AsString();
    if (!link.url.empty() && !engine::SystemBrowser::IsWebAddress(link.url)) {
        url.Error("not an http or https web address");
    }
    // The default label follows the icon: "star" gives "Rate us", "globe" gives "Website" and
    // other names "Terms". A misspelt icon also lands on "Terms", but its error above already
    // rejects the content.
    link.label = node.StringOr("label", name == "star" ? "Rate us" : name == "globe" ? "Website" : "Terms");
    return link;
}

}  // namespace

std::optional<SettingsContent> ReadSettingsContent(engine::ContentFile& file) {
    const engine::ContentNode root = file.Root();
    SettingsContent content;
    content.animation = MakeAnimation(root.Field("animation"));
    const engine::ContentNode layout = root.Field("layout");
    content.xPanelPosition = layout.Float("xPanelPosition", CANVAS_UNITS);
    content.yPanelPosition = layout.Float("yPanelPosition", CANVAS_UNITS);
    // The lower limit is 0 because the panel subtracts this from y for the next button; a negative
    // space would make the column grow upward.
    content.elementSpace = layout.Float("elementSpace", {0.0, 4000.0});
    for (const engine::ContentNode& link : root.ArrayOrEmpty("links")) content.links.push_back(ReadLink(link));
    // Comes after the reads, since the reader is given no list of known fields, and before
    // HasErrors, so that a stray field rejects the content too.
    file.ReportUnknownFields();
    if (file.HasErrors()) return std::nullopt;
    return content;
}

}  // namespace game
