/*
 * Takes its value from an .inl beside it, included by bare name.
 */
#include "ProbeInline.inl"
int probeInline() { return probeInlineValue(); }
