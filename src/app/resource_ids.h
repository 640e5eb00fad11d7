#pragma once
// Resource ids of lumivex.exe, shared by the resource script and the code.
#define LUMIVEX_ICON_RESOURCE 1
#define LUMIVEX_SPLASH_BITMAP_RESOURCE 101
