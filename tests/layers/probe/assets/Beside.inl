// An inline part kept beside the file that includes it.
#include "Beside.h"
inline int besideInline() { return besideValue() + 1; }
