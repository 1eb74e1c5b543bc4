// SpriteRenderer has no behaviour of its own yet; this unit keeps the class in the library.
#include "platform/render/SpriteRenderer.h"
