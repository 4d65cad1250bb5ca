#pragma once

// All that a file of art needs.
#include "base/containers.h"
#include "base/text.h"
#include "kit/controls.h"
#include "kit/glyphs.h"
#include "kit/lettering.h"
#include "kit/lights.h"
#include "kit/output.h"
#include "kit/panels.h"
#include "kit/random.h"
#include "kit/strips.h"
