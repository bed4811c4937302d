#include "engine/ui/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/gpu/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/type/text_block.h"

namespace engine::ui {
namespace {

constexpr float PressedBrightness = 0.72F;
constexpr float DisabledAlpha = 0.55F;
constexpr Color ShadowColor{0, 0, 0, 0.45F};
constexpr float TextShadowAlpha = 0.7F;
constexpr float TextShadowDrop = 1.5F;
// A software renderer fills plain colour several times faster than texture, which pays for a draw call from here on.
constexpr float PlainFillArea = 60000;
// Texels next to a clear one may still be sampled by a picture that is drawn between pixels, and a corner's picture
// has a clear border of one: a piece left out stays this far from any texel that shows.
constexpr float SampledReach = 2;
// The clear middle of an outline's or a shadow's corner is left out in this many pieces along its curve, and past a
// filled corner's curve what lies beyond this many lines that touch it. Each piece or line more is two or three more
// triangles, which cost more to set up than the few clear pixels it leaves out. What is filtered or shaded keeps the
// finer cut: its texels and colours are interpolated over each triangle from its corners, so how it is cut would show
// in the last bit of its colours.
constexpr int CurvePieces = 2;
constexpr int CurveLines = 1;
constexpr int FinerCurvePieces = 4;
// Below this a corner's clear part is too small to be worth more vertices.
constexpr float LeastClear = 4;
// Of the font size: an inline icon's side, and how far above the baseline its middle is.
constexpr float SpriteSide = 1.05F;
constexpr float SpriteLift = 0.33F;
// Twice a triangle's area, in square pixels, below which it is taken to have none: a point this close to the line
// between its neighbours moves no edge by a visible amount.
constexpr float LeastTwiceArea = 1e-3F;

bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

}  // namespace

// Convex, and cut down by half planes with its texture and colour kept in place.
class Painter::Polygon {
public:
    struct Point {
        Vec2 Position;
        Vec2 Uv;
        Vec4 Tint;
    };

    void Add(const Point& point) {
        if (count < points.size()) points[count++] = point;
    }
    Point* begin() { return points.data(); }
    Point* end() { return points.data() + count; }
    size_t Count() const { return count; }

    void Cut(const HalfPlane& plane) {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % count];
            const float depthA = glm::dot(a.Position - plane.Point, plane.Inward);
            const float depthB = glm::dot(b.Position - plane.Point, plane.Inward);
            if (depthA >= 0) kept.Add(a);
            if (depthA * depthB >= 0) continue;
            const float t = depthA / (depthA - depthB);
            kept.Add({glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t), glm::mix(a.Tint, b.Tint, t)});
        }
        *this = kept;
    }

    // Leaves out each point on the straight line between its neighbours, and each that repeats one: cuts that pass
    // through a corner leave them, and the fan from the first point would give them triangles without area, which
    // show nothing and still cost their vertices and their setup. Texture and colour vary linearly over the quad, so
    // the same pixels come out.
    void Straighten() {
        for (size_t at = 0; count >= 3 && at < count;) {
            const Vec2 in = points[at].Position - points[(at + count - 1) % count].Position;
            const Vec2 out = points[(at + 1) % count].Position - points[at].Position;
            if (std::abs(in.x * out.y - in.y * out.x) > LeastTwiceArea) {
                ++at;
                continue;
            }
            std::copy(begin() + at + 1, end(), begin() + at);
            --count;
            // The point before may now lie on a line with the next.
            at = at == 0 ? 0 : at - 1;
        }
    }

private:
    // A quad cut by a corner's piece, a portion and the clip.
    std::array<Point, 16> points;
    size_t count = 0;
};

void Painter::PaintCanvas(Canvas& canvas) {
    atlas.PaintingOn(canvas);
    pixelsPerUnit = canvas.PixelsPerUnit();
    state = {{}, {Vec2(0), Screen::Size()}};
    if (canvas.IsLive()) Paint(canvas);
}

bool Painter::Paints(const Canvas& canvas) {
    return canvas.IsLive() && canvas.GetBox().Opacity() > 0 && canvas.IsActive();
}

void Painter::Forget(Element& element) {
    Box& box = element.GetBox();
    box.Kept.reset();
    for (Element* child : box.Children) Forget(*child);
}

void Painter::Paint(Element& element) {
    const Box& box = element.GetBox();
    if (box.Opacity() <= 0 || !element.IsActive() || (stopsWhenFull && atlas.IsFull())) return;
    const State outer = state;
    Enter(element);

    const Rect bounds = state.Place.Bounds();
    const bool inView = Overlap({bounds.Min - 1.0F, bounds.Max + 1.0F}, state.Clip);
    if (inView) PaintItself(element);
    if (box.Clips) state.Clip = {glm::max(state.Clip.Min, bounds.Min), glm::min(state.Clip.Max, bounds.Max)};
    if (inView || !box.Clips) {
        for (Element* child : box.Children) Paint(*child);
    }
    state = outer;
}

void Painter::PaintItself(Element& element) {
    Box& box = element.GetBox();
    const std::array<float, 14> entered = Entered();
    Painted* const kept = box.Kept.get();
    if (kept && !box.PictureChanged && !kept->Asked && kept->AtlasCleared == atlas.Cleared() &&
        kept->Entered == entered) {
        const DrawList::Vertex* next = kept->Vertices.data();
        for (const Painted::Run& run : kept->Runs) {
            AddToBatch(run.Source, run.Opaque, run.OnTexels, std::span(next, static_cast<size_t>(run.Count)));
            next += run.Count;
        }
        return;
    }
    // Most elements draw nothing of themselves, and keep nothing.
    Painted fresh;
    keeping = kept ? kept : &fresh;
    keeping->Vertices.clear();
    keeping->Runs.clear();
    keeping->Entered = entered;
    keeping->AtlasCleared = atlas.Cleared();
    keeping->Asked = false;
    element.Paint(*this);
    keeping = nullptr;
    box.PictureChanged = false;
    if (!kept && !fresh.Vertices.empty()) box.Kept = std::make_unique<Painted>(std::move(fresh));
}

// Everything of the painter's own that an element's drawing depends on.
std::array<float, 14> Painter::Entered() const {
    const Frame& place = state.Place;
    return {
        place.Origin.x,           place.Origin.y,   place.Right.x,    place.Right.y,    place.Size.x, place.Size.y,
        state.Clip.Min.x,         state.Clip.Min.y, state.Clip.Max.x, state.Clip.Max.y, state.Alpha,  state.Brightness,
        state.Greyed ? 1.F : 0.F, pixelsPerUnit};
}

void Painter::Enter(const Element& element) {
    const Box& box = element.GetBox();
    state.Place = state.Place.Child(box, pixelsPerUnit);
    state.Alpha *= box.Opacity();
    state.Interactable &= box.Interactable;
    if (!box.IsButton) return;
    if (box.FingersDown > 0) state.Brightness *= PressedBrightness;
    if (!state.Interactable && !std::exchange(state.Greyed, true)) state.Alpha *= DisabledAlpha;
}

int Painter::Pixels(float units) const {
    return std::max(RoundToInt(units * pixelsPerUnit), units > 0 ? 1 : 0);
}

void Painter::Panel(const PanelLook& look, Color tint) {
    const Shade fill{look.Fill * tint, look.FillTo.value_or(look.Fill) * tint, look.ShadesAcross};
    const bool filled = fill.From.A > 0 || fill.To.A > 0;
    if (!filled && look.Border.A <= 0) return;

    const Rect area{Vec2(0), state.Place.Size};
    const int half = TruncateToInt(std::min(area.Max.x, area.Max.y) / 2);
    const int radius = std::min(Pixels(look.Radius), half);
    if (const int blur = Pixels(look.Shadow); blur > 0) {
        const Vec2 spread(static_cast<float>(blur));
        const Region& corner = atlas.Corner(CornerKind::Shadow, radius, blur);
        const ClearParts clear{.Inside = static_cast<float>(radius) - 0.5F - SampledReach};
        Rounded(corner, {area.Min - spread, area.Max + spread}, {ShadowColor, ShadowColor}, true, clear);
    }
    if (filled && radius > 0) {
        const ClearParts clear{.Outside = static_cast<float>(radius) + 0.5F + SampledReach};
        Rounded(atlas.Corner(CornerKind::Solid, radius, 0), area, fill, false, clear);
    } else if (filled) {
        Solid(area, fill);
    }
    if (const int width = std::min(Pixels(look.BorderWidth), half); width > 0 && look.Border.A > 0) {
        const Color border = look.Border * tint;
        // A border wider than its corner's radius curves about another point, and is left whole.
        const ClearParts clear{.Inside = static_cast<float>(radius - width) - 0.5F - SampledReach,
                               .Outside = radius > width ? static_cast<float>(radius) + 0.5F + SampledReach : 0};
        Rounded(atlas.Corner(CornerKind::Outline, radius, width), area, {border, border}, true, clear);
    }
}

// An outline's or a shadow's corner is clear in the middle, and a filled one past its curve; a panel drawn with whole
// quads would blend every one of those texels for nothing, so the quads leave them out: the same pixels come out.
void Painter::Rounded(const Region& corner, Rect area, const Shade& shade, bool hollow, ClearParts clear) {
    if (!corner.Source) return;
    const float reach = corner.Size.x - 2;
    const std::array<Vec2, 4> edges{area.Min, area.Min + reach, area.Max - reach, area.Max};
    // The one corner is mirrored for the far side, and stretched from its last texel in between.
    const std::array<Vec2, 3> spans{Vec2(0, reach), Vec2(reach + 0.5F), Vec2(reach, 0)};
    const bool inside = clear.Inside >= LeastClear && clear.Inside < reach;
    const bool outside =
        clear.Outside >= LeastClear && clear.Outside < reach * std::numbers::sqrt2_v<float> - LeastClear;
    for (size_t row = 0; row < 3; ++row) {
        if (row == 1 && !hollow) {
            Solid({{area.Min.x, edges[1].y}, {area.Max.x, edges[2].y}}, shade);
            continue;
        }
        for (size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect texels{corner.Corner + Vec2(spans[column].x, spans[row].x),
                              corner.Corner + Vec2(spans[column].y, spans[row].y)};
            // From the cell's corner nearest the middle towards the panel's edge.
            const Vec2 out(column == 0 ? -1.F : 1.F, row == 0 ? -1.F : 1.F);
            const Vec2 middle(edges[column == 0 ? 1 : 2].x, edges[row == 0 ? 1 : 2].y);
            std::array<Piece, FinerCurvePieces> pieces{};
            size_t count = 0;
            const bool fine = !OnTexels(cell, texels) || shade.From != shade.To;
            const int curvePieces = fine ? FinerCurvePieces : CurvePieces;
            if (row != 1 && column != 1 && inside) {
                // Each piece lies between two rays from the middle and beyond the chord that joins them.
                for (int step = 0; step < curvePieces; ++step) {
                    const auto ray = [&out, curvePieces](int at) {
                        const float angle = static_cast<float>(at) * Pi / 2 / static_cast<float>(curvePieces);
                        return out * Vec2(std::cos(angle), std::sin(angle));
                    };
                    const Vec2 from = ray(step);
                    const Vec2 to = ray(step + 1);
                    const Vec2 across = glm::normalize(from + to);
                    const float chord = clear.Inside * glm::dot(from, across);
                    Piece& piece = pieces[count++];
                    piece = {{HalfPlane{middle, glm::normalize(to - from * glm::dot(to, from))},
                              HalfPlane{middle, glm::normalize(from - to * glm::dot(from, to))},
                              HalfPlane{middle + across * chord, across}},
                             3};
                    // An outline is clear past its curve too.
                    if (outside) piece.Planes[piece.Count++] = {middle + across * clear.Outside, -across};
                }
            } else if (row != 1 && column != 1 && outside) {
                // The lines that touch the curve from outside, spread evenly over it. In a cell no larger than the
                // curve one line at its middle leaves out as much as two would, with a triangle less.
                Piece& kept = pieces[count++];
                const int lines = fine ? FinerCurvePieces : CurveLines;
                for (int step = 0; step < lines; ++step) {
                    const float angle = (static_cast<float>(step) + 0.5F) * Pi / 2 / static_cast<float>(lines);
                    const Vec2 toward = out * Vec2(std::cos(angle), std::sin(angle));
                    kept.Planes[kept.Count++] = {middle + toward * clear.Outside, -toward};
                }
            } else if (inside) {
                // An edge between two corners shows only its outer band.
                const Vec2 across = row == 1 ? Vec2(out.x, 0) : Vec2(0, out.y);
                pieces[count++] = {{HalfPlane{middle + across * clear.Inside, across}}, 1};
            }
            Quad(corner.Source, cell, texels, shade, std::span(pieces.data(), count));
        }
    }
}

void Painter::Sprite(const std::string& path, Color tint, ImageFit fit, float slice, const Edges& padding) {
    const Vec2 box = state.Place.Size - glm::round(padding.Sum() * pixelsPerUnit);
    const Vec2 wanted = fit == ImageFit::Contain && box.y < box.x && box.x < 2 * box.y ? Vec2(box.y) : box;
    if (keeping) keeping->Asked = true;
    // A sliced picture keeps its own size, which its border is measured in.
    Region region = atlas.Sprite(path, wanted, slice > 0 ? Vec2(0) : box, fit != ImageFit::Contain);
    if (!region.Source || box.x <= 0 || box.y <= 0) return;
    if (slice > 0) return Sliced(region, slice, tint);

    const Vec2 scales = box / region.Size;
    Vec2 size = box;
    if (fit == ImageFit::Contain) {
        size = glm::round(region.Size * std::min(scales.x, scales.y));
    } else if (fit == ImageFit::Cover) {
        const Vec2 shown = box / std::max(scales.x, scales.y);
        region.Corner += (region.Size - shown) * 0.5F;
        region.Size = shown;
    }
    const Vec2 corner = glm::floor((box - size) * 0.5F + padding.TopLeft * pixelsPerUnit);
    Stamp(region, {corner, corner + size}, tint);
}

void Painter::Sliced(const Region& region, float border, Color tint) {
    const Vec2 box = state.Place.Size;
    const Vec2 onScreen = glm::min(Vec2(static_cast<float>(Pixels(border))), box * 0.5F);
    const Vec2 inImage = glm::min(Vec2(border), region.Size * 0.5F);
    const std::array<Vec2, 4> edges{Vec2(0), onScreen, box - onScreen, box};
    const std::array<Vec2, 4> cuts{Vec2(0), inImage, region.Size - inImage, region.Size};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [row, column](const std::array<Vec2, 4>& lines, Vec2 origin) {
                return Rect{origin + Vec2(lines[column].x, lines[row].y),
                            origin + Vec2(lines[column + 1].x, lines[row + 1].y)};
            };
            Quad(region.Source, cell(edges, Vec2(0)), cell(cuts, region.Corner), {tint, tint});
        }
    }
}

void Painter::Letters(const TextBlock& text, Vec2 corner, Color color) {
    for (const Letter& letter : text.Placed()) {
        const Vec2 exact = (corner + letter.Pen) * pixelsPerUnit;
        const Vec2 pen(std::floor(exact.x), std::round(exact.y));
        const float size = letter.Size * pixelsPerUnit;
        const Color tint = letter.Tint ? letter.Tint->WithAlpha(letter.Tint->A * color.A) : color;
        if (letter.Sprite >= 0) {
            const Vec2 side(std::round(size * SpriteSide));
            const Vec2 at = glm::round(pen + Vec2(letter.Shape.Advance / 2, -SpriteLift) * size - side * 0.5F);
            if (keeping) keeping->Asked = true;
            Stamp(atlas.Sprite(text.Name(letter.Sprite), side), {at, at + side}, Color().WithAlpha(color.A));
            continue;
        }
        const Region& glyph = atlas.GlyphAt(letter.Shape, size, exact.x);
        Stamp(glyph, {pen + glyph.Bearing, pen + glyph.Bearing + glyph.Size}, tint);
        if (letter.Link >= 0) {
            const auto line = static_cast<float>(Pixels(1));
            Solid({{exact.x, pen.y + 2 * line}, {exact.x + letter.Shape.Advance * size, pen.y + 3 * line}},
                  {tint, tint});
        }
    }
}

void Painter::TextShadow(const TextBlock& text, Vec2 corner, float alpha) {
    const State outer = state;
    state.Place.Origin = state.Place.ToScreen(Vec2(Pixels(TextShadowDrop / 2), Pixels(TextShadowDrop)));
    state.Brightness = 0;
    Letters(text, corner, Color().WithAlpha(alpha * TextShadowAlpha));
    state = outer;
}

void Painter::SetPortion(FillFrom from, float amount) {
    portion.clear();
    if (amount >= 1) return;
    const Vec2 size = state.Place.Size;
    const Vec2 center = size * 0.5F;
    if (from != FillFrom::Radial) {
        constexpr std::array Directions{Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1)};
        const Vec2 direction = Directions[static_cast<size_t>(from)];
        portion.push_back({{center + direction * size * (amount - 0.5F), -direction}});
        return;
    }
    const float angle = amount * 2 * Pi;
    const HalfPlane beforeHand{center, {-std::cos(angle), -std::sin(angle)}};
    if (amount > 0.5F) portion.push_back({{center, {1, 0}}});
    portion.push_back({{center, {amount > 0.5F ? -1 : 1, 0}}, beforeHand});
}

void Painter::Stamp(const Region& region, Rect area, Color tint) {
    if (region.Source) Quad(region.Source, area, {region.Corner, region.Corner + region.Size}, {tint, tint});
}

void Painter::Solid(Rect area, const Shade& shade) {
    const Region& white = atlas.White();
    const bool large = area.Size().x * area.Size().y >= PlainFillArea * pixelsPerUnit;
    Quad(large ? nullptr : white.Source, area, {white.Corner, white.Corner}, shade);
}

Vec4 Painter::Lit(Color color) const {
    Vec3 rgb = Vec3(color.ToVec4()) * state.Brightness;
    if (state.Greyed) rgb = Vec3(glm::dot(rgb, Vec3(0.3F, 0.59F, 0.11F)));
    const float alpha = color.A * state.Alpha;
    return {rgb * alpha, alpha};
}

void Painter::Quad(const Texture* texture, Rect area, Rect texels, const Shade& shade, std::span<const Piece> pieces) {
    if (area.Max.x <= area.Min.x || area.Max.y <= area.Min.y) return;
    const Vec2 perTexel = texture ? 1.0F / Vec2(texture->Width(), texture->Height()) : Vec2(0);
    const Vec4 from = Lit(shade.From);
    const Vec4 to = shade.To == shade.From ? from : Lit(shade.To);
    const int axis = shade.Across ? 0 : 1;

    Polygon quad;
    for (const glm::bvec2& far : {glm::bvec2(false, false), {true, false}, {true, true}, {false, true}}) {
        const Vec2 position = glm::mix(area.Min, area.Max, far);
        const Vec4 tint = glm::mix(from, to, Share(position[axis], state.Place.Size[axis]));
        quad.Add({position, glm::mix(texels.Min, texels.Max, far) * perTexel, tint});
    }

    const bool opaque = !texture && from.a >= 1 && to.a >= 1;
    const bool onTexels = texture && OnTexels(area, texels);
    const Piece whole;
    for (const Piece& piece : pieces.empty() ? std::span(&whole, 1) : pieces) {
        Polygon kept = quad;
        for (size_t plane = 0; plane < piece.Count; ++plane) kept.Cut(piece.Planes[plane]);
        if (portion.empty()) Emit(texture, kept, opaque, onTexels);
        for (const auto& part : portion) {
            Polygon shown = kept;
            for (const HalfPlane& plane : part) shown.Cut(plane);
            Emit(texture, shown, opaque, onTexels);
        }
    }
}

// Glyphs, icons and corners are drawn pixel for pixel from where they were rasterised, and a plain colour or a
// corner's straight edge from the middle of one texel; only what is scaled, turned or placed between pixels needs its
// texels filtered. Cuts and the clip keep the mapping.
bool Painter::OnTexels(Rect area, Rect texels) const {
    if (state.Place.Right != Vec2(1, 0)) return false;
    const Vec2 corner = state.Place.ToScreen(area.Min);
    const Vec2 size = area.Size();
    for (const int axis : {0, 1}) {
        const float start = texels.Min[axis];
        const float span = texels.Max[axis] - start;
        if (span == 0) {
            if (start - std::floor(start) != 0.5F) return false;
        } else if (std::abs(span) != size[axis] || corner[axis] != std::floor(corner[axis]) ||
                   start != std::floor(start)) {
            return false;
        }
    }
    return true;
}

void Painter::Emit(const Texture* texture, Polygon polygon, bool opaque, bool onTexels) {
    const Rect& clip = state.Clip;
    bool inside = true;
    for (Polygon::Point& point : polygon) {
        point.Position = state.Place.ToScreen(point.Position);
        inside &= clip.Contains(point.Position);
    }
    if (!inside) {
        for (const HalfPlane& edge :
             {HalfPlane{clip.Min, {1, 0}}, {clip.Min, {0, 1}}, {clip.Max, {-1, 0}}, {clip.Max, {0, -1}}}) {
            polygon.Cut(edge);
        }
    }
    polygon.Straighten();
    if (polygon.Count() < 3) return;

    const auto vertexAt = [&polygon](size_t index) {
        const Polygon::Point& point = polygon.begin()[index];
        const glm::u8vec4 tint(glm::clamp(point.Tint, 0.0F, 1.0F) * 255.0F + 0.5F);
        return DrawList::Vertex{point.Position, point.Uv, {tint.r, tint.g, tint.b, tint.a}};
    };
    // A quad cut by a corner's piece, a portion and the clip has at most 16 corners.
    std::array<DrawList::Vertex, 3 * 14> fan;
    size_t count = 0;
    const DrawList::Vertex first = vertexAt(0);
    DrawList::Vertex previous = vertexAt(1);
    for (size_t index = 2; index < polygon.Count(); ++index) {
        fan[count++] = first;
        fan[count++] = previous;
        fan[count++] = previous = vertexAt(index);
    }
    const std::span<const DrawList::Vertex> triangles(fan.data(), count);
    AddToBatch(texture, opaque, onTexels, triangles);
    if (!keeping) return;
    if (keeping->Runs.empty() || keeping->Runs.back().Source != texture || keeping->Runs.back().Opaque != opaque ||
        keeping->Runs.back().OnTexels != onTexels) {
        keeping->Runs.push_back({texture, opaque, onTexels});
    }
    keeping->Runs.back().Count += static_cast<int>(count);
    keeping->Vertices.insert(keeping->Vertices.end(), triangles.begin(), triangles.end());
}

void Painter::AddToBatch(const Texture* texture, bool opaque, bool onTexels,
                         std::span<const DrawList::Vertex> triangles) {
    if (list.Batches.empty() || list.Batches.back().Source != texture || list.Batches.back().Opaque != opaque ||
        list.Batches.back().OnTexels != onTexels) {
        list.Batches.push_back({texture, opaque, onTexels, static_cast<int>(list.Vertices.size())});
    }
    list.Vertices.insert(list.Vertices.end(), triangles.begin(), triangles.end());
    list.Batches.back().Count += static_cast<int>(triangles.size());
}

}  // namespace engine::ui
