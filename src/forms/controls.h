// Everything a window class needs: the form, the registry, every control kind and
// control arrays.
#pragma once

#include "forms/choice_buttons.h"
#include "forms/color.h"
#include "forms/command_button.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/forms.h"
#include "forms/frame.h"
#include "forms/grid.h"
#include "forms/keys.h"
#include "forms/label.h"
#include "forms/list_controls.h"
#include "forms/list_view.h"
#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/range_controls.h"
#include "forms/shape.h"
#include "forms/text_box.h"
#include "forms/timer.h"
#include "forms/toolbar.h"
#include "forms/twips.h"
