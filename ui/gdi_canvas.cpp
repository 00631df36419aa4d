#include "ui/gdi_canvas.h"
