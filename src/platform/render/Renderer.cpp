#include "platform/render/Renderer.h"

#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextInput.h"
#include "platform/engine/Utf8.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SdlTextMeasurer.h"
#include "platform/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace wp {
namespace {

Color WithOpacity(Color color, float opacity) { return color.WithAlpha(color.a * opacity); }

// Node-local layout units to window pixels.
Affine2 LocalToWindow(const Scene& scene, const Node& node) {
    return scene.GetCamera().WorldToWindowMatrix() * node.WorldMatrix();
}

LineAlign ToLineAlign(Text::HAlign align) {
    switch (align) {
        case Text::HAlign::Left: return LineAlign::Left;
        case Text::HAlign::Center: return LineAlign::Center;
        case Text::HAlign::Right: return LineAlign::Right;
    }
    return LineAlign::Left;
}

// Where the radial fill starts, in degrees clockwise from the top.
float OriginDegrees(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Top: return 0.0f;
        case Image::FillOrigin::Right: return 90.0f;
        case Image::FillOrigin::Bottom: return 180.0f;
        case Image::FillOrigin::Left: return 270.0f;
    }
    return 0.0f;
}

// The centred part of `quad` that has the aspect `width` : `height`.
WindowQuad FitAspect(const WindowQuad& quad, float width, float height) {
    const float qw = quad.across.Length();
    const float qh = quad.down.Length();
    if (qw <= 0.0f || qh <= 0.0f || width <= 0.0f || height <= 0.0f) return quad;
    const float scale = std::min(qw / width, qh / height);
    const float fu = width * scale / qw;
    const float fv = height * scale / qh;
    return {quad.At((1.0f - fu) / 2.0f, (1.0f - fv) / 2.0f), quad.across * fu, quad.down * fv};
}

// Snaps a quad drawn at its texture's own size to whole pixels, so text stays crisp.
WindowQuad SnapIfUnscaled(WindowQuad quad, int width, int height) {
    const bool upright = quad.across.y == 0.0f && quad.down.x == 0.0f;
    if (upright && std::abs(quad.across.x - width) < 0.01f && std::abs(quad.down.y - height) < 0.01f) {
        quad.origin = {std::round(quad.origin.x), std::round(quad.origin.y)};
        quad.across = {static_cast<float>(width), 0.0f};
        quad.down = {0.0f, static_cast<float>(height)};
    }
    return quad;
}

// The corner radius of `image` in window pixels.
float WindowRadius(const Scene& scene, const Node& node, const Image& image) {
    return LocalToWindow(scene, node).ApplyVector({image.CornerRadius(), 0.0f}).Length();
}

// Neither rotated nor mirrored: drawn with whole-pixel fills that clip exactly.
bool IsUpright(const WindowQuad& q) { return q.across.y == 0.0f && q.down.x == 0.0f && q.across.x >= 0.0f && q.down.y >= 0.0f; }

// The item's clipping rectangle in whole pixels. An empty clip is no clip to SDL; a one-pixel
// rectangle far outside stands for "nothing".
SDL_Rect ClipRect(const DrawItem& item) {
    const int x0 = static_cast<int>(std::floor(item.clip.x));
    const int y0 = static_cast<int>(std::floor(item.clip.y));
    const int x1 = static_cast<int>(std::ceil(item.clip.x + item.clip.width));
    const int y1 = static_cast<int>(std::ceil(item.clip.y + item.clip.height));
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-10, -10, 1, 1};
}

// The text field that has the keyboard, or null. (The scene offers its input system only
// non-const; reading the focus changes nothing.)
TextInput* FocusedField(const Scene& scene) { return const_cast<Scene&>(scene).Input().FocusedInput(); }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts, const ResourceLoader& resources)
    : _fonts(fonts), _texts(renderer, fonts), _sprites(renderer, resources), _painter(renderer), _target(renderer) {}

void Renderer::Draw(const Scene& scene) {
    TrackCaret(scene);
    _items.clear();
    scene.CollectDrawList(_items);
    PlanFrame(scene);

    _painter.Begin(_softwareTarget, _clearColor, _clearShows);
    _clipOn = false;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const DrawItem& item = _items[i];
        const Plan& plan = _plans[i];
        if (!item.graphic || item.opacity <= 0.0f || plan.parts.count == 0) continue;
        if (plan.whole) {
            const SDL_Rect clip = ClipRect(item);
            SetClip(item.clipped ? &clip : nullptr);
            DrawOne(scene, item, plan);
            continue;
        }
        // The pieces lie inside the item's own clip already.
        for (int p = 0; p < plan.parts.count; ++p) {
            SetClip(&plan.parts.pieces[p]);
            DrawOne(scene, item, plan);
        }
    }
    SetClip(nullptr);
    _caretDrawnVisible = CaretVisible(scene);
    _texts.EndFrame();
    _sprites.EndFrame();
}

void Renderer::DrawOne(const Scene& scene, const DrawItem& item, const Plan& plan) {
    if (item.graphic->GetKind() == Graphic::Kind::Image) {
        DrawImage(item, static_cast<const Image&>(*item.graphic), plan);
    } else {
        DrawText(scene, item, static_cast<const Text&>(*item.graphic), plan);
    }
}

void Renderer::PlanFrame(const Scene& scene) {
    // From the top of the draw list down, so each item meets the covers of those above it.
    _plans.resize(_items.size());
    _occlusion.Clear();
    for (std::size_t i = _items.size(); i-- > 0;) {
        const DrawItem& item = _items[i];
        Plan& plan = _plans[i];
        plan.parts.count = 0;
        plan.whole = true;
        if (!item.graphic || item.opacity <= 0.0f) continue;
        const Footprint footprint = Prepare(scene, item, plan);
        if (footprint.pinned || !_skipHidden) {
            plan.parts.count = 1;
            continue;
        }
        SDL_Rect area = footprint.area;
        const SDL_Rect clip = ClipRect(item);
        if (item.clipped && !SDL_IntersectRect(&footprint.area, &clip, &area)) continue;
        plan.parts = _occlusion.Visibility(area);
        const bool untouched = plan.parts.count == 1 && SDL_RectEquals(&plan.parts.pieces[0], &area);
        plan.whole = untouched || !footprint.cuttable;
        for (int c = 0; c < footprint.coverCount; ++c) {
            SDL_Rect cover = footprint.covers[c];
            if (item.clipped && !SDL_IntersectRect(&footprint.covers[c], &clip, &cover)) continue;
            _occlusion.AddCover(cover);
        }
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_target, &width, &height);
    _clearShows = !_skipHidden || _occlusion.Visibility({0, 0, width, height}).count > 0;
}

Renderer::Footprint Renderer::Prepare(const Scene& scene, const DrawItem& item, Plan& plan) {
    Footprint footprint;
    if (item.graphic->GetKind() == Graphic::Kind::Image) {
        const Image& image = static_cast<const Image&>(*item.graphic);
        plan.quad = item.node->GetWindowQuad();
        // Plain and rounded fills; pictures and radial cuts only ever hide nothing.
        const bool shape = image.Sprite().empty() && !image.IsRadialFill();
        plan.radius = shape && image.CornerRadius() > 0.0f ? WindowRadius(scene, *item.node, image) : 0.0f;
        footprint.area = QuadPainter::Footprint(plan.quad, plan.radius);
        if (shape) {
            const Color color = WithOpacity(image.GetColor(), item.opacity);
            footprint.coverCount = QuadPainter::OpaqueParts(plan.quad, plan.radius, color, footprint.covers);
            footprint.cuttable = IsUpright(plan.quad);
        }
        return footprint;
    }
    const Text& text = static_cast<const Text&>(*item.graphic);
    plan.place = PlaceText(scene, item, text);
    const TextInput* field = FocusedField(scene);
    footprint.pinned = field && field->TextComponent() == &text;
    if (plan.place.entry && plan.place.entry->width > 0) footprint.area = QuadPainter::Footprint(plan.place.quad);
    return footprint;
}

void Renderer::SetClip(const SDL_Rect* clip) {
    if (!clip) {
        if (_clipOn) _painter.SetClip(nullptr);
        _clipOn = false;
        return;
    }
    if (_clipOn && SDL_RectEquals(clip, &_clip)) return;
    _painter.SetClip(clip);
    _clipOn = true;
    _clip = *clip;
}

void Renderer::DrawImage(const DrawItem& item, const Image& image, const Plan& plan) {
    const WindowQuad& quad = plan.quad;
    const Color color = WithOpacity(image.GetColor(), item.opacity);
    if (color.a <= 0.0f) return;

    SDL_Texture* texture = nullptr;
    WindowQuad target = quad;
    if (!image.Sprite().empty()) {
        const int width = static_cast<int>(std::ceil(quad.across.Length()));
        const int height = static_cast<int>(std::ceil(quad.down.Length()));
        const SpriteCache::Entry& sprite = _sprites.Get(image.Sprite(), width, height);
        texture = sprite.texture;
        if (!texture) return;  // an unreadable picture is logged once and left out
        if (image.PreserveAspect()) target = FitAspect(quad, static_cast<float>(sprite.width), static_cast<float>(sprite.height));
    }

    if (image.IsRadialFill()) {
        _painter.FillRadial(target, texture, color, image.FillAmount(), OriginDegrees(image.GetFillOrigin()),
                            image.FillClockwise());
    } else if (texture) {
        _painter.Draw(target, texture, color);
    } else if (image.CornerRadius() > 0.0f) {
        _painter.FillRounded(quad, plan.radius, color);
    } else {
        _painter.Fill(quad, color);
    }
}

void Renderer::DrawText(const Scene& scene, const DrawItem& item, const Text& text, const Plan& plan) {
    const TextPlacement& place = plan.place;
    if (!place.entry) return;
    const TextCache::Entry& entry = *place.entry;
    if (entry.width > 0 && place.color.a > 0.0f) {
        // The text carries its colour; only the opacity is applied here. A texture is asked for
        // only when the pixels cannot be copied (no software target, or the text is turned).
        if (!entry.pixels || !_painter.CopyPicture(place.quad, *entry.pixels, place.color.a)) {
            _painter.DrawPicture(place.quad, _texts.TextureOf(entry), nullptr, place.color.a);
        }
    }
    DrawCaret(scene, item, text, place.textX, place.textY);
}

Renderer::TextPlacement Renderer::PlaceText(const Scene& scene, const DrawItem& item, const Text& text) {
    TextPlacement place;
    const Node& node = *item.node;
    const float ppu = scene.PixelsPerLayoutUnit();
    if (ppu <= 0.0f) return place;
    const Vec2 size = node.Size();
    const Rect rect = node.LocalRect();

    TextCache::Key key;
    key.text = text.GetText();
    key.pixelSize = SdlTextMeasurer::PixelSize(text.FontSize(), ppu);
    key.bold = text.IsBold();
    key.wrapWidth = text.Wraps() ? std::max(0, static_cast<int>(std::lround(size.x * ppu))) : 0;
    key.align = ToLineAlign(text.GetHAlign());
    place.color = WithOpacity(text.GetColor(), item.opacity);
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    key.rgb = channel(place.color.r) << 16 | channel(place.color.g) << 8 | channel(place.color.b);
    const TextCache::Entry& entry = _texts.Get(key);
    place.entry = &entry;

    // The block's place inside the rectangle, in pixels at the node's own scale.
    const float rectWidth = size.x * ppu;
    const float rectHeight = size.y * ppu;
    TTF_Font* font = _fonts.Get(key.pixelSize, key.bold);
    const int blockHeight = entry.width > 0 ? entry.height : (font ? TTF_FontLineSkip(font) : key.pixelSize);
    float x = 0.0f;
    if (text.GetHAlign() == Text::HAlign::Center) x = (rectWidth - entry.width) / 2.0f;
    if (text.GetHAlign() == Text::HAlign::Right) x = rectWidth - entry.width;
    float y = 0.0f;
    if (text.GetVAlign() == Text::VAlign::Middle) y = (rectHeight - blockHeight) / 2.0f;
    if (text.GetVAlign() == Text::VAlign::Bottom) y = rectHeight - blockHeight;
    place.textX = static_cast<int>(std::lround(x));
    place.textY = static_cast<int>(std::lround(y));

    if (entry.width > 0) {
        const Affine2 toWindow = LocalToWindow(scene, node);
        const Vec2 topLeft{rect.x + place.textX / ppu, rect.y + rect.height - place.textY / ppu};
        const WindowQuad quad{toWindow.Apply(topLeft), toWindow.ApplyVector({entry.width / ppu, 0.0f}),
                              toWindow.ApplyVector({0.0f, -entry.height / ppu})};
        place.quad = SnapIfUnscaled(quad, entry.width, entry.height);
    }
    return place;
}

void Renderer::DrawCaret(const Scene& scene, const DrawItem& item, const Text& text, int textX, int textY) {
    TextInput* field = FocusedField(scene);
    if (!field || field->TextComponent() != &text || !CaretVisible(scene)) return;
    const float ppu = scene.PixelsPerLayoutUnit();
    const int pixelSize = SdlTextMeasurer::PixelSize(text.FontSize(), ppu);
    TTF_Font* font = _fonts.Get(pixelSize, text.IsBold());
    if (!font) return;

    // The caret stands after the composition, which the field shows at the caret.
    const std::string shown = field->DisplayText();
    const int before = field->Caret() + Utf8::CountCodePoints(field->Composition());
    const int shownWidth = TextLayout::Measure(font, shown);
    const int caretX = TextLayout::Measure(font, Utf8::Truncate(shown, before));
    int lineX = textX;
    // The cached block of the field's text has the shown text's width; align against it.
    const float rectWidth = item.node->Size().x * ppu;
    if (text.GetHAlign() == Text::HAlign::Center) lineX = static_cast<int>(std::lround((rectWidth - shownWidth) / 2.0f));
    if (text.GetHAlign() == Text::HAlign::Right) lineX = static_cast<int>(std::lround(rectWidth - shownWidth));

    const float width = std::max(2.0f, pixelSize / 14.0f);
    const float height = static_cast<float>(TTF_FontLineSkip(font));
    const Rect rect = item.node->LocalRect();
    const Affine2 toWindow = LocalToWindow(scene, *item.node);
    const Vec2 topLeft{rect.x + (lineX + caretX - width / 2.0f) / ppu, rect.y + rect.height - textY / ppu};
    const WindowQuad quad{toWindow.Apply(topLeft), toWindow.ApplyVector({width / ppu, 0.0f}),
                          toWindow.ApplyVector({0.0f, -height / ppu})};
    _painter.Fill(quad, WithOpacity(text.GetColor(), item.opacity));
}

void Renderer::TrackCaret(const Scene& scene) {
    const TextInput* field = FocusedField(scene);
    const std::string shown = field ? field->DisplayText() : std::string();
    const int caret = field ? field->Caret() : -1;
    if (field != _caretField || shown != _caretText || caret != _caretIndex) {
        _caretField = field;
        _caretText = shown;
        _caretIndex = caret;
        _caretSince = scene.Time();
    }
}

bool Renderer::CaretVisible(const Scene& scene) const {
    if (!_caretField) return false;
    const double phase = std::fmod(std::max(0.0, scene.Time() - _caretSince), 2.0 * kCaretBlinkSeconds);
    return phase < kCaretBlinkSeconds;
}

bool Renderer::NeedsRedraw(const Scene& scene) const {
    const TextInput* field = FocusedField(scene);
    if (field != _caretField) return true;
    return field && CaretVisible(scene) != _caretDrawnVisible;
}

double Renderer::SecondsUntilRedraw(const Scene& scene) const {
    if (!_caretField) return 1e9;
    const double phase = std::fmod(std::max(0.0, scene.Time() - _caretSince), kCaretBlinkSeconds);
    return kCaretBlinkSeconds - phase;
}

}  // namespace wp
