/*
 * Reaches the app's own header through its root and returns 6.
 */
#include "app/App.h"
int appTwice() { return 2 * appValue(); }
