/*
 * Supplies the constant 3 that app code and the assets probes return.
 */
#pragma once
inline int appValue() { return 3; }
