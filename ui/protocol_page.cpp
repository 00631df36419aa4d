#include "ui/protocol_page.h"
