#pragma once

#include <cairo.h>

#include <string>

#include "kit/geometry.h"

// The few things that Cairo cannot do, or does too slowly, done on its pixels.
namespace content {

// Close to a Gaussian blur that ends `reach` pixels away.
void blurPixels(cairo_surface_t* surface, double reach);

void desaturatePixels(cairo_surface_t* surface);

// The smallest rectangle that holds all that can be seen; without a size if there is nothing.
Rect drawnArea(cairo_surface_t* surface);

// Turns `surface` into the faintest picture that looks like it when laid over `below`, which has the same size.
void keepDifference(cairo_surface_t* surface, cairo_surface_t* below);

// Compressed for speed rather than size.
std::string encodePng(cairo_surface_t* surface);

}  // namespace content
