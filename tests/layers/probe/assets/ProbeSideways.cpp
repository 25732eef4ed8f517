// The app's root was handed to this compile, but the assets may not include the app.
#include "app/App.h"
int probeSideways() { return appValue(); }
