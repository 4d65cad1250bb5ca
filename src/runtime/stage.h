#pragma once

// Where the nodes of drawing calls go. Only for the drawing code itself.

#include "engine/node.h"
#include "runtime/draw.h"

// Tags of the main layer's children.
constexpr int kTileGroupTag = 50;
constexpr int kThisFrameTag = 100;
constexpr int kCachedLabelTag = 200;

bool isClipOpen();
std::optional<Rect> openClipArea();

// The scale that zoom and percent modes give together.
engine::Vec2 drawScale();

engine::Vec2 engineAnchor(Anchor anchor);

inline engine::Color engineColor(Color color) { return {color.r, color.g, color.b}; }

// Shows a node, placed in scene coordinates, in this frame: inside the open clip, if there is one.
void addToFrame(std::unique_ptr<engine::Node> node);

// Removes the nodes of the last frame.
void clearStage();
