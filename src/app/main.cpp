/*
 * Hands the whole process to app::Run and returns its exit status.
 */
#include "app/startup.h"

int main() { return app::Run(); }
