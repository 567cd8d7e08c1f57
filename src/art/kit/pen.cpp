#include "art/kit/pen.h"
