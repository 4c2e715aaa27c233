#pragma once

#include "platform/application.h"

// The application object: it holds the menu bar and leaves every
// application event to the framework.
class Noverra : public platform::Application {
public:
    virtual void Constructor() {}
};
