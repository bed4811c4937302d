// What nearly every view needs. Sliders, toggles, fields, drop-downs and scroll views have headers of their own.
#pragma once

#include "engine/ui/view.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
