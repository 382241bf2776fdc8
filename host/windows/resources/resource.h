#pragma once

// The application icon group: the window class and the program's file both show it.
#define IDI_APP_ICON 101
