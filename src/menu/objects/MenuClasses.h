#pragma once

/// Lets component streams create the classes of a design. Both programs call it before they read one.
void RegisterMenuClasses();
