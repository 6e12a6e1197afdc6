// The one translation unit with stb_truetype's code: glyph outlines and their coverage.
#define STB_TRUETYPE_IMPLEMENTATION
#include "stb_truetype.h"
