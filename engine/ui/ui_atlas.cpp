#include "engine/ui/ui_atlas.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/render/builtin_assets.h"

namespace engine {
namespace {

constexpr int PADDING = 1;  // keeps bilinear sampling from reaching a neighbour
constexpr int WHITE_BLOCK = 4;
/// What the atlas is outside its regions: white, so bilinear sampling at a region's edge fades its alpha
/// without darkening its colour.
constexpr Color CLEAR{1, 1, 1, 0};
/// Rows the kept pixels grow by at least, so a page's worth of new glyphs does not copy them each time.
constexpr int GROWTH_ROWS = 128;

std::shared_ptr<Material> BlendedUnlit(const std::shared_ptr<Texture>& texture) {
    auto material = std::make_shared<Material>(shaders::Unlit());
    material->SetBlend(BlendMode::Alpha);
    material->SetCull(CullMode::Off);
    material->SetTexture(properties::MAIN_TEX, texture);
    return material;
}

ContextStatic<std::unique_ptr<UiAtlas>> currentAtlas;

}  // namespace

UiAtlas::UiAtlas() : texture_(std::make_shared<Texture>(Image(SIZE, 0))) {
    // Shelves fill from the bottom: only the rows in use are kept here (16 MiB for the whole atlas).
    texture_->ReserveRows(SIZE);
    texture_->SetFilter(FilterMode::Bilinear);
    texture_->SetWrap(WrapMode::Clamp);
    material_ = BlendedUnlit(texture_);
    AddWhiteBlock();
}

void UiAtlas::AddWhiteBlock() {
    const AtlasRegion* white = Insert(0, WHITE_BLOCK, WHITE_BLOCK);
    for (int y = 0; y < WHITE_BLOCK; ++y) {
        for (int x = 0; x < WHITE_BLOCK; ++x) SetPixel(white->x + x, white->y + y, 255, 255, 255, 255);
    }
    const Vec2 centre = white->uv.Center();
    const float half = 0.5f / SIZE;
    white_ = {centre - Vec2(half), centre + Vec2(half)};
}

const Material& UiAtlas::MaterialFor(const std::shared_ptr<Texture>& texture) {
    auto found = spriteMaterials_.find(texture.get());
    if (found == spriteMaterials_.end())
        found = spriteMaterials_.emplace(texture.get(), BlendedUnlit(texture)).first;
    return *found->second;
}

const AtlasRegion* UiAtlas::Find(std::uint64_t key) const {
    const auto found = regions_.find(key);
    return found == regions_.end() ? nullptr : &found->second;
}

const AtlasRegion* UiAtlas::Insert(std::uint64_t key, int width, int height) {
    if (shelfX_ + width + PADDING > SIZE) {
        shelfY_ += shelfHeight_ + PADDING;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (width + PADDING > SIZE || shelfY_ + height + PADDING > SIZE) {
        overflowed_ = true;
        return nullptr;
    }
    AtlasRegion region;
    region.x = shelfX_ + PADDING;
    region.y = shelfY_ + PADDING;
    region.width = width;
    region.height = height;
    region.uv = {Vec2(region.x, region.y) / float(SIZE),
                 Vec2(region.x + width, region.y + height) / float(SIZE)};
    shelfX_ += width + PADDING;
    shelfHeight_ = std::max(shelfHeight_, height);
    // With the padding above, which bilinear sampling at the region's top edge reads.
    CoverRows(region.y + height + PADDING);
    dirty_ = true;
    return &regions_.insert_or_assign(key, region).first->second;
}

bool UiAtlas::Rebuild() {
    overflowed_ = false;
    const std::int64_t frame = Context::Current().time.FrameCount();
    if (frame == rebuiltInFrame_) {
        if (!reportedFull_) {
            GetLog().Warning(
                "[UI]: one frame needs more glyphs and icons than the UI atlas holds; some are not drawn");
            reportedFull_ = true;
        }
        return false;
    }
    rebuiltInFrame_ = frame;
    regions_.clear();
    // Emptied, so the padding around new regions is clear again, not a piece of an old one.
    texture_->Pixels().ResizeRows(0, CLEAR);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    ++generation_;
    AddWhiteBlock();
    return true;
}

void UiAtlas::CoverRows(int rows) {
    Image& pixels = texture_->Pixels();
    if (rows <= pixels.Height()) return;
    pixels.ResizeRows(std::min(SIZE, std::max(rows, pixels.Height() + GROWTH_ROWS)), CLEAR);
}

void UiAtlas::SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::uint8_t* pixel = texture_->Pixels().Data() + (static_cast<std::size_t>(y) * SIZE + x) * 4;
    pixel[0] = r;
    pixel[1] = g;
    pixel[2] = b;
    pixel[3] = a;
}

void UiAtlas::Upload() {
    if (!dirty_) return;
    texture_->Apply();
    dirty_ = false;
}

UiAtlas& GetUiAtlas() {
    std::unique_ptr<UiAtlas>& atlas = currentAtlas.Get();
    if (!atlas) atlas = std::make_unique<UiAtlas>();
    return *atlas;
}

}  // namespace engine
