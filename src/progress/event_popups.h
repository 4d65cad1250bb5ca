/*
 * prcPopupEvent opens a package advertisement; the other two draw and operate it.
 */
#pragma once

#include "club/screen.h"

void prcPopupEvent();
void drawPopupEvent();
void keyPopupEvent(const ScreenTouch& touch);
