#pragma once

#include <cairo.h>

#include <string>

// The few things that Cairo cannot do, or does too slowly, done on its pixels.
namespace content {

// Close to a Gaussian blur that ends `reach` pixels away.
void blurPixels(cairo_surface_t* surface, double reach);

void desaturatePixels(cairo_surface_t* surface);

// Compressed for speed rather than size.
std::string encodePng(cairo_surface_t* surface);

}  // namespace content
