#pragma once
// Beside its includer: a bare name is allowed.
inline int besideValue() { return 5; }
