// What nearly every view needs. Sliders, toggles, fields, drop-downs and scroll views have headers of their own.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
