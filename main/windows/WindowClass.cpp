#include "windows/WindowClass.h"

WindowClass::WindowClass() = default;
