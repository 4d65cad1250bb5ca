#pragma once

// The counter that bars, DJ booths and ticket booths have in common. Its staff stand behind it, on the -x side.

#include "interior/furniture/parts.h"

namespace content {

constexpr double kCounterDepth = 32;
constexpr double kCounterFront = kCounterDepth / 2;
constexpr double kPanelHeight = kCounterHeight - 4;  // below the top

constexpr double counterLength(const Fixture& f) { return f.width - 8; }
constexpr Vec onCounter(double y, double x = 0) { return {x, y, kCounterHeight}; }
constexpr Vec onPanel(double y = 0, double z = kPanelHeight / 2) { return {kCounterFront, y, z}; }

void counterBody(const Fixture& f, Color color);
void counterTop(const Fixture& f, Color color);

// Draws on the front and on the end of the body, given as rectangles.
void counterPanels(const Fixture& f, const std::function<void(Canvas&, Rect)>& draw);

// Whole bodies, without a top.
void bambooCounter(const Fixture& f, Color color);
void cakeCounter(const Fixture& f, Color sponge, Color cream);

// A light that runs along the front and round the end.
void counterStrip(const Fixture& f, double height, Color color);

}  // namespace content
