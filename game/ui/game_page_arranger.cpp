#include "game/ui/game_page_arranger.h"

#include <algorithm>

#include "engine/core/context.h"
#include "game/ui/ui_game.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

using engine::Vec2;
using ui_kit::BANNER_SAFE_HEIGHT;
using ui_kit::BOTTOM_PANEL_HEIGHT;

/// A side column is wider than a bottom strip is tall, so the tray objects (larger than their slots) and the
/// part buttons keep clear of the screen's edge.
constexpr float COLUMN_WIDTH = 380.0f;
constexpr float COLUMN_CENTRE = 200.0f;
constexpr float PART_BUTTON_SPACING = 40.0f;

void Pin(engine::RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

/// How long a row (or column) of `count` cells of `cell` and `gap` is.
float RunLength(int count, float cell, float gap) {
    return static_cast<float>(count) * cell + static_cast<float>(std::max(count - 1, 0)) * gap;
}

/// The bottom of a column `length` tall, centred between the banner and the top bar of a canvas `height`
/// tall (never below the banner).
float ColumnBottom(float height, float length) {
    const float room = height - BANNER_SAFE_HEIGHT - GamePageArranger::TOP_BAR;
    return BANNER_SAFE_HEIGHT + std::max(0.0f, 0.5f * (room - length));
}

}  // namespace

void GamePageArranger::OnCreate() {
    screenSize_.Reset(engine::Context::Current().screen);
}

void GamePageArranger::OnUpdate() {
    const engine::Screen& screen = engine::Context::Current().screen;
    if (screenSize_.Changed(screen)) Arrange(screen.Width(), screen.Height());
}

void GamePageArranger::Arrange(int width, int height) {
    // The page lies in the canvas's safe rectangle, so that is what the controls share out.
    const engine::SafeAreaInsets& insets = engine::Context::Current().screen.SafeArea();
    const Vec2 canvas = engine::CanvasFrame::On(width, height, insets, scaler.Get()).safe.Size();
    // By the screen's shape, as the camera takes its pose: the track lies across the whole picture.
    sideways_ = width > height;
    if (trayPanel) ArrangeTray(canvas);
    if (partButtonsLayout && page && page->buttonsParent) ArrangePartButtons(canvas);
    if (page && page->playButton) {
        // Above the tray, or above the banner when the tray stands at the side.
        const float lift = sideways_ ? 0.0f : BOTTOM_PANEL_HEIGHT;
        page->playButton->GetComponent<engine::RectTransform>()->anchoredPosition.y =
            BANNER_SAFE_HEIGHT + lift + LAUNCH_BUTTON_LIFT;
    }
}

void GamePageArranger::ArrangeTray(Vec2 canvas) {
    const int count = static_cast<int>(slots.size());
    // Slots shrink from their full size when a level offers more parts than fit along the tray.
    const float length = sideways_ ? canvas.y - BANNER_SAFE_HEIGHT - TOP_BAR : ui_kit::REFERENCE_WIDTH;
    const float usable = length - 2.0f * TRAY_PADDING - static_cast<float>(std::max(count - 1, 0)) * SLOT_SPACING;
    const float slot = std::min(SLOT_SIZE, usable / static_cast<float>(std::max(count, 1)));
    const float run = RunLength(count, slot, SLOT_SPACING);
    if (sideways_) {
        const float tall = run + 2.0f * TRAY_PADDING;
        Pin(*trayPanel, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, ColumnBottom(canvas.y, tall)},
            {COLUMN_WIDTH, tall});
    } else {
        Pin(*trayPanel, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, BANNER_SAFE_HEIGHT},
            {0.0f, BOTTOM_PANEL_HEIGHT});
    }
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* rect = slots[static_cast<std::size_t>(i)].Get();
        if (!rect) continue;
        const float along = static_cast<float>(i) * (slot + SLOT_SPACING);
        // Anchored at the tray's top-left corner, standing on the slot's bottom edge.
        const Vec2 position = sideways_ ? Vec2(COLUMN_CENTRE, -TRAY_PADDING - slot - along)
                                        : Vec2(0.5f * canvas.x - 0.5f * run + 0.5f * slot + along,
                                               -0.5f * (BOTTOM_PANEL_HEIGHT + slot));
        Pin(*rect, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.0f}, position, Vec2(slot));
    }
}

void GamePageArranger::ArrangePartButtons(Vec2 canvas) {
    engine::RectTransform& panel = *page->buttonsParent;
    const bool shown = panel.anchoredPosition.y > -panel.sizeDelta.y + 1.0f;
    const int count = static_cast<int>(page->partButtons.size());
    partButtonsLayout->cellSize = Vec2(UIGame::PART_BUTTON_SIZE);
    partButtonsLayout->spacing = PART_BUTTON_SPACING;
    partButtonsLayout->childAlignment = engine::TextAlign::Center;
    if (sideways_) {
        const float tall = RunLength(count, UIGame::PART_BUTTON_SIZE, PART_BUTTON_SPACING) + 2.0f * TRAY_PADDING;
        Pin(panel, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, panel.anchoredPosition, {COLUMN_WIDTH, tall});
        partButtonsLayout->constraintCount = 1;
        page->shownPanelY = ColumnBottom(canvas.y, tall);
    } else {
        Pin(panel, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, panel.anchoredPosition, {0.0f, BOTTOM_PANEL_HEIGHT});
        partButtonsLayout->constraintCount = 0;
        page->shownPanelY = BANNER_SAFE_HEIGHT;
    }
    panel.anchoredPosition = {0.0f, shown ? page->shownPanelY : -panel.sizeDelta.y};
}

}  // namespace game
