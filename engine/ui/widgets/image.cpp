/*
 * Draws a sprite or, with `shape` set, a tinted panel in the box's look, in whole or in part. The
 * setters ask for a new picture only when the value really changes.
 */
#include "engine/ui/widgets/image.h"

#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/attributes.h"

namespace engine::ui {

void Image::SetSprite(std::string_view path) {
    if (sprite == path) return;
    sprite = path;
    InvalidatePicture();
}

void Image::SetFill(float amount) {
    // Compares limited values, so going from 1 to 1.2 repaints nothing.
    if (std::exchange(fill, Clamp01(amount)) != Clamp01(amount)) InvalidatePicture();
}

void Image::SetColor(Color value) {
    if (std::exchange(tint, value) != value) InvalidatePicture();
}

Color Image::GetColor() const {
    return tint;
}

bool Image::ApplyAttribute(std::string_view name, std::string_view value) {
    using enum FillFrom;
    using enum ImageFit;
    if (name == "sprite") {
        SetSprite(value);
    } else if (name == "name") {
        // "gold" becomes "icons/gold". Button passes its `icon` attribute on this way.
        SetSprite("icons/" + std::string(value));
    } else if (name == "amount") {
        SetFill(ReadNumber(value));
    } else if (name == "from") {
        fillFrom = ReadChoice<FillFrom>(
            value, {{"left", Left}, {"right", Right}, {"top", Top}, {"bottom", Bottom}, {"radial", Radial}});
    } else if (name == "fit") {
        fit = ReadChoice<ImageFit>(value, {{"contain", Contain}, {"cover", Cover}, {"stretch", Stretch}});
    } else if (name == "slice") {
        slice = ReadNumber(value);
    } else if (name == "shape") {
        isShape = ReadFlag(value);
    } else {
        return Element::ApplyAttribute(name, value);
    }
    return true;
}

void Image::Paint(Painter& painter) {
    // A shape draws its Look through Panel below, cut to the filled portion. Painting the element
    // as well would show the whole look behind the gauge.
    if (!isShape) Element::Paint(painter);
    if (fill <= 0) return;
    painter.SetPortion(fillFrom, fill);
    if (isShape) {
        painter.Panel(GetBox().Look, tint);
    } else if (!sprite.empty()) {
        painter.Sprite(sprite, tint, fit, slice, GetBox().Layout.Padding);
    }
    // The portion stays set in the painter, so it is put back to the whole for whatever is painted
    // next.
    painter.SetPortion(fillFrom, 1);
}

}  // namespace engine::ui
